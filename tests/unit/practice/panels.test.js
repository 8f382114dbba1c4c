import { test } from 'node:test';
import assert from 'node:assert/strict';
import { panelsShown } from '../../../src/practice/rules/panels.js';

test('right-hand panel parts for free exploration and a series, microphone off and on', () => {
  const cases = [
    [false, false, { containerA2: false, gameStatus: true, scoreTable: false, microSettings: false }],
    [false, true, { containerA2: true, gameStatus: false, scoreTable: false, microSettings: true }],
    [true, false, { containerA2: true, gameStatus: true, scoreTable: true, microSettings: false }],
    [true, true, { containerA2: true, gameStatus: true, scoreTable: true, microSettings: false }],
  ];
  for (const [series, micro, expected] of cases) {
    assert.deepEqual(panelsShown(series, micro), expected, `series ${series}, micro ${micro}`);
  }
});
