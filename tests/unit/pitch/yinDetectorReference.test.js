// The detector works its lags out four at a time and stops once the choice is
// made; this plain one works out every lag on its own, in full, first. Both
// must give the same lag and the same refined lag to the last bit, whatever
// the window: block tails, lag counts that are no multiple of four, descents
// that run past a block, fallbacks after a partial scan, and a detector that
// goes from one window length to another.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createPitchDetector } from '../../../src/pitch/yinDetector.js';
import { FREQUENCY_LIMITS, REJECTION_LEVEL, YIN_THRESHOLD } from '../../../src/pitch/detectorSettings.js';
import { seededRandom } from '../../../src/practice/rules/random.js';

function referencePeriod(samples, sampleRate, limits) {
  const minPeriod = Math.floor(sampleRate / limits.highest);
  const maxPeriod = Math.min(Math.floor(sampleRate / limits.lowest), samples.length);
  if (minPeriod >= maxPeriod) return null;
  const values = new Float32Array(maxPeriod);
  for (let lag = 0; lag < maxPeriod; lag++) {
    let sum = 0;
    for (let i = 0; i + lag < samples.length; i++) sum += (samples[i] - samples[i + lag]) ** 2;
    values[lag] = sum;
  }
  values[0] = 1;
  let runningSum = 0;
  for (let lag = 1; lag < maxPeriod; lag++) {
    runningSum += values[lag];
    values[lag] = (values[lag] * lag) / runningSum;
  }
  let lag = -1;
  for (let candidate = minPeriod; candidate < maxPeriod && lag < 0; candidate++) {
    if (values[candidate] < YIN_THRESHOLD) lag = candidate;
  }
  if (lag >= 0) {
    while (lag + 1 < maxPeriod && values[lag + 1] < values[lag]) lag++;
  } else {
    let best = Infinity;
    for (let candidate = minPeriod; candidate < maxPeriod; candidate++) {
      if (values[candidate] < best) [lag, best] = [candidate, values[candidate]];
    }
    if (best > REJECTION_LEVEL) return null;
  }
  let refinedLag = lag;
  if (lag > 0 && lag < maxPeriod - 1) {
    const [s0, s1, s2] = [values[lag - 1], values[lag], values[lag + 1]];
    refinedLag = lag + (s2 - s0) / (2 * (2 * s1 - s2 - s0));
  }
  return refinedLag > 0 && Number.isFinite(refinedLag) ? { lag, refinedLag } : null;
}

// A fundamental with two overtones and a little noise.
function harmonicWindow(frequency, sampleRate, length, random) {
  const phase = (n) => (2 * Math.PI * frequency * n * length) / sampleRate;
  return Float32Array.from({ length }, (_, i) => {
    const t = i / length;
    return 0.4 * Math.sin(phase(t)) + 0.25 * Math.sin(2 * phase(t)) + 0.1 * Math.sin(3 * phase(t)) + 0.02 * (random() - 0.5);
  });
}

function noiseWindow(length, random) {
  return Float32Array.from({ length }, () => random() - 0.5);
}

test('the same lag and refined lag, to the last bit, as every lag worked out in full', () => {
  const random = seededRandom(7);
  const detector = createPitchDetector();
  const cases = [];
  for (const sampleRate of [44100, 48000]) {
    for (const [limits, length] of [
      [FREQUENCY_LIMITS.guitare, 2048],
      [FREQUENCY_LIMITS.basse, 4096],
      [FREQUENCY_LIMITS.basse, 2048],
    ]) {
      for (let step = 0; step < 12; step++) {
        const frequency = limits.lowest * (limits.highest / limits.lowest) ** (step / 11);
        cases.push({ name: `${frequency.toFixed(1)} Hz`, samples: harmonicWindow(frequency, sampleRate, length, random), sampleRate, limits });
      }
      cases.push({ name: 'noise', samples: noiseWindow(length, random), sampleRate, limits });
    }
  }
  // Lag counts of 1 to 9 over windows of 1 to 9 samples.
  for (let length = 1; length <= 9; length++) {
    cases.push({ name: `${length}-sample noise`, samples: noiseWindow(length, random), sampleRate: 9000, limits: { lowest: 1000, highest: 9000 } });
  }
  let pitches = 0;
  for (const { name, samples, sampleRate, limits } of cases) {
    const expected = referencePeriod(samples, sampleRate, limits);
    if (expected) pitches++;
    assert.deepEqual(detector.findPeriod(samples, sampleRate, limits, 0), expected, `${name}, ${samples.length} samples at ${sampleRate} Hz`);
  }
  // Both paths, the threshold's early stop and the full fallback scan, are met.
  assert.ok(pitches > cases.length / 2 && pitches < cases.length, `${pitches} pitches in ${cases.length} windows`);
});
