import { test } from 'node:test';
import assert from 'node:assert/strict';
import { sensitivityToThreshold } from '../../../src/practice/rules/sensitivity.js';
import {
  EMPTY_METER,
  METER_COLOURS,
  meterAppearance,
} from '../../../src/pitch/levelMeter.js';

const { belowGate, good, medium, strong } = METER_COLOURS;

test('sensitivity sets the gate, and the meter turns green, amber and red at 1, 2 and 4 times it', () => {
  const cases = [
    { sensitivity: 1, threshold: 0.09901, amberFrom: 0.19802, redFrom: 0.39604 },
    { sensitivity: 25, threshold: 0.07525, amberFrom: 0.1505, redFrom: 0.301 },
    { sensitivity: 50, threshold: 0.0505, amberFrom: 0.101, redFrom: 0.202 },
    { sensitivity: 75, threshold: 0.02575, amberFrom: 0.0515, redFrom: 0.103 },
    { sensitivity: 100, threshold: 0.001, amberFrom: 0.002, redFrom: 0.004 },
  ];
  const justUnder = (level) => level * (1 - 1e-12);
  for (const { sensitivity, threshold, amberFrom, redFrom } of cases) {
    const gate = sensitivityToThreshold(sensitivity);
    assert.equal(gate, threshold, `sensitivity ${sensitivity}`);
    const colours = [justUnder(threshold), threshold, justUnder(amberFrom), amberFrom, justUnder(redFrom), redFrom]
      .map((level) => meterAppearance(level, gate).colour);
    assert.deepEqual(colours, [belowGate, good, good, medium, medium, strong], `sensitivity ${sensitivity}`);
  }
});

test('meter width is the level against a full scale of 0.1, capped at the whole track', () => {
  const cases = [
    { level: 0.06, widthPercent: 60, colour: good },
    { level: 0.15, widthPercent: 100, colour: medium },
    { level: 0.25, widthPercent: 100, colour: strong },
    { level: 0.1, widthPercent: 100, colour: good },
    { level: 0.03, widthPercent: 30, colour: belowGate },
  ];
  for (const { level, widthPercent, colour } of cases) {
    assert.deepEqual(meterAppearance(level, 0.0505), { widthPercent, colour }, `level ${level}`);
  }
  assert.deepEqual(EMPTY_METER, { widthPercent: 0, colour: good });
});
