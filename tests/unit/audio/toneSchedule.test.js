import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { answerToneSchedule, targetToneSchedule } from '../../../src/audio/toneSchedule.js';
import { valueAt } from './automationCurve.js';

// A start time away from zero catches offsets written as absolute times.
const T0 = 2.5;
const A2 = 110;

function assertCurve(events, cases) {
  for (const [offset, expected, tolerance] of cases) {
    const actual = valueAt(events, T0 + offset);
    assert.ok(
      Math.abs(actual - expected) <= tolerance,
      `at ${offset * 1000} ms: expected ${expected}, got ${actual}`,
    );
  }
}

describe('question tone', () => {
  const tone = targetToneSchedule(T0, A2);

  it('is one triangle at the pitch, sounding for 0.6 s from the start time', () => {
    assert.deepEqual(tone.oscillator, { type: 'triangle', frequency: A2 });
    assert.equal(tone.start, T0);
    assert.ok(Math.abs(tone.stop - (T0 + 0.6)) < 1e-9);
  });

  it('swells to 0.3, settles on 0.2 until 400 ms and fades to silence at 600 ms', () => {
    assertCurve(tone.envelope, [
      [0, 0, 1e-9],
      [0.01, 0.3, 1e-9],
      [0.03, 0.25, 1e-9],
      [0.05, 0.2, 1e-9],
      [0.2, 0.2, 1e-9],
      [0.4, 0.2, 1e-9],
      [0.5, 0.1, 1e-9],
      [0.6, 0, 1e-9],
      [0.7, 0, 1e-9],
    ]);
  });
});

describe('answer tone', () => {
  const tone = answerToneSchedule(T0, A2);

  it('adds the octave partial as a quiet sine next to the triangle', () => {
    assert.deepEqual(tone.oscillator, { type: 'triangle', frequency: 110 });
    assert.deepEqual(tone.partial, { type: 'sine', frequency: 220, gain: 0.15 });
    assert.equal(tone.start, T0);
    assert.ok(Math.abs(tone.stop - (T0 + 0.6)) < 1e-9);
  });

  it('plucks to 0.4, decays exponentially, and is still at 0.001 when it stops', () => {
    assertCurve(tone.envelope, [
      [0, 0, 1e-9],
      [0.002, 0.4, 1e-9],
      [0.026, 0.316, 0.001],
      [0.05, 0.25, 1e-9],
      [0.15, 0.112, 0.001],
      [0.25, 0.05, 1e-9],
      [0.425, 0.0255, 1e-9],
      [0.6, 0.001, 1e-9],
    ]);
  });

  it('closes a low-pass of Q 0.5 from 10 f to 6 f over 150 ms, then holds', () => {
    assert.equal(tone.filter.type, 'lowpass');
    assert.equal(tone.filter.Q, 0.5);
    assertCurve(tone.filter.cutoff, [
      [0, 10 * A2, 1e-9],
      [0.075, 7.746 * A2, 0.001 * A2],
      [0.15, 6 * A2, 1e-9],
      [0.5, 6 * A2, 1e-9],
    ]);
  });
});
