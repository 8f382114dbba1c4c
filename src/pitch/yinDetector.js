// YIN fundamental-frequency estimation over one window of samples: a level
// gate, the difference function computed directly lag by lag, its cumulative
// mean normalisation, an absolute threshold with a fallback, and parabolic
// interpolation of the chosen lag. Lags are worked out only as far as the
// choice needs them: once a descent under the threshold has touched bottom,
// the longer lags could change nothing, and they are left alone.

import { NO_PITCH, REJECTION_LEVEL, YIN_THRESHOLD, periodBounds } from './detectorSettings.js';

export function rootMeanSquare(samples) {
  let sum = 0;
  for (let i = 0; i < samples.length; i++) sum += samples[i] * samples[i];
  return Math.sqrt(sum / samples.length);
}

// Lags are worked out four at a time: the four sums share each load of x[i].
const LAG_BLOCK = 4;

// d(lag) = sum of (x[i] - x[i + lag])^2 over i = 0 ... N - 1 - lag, resumed
// at i = `from` with the sum so far. Sums run in double precision, adding
// their terms in order of i; the longer the lag, the fewer terms it sums.
function sumDifferences(samples, lag, from, sum) {
  const end = samples.length - lag;
  for (let i = from; i < end; i++) {
    const delta = samples[i] - samples[i + lag];
    sum += delta * delta;
  }
  return sum;
}

// d(first) ... d(first + 3), stored as 32-bit values; first + 3 must be a
// lag inside the window. The four sums walk the window together, the later
// samples sliding from one sum to the next, and the three shorter sums then
// finish alone; each still adds exactly its own terms in order of i, so each
// value is the one its own loop would give.
function fillDifferenceBlock(samples, lagValues, first) {
  const shared = samples.length - first - 3;
  let sum0 = 0;
  let sum1 = 0;
  let sum2 = 0;
  let sum3 = 0;
  let later0 = samples[first];
  let later1 = samples[first + 1];
  let later2 = samples[first + 2];
  for (let i = 0; i < shared; i++) {
    const sample = samples[i];
    const later3 = samples[i + first + 3];
    const delta0 = sample - later0;
    const delta1 = sample - later1;
    const delta2 = sample - later2;
    const delta3 = sample - later3;
    sum0 += delta0 * delta0;
    sum1 += delta1 * delta1;
    sum2 += delta2 * delta2;
    sum3 += delta3 * delta3;
    later0 = later1;
    later1 = later2;
    later2 = later3;
  }
  lagValues[first] = sumDifferences(samples, first, shared, sum0);
  lagValues[first + 1] = sumDifferences(samples, first + 1, shared, sum1);
  lagValues[first + 2] = sumDifferences(samples, first + 2, shared, sum2);
  lagValues[first + 3] = sum3;
}

// The first lag under the threshold, followed down its slope; failing that,
// the lowest value in range (shortest lag on ties) unless it is above the
// rejection level. Returns -1 for no lag. `normalisedAt(lag)` gives d'(lag).
function chooseLag(normalisedAt, minPeriod, maxPeriod) {
  for (let lag = minPeriod; lag < maxPeriod; lag++) {
    if (normalisedAt(lag) < YIN_THRESHOLD) {
      while (lag + 1 < maxPeriod && normalisedAt(lag + 1) < normalisedAt(lag)) lag++;
      return lag;
    }
  }
  let bestLag = -1;
  let bestValue = Infinity;
  for (let lag = minPeriod; lag < maxPeriod; lag++) {
    if (normalisedAt(lag) < bestValue) {
      bestLag = lag;
      bestValue = normalisedAt(lag);
    }
  }
  return bestValue > REJECTION_LEVEL ? -1 : bestLag;
}

// The lag below minPeriod takes part as a left neighbour; the last searched
// lag has no right neighbour and stays as it is.
function refineLag(normalisedAt, lag, maxPeriod) {
  if (lag <= 0 || lag >= maxPeriod - 1) return lag;
  const s0 = normalisedAt(lag - 1);
  const s1 = normalisedAt(lag);
  const s2 = normalisedAt(lag + 1);
  return lag + (s2 - s0) / (2 * (2 * s1 - s2 - s0));
}

// Owns the lag buffer, grown to the largest lag count seen and reused, so a
// tick allocates no buffer.
export function createPitchDetector() {
  let lagValues = new Float32Array(0);
  // The window under analysis, its lag count, and how far its lags are known.
  let window = null;
  let lagCount = 0;
  let knownLags = 0;
  let runningSum = 0;

  function startLags(samples, maxPeriod) {
    if (lagValues.length < maxPeriod) lagValues = new Float32Array(maxPeriod);
    window = samples;
    lagCount = maxPeriod;
    lagValues[0] = 1;
    knownLags = 1;
    runningSum = 0;
  }

  // d'(lag), working out first the lags up to it not known yet: their raw
  // differences, a block at a time, then d'(lag) = d(lag) * lag / (d(1) +
  // ... + d(lag)), summed in double precision over the stored 32-bit values.
  // A window with no difference at any lag has no normalisation: its values
  // become NaN, which no comparison ever picks.
  function normalisedAt(lag) {
    while (knownLags <= lag) {
      const first = knownLags;
      const end = Math.min(first + LAG_BLOCK, lagCount);
      if (end - first === LAG_BLOCK) fillDifferenceBlock(window, lagValues, first);
      else for (let each = first; each < end; each++) lagValues[each] = sumDifferences(window, each, 0, 0);
      for (let each = first; each < end; each++) {
        runningSum += lagValues[each];
        lagValues[each] = (lagValues[each] * each) / runningSum;
      }
      knownLags = end;
    }
    return lagValues[lag];
  }

  // Returns { lag, refinedLag } or null for no pitch. `limits` holds the
  // lowest and highest frequency in Hz.
  function findPeriod(samples, sampleRate, limits, rmsThreshold) {
    if (samples.length === 0 || rootMeanSquare(samples) < rmsThreshold) return null;
    const bounds = periodBounds(sampleRate, limits);
    // Lags from the window length on would sum no terms at all (a 2048-sample
    // window with the bass limits at 81960 Hz and above): they are not searched.
    const maxPeriod = Math.min(bounds.maxPeriod, samples.length);
    const minPeriod = bounds.minPeriod;
    if (minPeriod >= maxPeriod) return null;
    startLags(samples, maxPeriod);
    const lag = chooseLag(normalisedAt, minPeriod, maxPeriod);
    if (lag < 0) return null;
    const refinedLag = refineLag(normalisedAt, lag, maxPeriod);
    // A flat parabola or a refined lag that is not positive gives no pitch.
    if (!(refinedLag > 0 && Number.isFinite(refinedLag))) return null;
    return { lag, refinedLag };
  }

  // A frequency in Hz, not clipped to the limits, or NO_PITCH.
  function detectPitch(samples, sampleRate, limits, rmsThreshold) {
    const period = findPeriod(samples, sampleRate, limits, rmsThreshold);
    return period ? sampleRate / period.refinedLag : NO_PITCH;
  }

  return { findPeriod, detectPitch };
}
