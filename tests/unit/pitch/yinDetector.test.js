import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createPitchDetector } from '../../../src/pitch/yinDetector.js';
import {
  FREQUENCY_LIMITS,
  NO_PITCH,
  periodBounds,
} from '../../../src/pitch/detectorSettings.js';

const GUITAR = FREQUENCY_LIMITS.guitare;
const BASS = FREQUENCY_LIMITS.basse;
const LAUNCH_GATE = 0.0505;

// One detector for the whole file, as the capture keeps one: windows of
// 2048 and 4096 samples and different lag counts take turns in its buffer.
const detector = createPitchDetector();

function sineWindow(frequency, sampleRate, length, amplitude = 0.5) {
  const window = new Float32Array(length);
  for (let i = 0; i < length; i++) {
    window[i] = amplitude * Math.sin((2 * Math.PI * frequency * i) / sampleRate);
  }
  return window;
}

test('period bounds at the two usual device rates', () => {
  const cases = [
    { rate: 44100, limits: GUITAR, minPeriod: 44, maxPeriod: 551 },
    { rate: 44100, limits: BASS, minPeriod: 126, maxPeriod: 1102 },
    { rate: 48000, limits: GUITAR, minPeriod: 48, maxPeriod: 600 },
    { rate: 48000, limits: BASS, minPeriod: 137, maxPeriod: 1200 },
  ];
  for (const { rate, limits, minPeriod, maxPeriod } of cases) {
    assert.deepEqual(periodBounds(rate, limits), { minPeriod, maxPeriod }, `${rate} Hz`);
  }
});

test('sines at 48000 Hz: chosen lag, refined lag and frequency', () => {
  const cases = [
    { name: 'A2, guitar window', frequency: 110, length: 2048, limits: GUITAR, lag: 436 },
    { name: 'A2, bass window', frequency: 110, length: 4096, limits: BASS, lag: 436 },
    { name: 'E2, guitar window', frequency: 82.41, length: 2048, limits: GUITAR, lag: 582 },
    { name: 'E1, bass window', frequency: 41.2, length: 4096, limits: BASS, lag: 1165 },
  ];
  for (const { name, frequency, length, limits, lag } of cases) {
    const window = sineWindow(frequency, 48000, length);
    const period = detector.findPeriod(window, 48000, limits, LAUNCH_GATE);
    assert.equal(period.lag, lag, name);
    assert.ok(Math.abs(period.refinedLag - 48000 / frequency) < 0.01, `${name}: ${period.refinedLag}`);
    const detected = detector.detectPitch(window, 48000, limits, LAUNCH_GATE);
    assert.ok(Math.abs(detected - frequency) < 0.01, `${name}: ${detected} Hz`);
  }
  const a2 = detector.findPeriod(sineWindow(110, 48000, 2048), 48000, GUITAR, LAUNCH_GATE);
  assert.ok(Math.abs(a2.refinedLag - 436.363) < 0.001, `${a2.refinedLag}`);
});

test('the level gate analyses a window exactly at the threshold and refuses one just below', () => {
  // A square wave of amplitude 0.5 has an RMS of exactly 0.5; its period of
  // 100 samples is 480 Hz at 48000 Hz.
  const square = new Float32Array(2048);
  for (let i = 0; i < square.length; i++) square[i] = Math.floor(i / 50) % 2 ? -0.5 : 0.5;
  const atThreshold = detector.detectPitch(square, 48000, GUITAR, 0.5);
  assert.ok(Math.abs(atThreshold - 480) < 0.1, `${atThreshold} Hz`);
  const justAbove = 0.5 + 2 ** -53;
  assert.equal(detector.detectPitch(square, 48000, GUITAR, justAbove), NO_PITCH);
});

// Lags 2 and 3 only: rate 48000 Hz with limits of 12000 to 24000 Hz.
const TWO_LAGS = { lowest: 12000, highest: 24000 };

test('fallback: a smallest normalised difference of 0.5 in the lag buffer is kept, one just above is refused', () => {
  // Without nudges, lag 2 normalises to 1.2 and lag 3 to exactly 0.5, no lag
  // under 0.1. Lag 3 is the last searched lag, so it stands uninterpolated.
  const cases = [
    { name: 'exactly 0.5', window: [1, 1, 0, 0, 1], expected: 48000 / 3 },
    // 0.50000002 in double precision, stored as the 32-bit value 0.5.
    { name: '0.5 once stored in 32 bits', window: [1, 1 - 2 ** -24, 0, 0, 1], expected: 48000 / 3 },
    // The next 32-bit value above 0.5; lag 2 stays higher.
    { name: 'just above 0.5', window: [1 + 2 ** -23, 1, 0, 0, 1], expected: NO_PITCH },
  ];
  for (const { name, window, expected } of cases) {
    const samples = Float32Array.from(window);
    assert.equal(detector.detectPitch(samples, 48000, TWO_LAGS, LAUNCH_GATE), expected, name);
  }
});

test('the last searched lag is not interpolated', () => {
  // A period of 599.4 samples: the descent runs into lag 599, maxPeriod - 1
  // on the guitar at 48000 Hz, which has no right neighbour.
  const window = sineWindow(48000 / 599.4, 48000, 2048);
  const period = detector.findPeriod(window, 48000, GUITAR, LAUNCH_GATE);
  assert.deepEqual(period, { lag: 599, refinedLag: 599 });
  assert.equal(detector.detectPitch(window, 48000, GUITAR, LAUNCH_GATE), 48000 / 599);
});

test('at minPeriod the lag below the range takes part in the interpolation, and the result is not clipped', () => {
  // 1006 Hz is a period of 47.7 samples: the scan starts at lag 48 and stays
  // there; only lag 47 can pull the estimate under it, past the 1000 Hz limit.
  const window = sineWindow(1006, 48000, 2048);
  const period = detector.findPeriod(window, 48000, GUITAR, LAUNCH_GATE);
  assert.equal(period.lag, 48);
  const detected = detector.detectPitch(window, 48000, GUITAR, LAUNCH_GATE);
  assert.ok(Math.abs(detected - 1006) < 1, `${detected} Hz`);
});

test('windows with no difference at any lag give no pitch', () => {
  const cases = [
    { name: 'constant above the gate', window: new Float32Array(2048).fill(0.3), gate: LAUNCH_GATE },
    { name: 'constant exactly at the gate', window: new Float32Array(2048).fill(0.25), gate: 0.25 },
    { name: 'silence with the gate at 0', window: new Float32Array(4096), gate: 0 },
  ];
  for (const { name, window, gate } of cases) {
    assert.equal(detector.detectPitch(window, 48000, GUITAR, gate), NO_PITCH, name);
    assert.equal(detector.detectPitch(window, 48000, BASS, gate), NO_PITCH, name);
  }
});

test('lags at or past the end of the window are not searched', () => {
  // Lags 2 to 5 by the limits, but a 3-sample window has no term for lags 3
  // to 5; lag 2 alone normalises to 1, above the rejection level.
  const short = Float32Array.from([0, 0, 1]);
  assert.equal(detector.detectPitch(short, 6000, { lowest: 1000, highest: 3000 }, LAUNCH_GATE), NO_PITCH);
  // A guitar-length window with the bass limits at 96000 Hz (lags up to 2399).
  const detected = detector.detectPitch(sineWindow(100, 96000, 2048), 96000, BASS, LAUNCH_GATE);
  assert.ok(Math.abs(detected - 100) < 0.05, `${detected} Hz`);
});
