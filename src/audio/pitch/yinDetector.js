// YIN fundamental-frequency estimation over one window of samples: a level
// gate, the difference function computed directly lag by lag, its cumulative
// mean normalisation, an absolute threshold with a fallback, and parabolic
// interpolation of the chosen lag.

import { NO_PITCH, REJECTION_LEVEL, YIN_THRESHOLD, periodBounds } from './detectorSettings.js';

export function rootMeanSquare(samples) {
  let sum = 0;
  for (let i = 0; i < samples.length; i++) sum += samples[i] * samples[i];
  return Math.sqrt(sum / samples.length);
}

// Sums run in double precision; each lag's result is stored as a 32-bit value.
// The sum always runs to the end of the window, so longer lags sum fewer terms.
function fillDifference(samples, lagValues, lagCount) {
  const length = samples.length;
  for (let lag = 0; lag < lagCount; lag++) {
    let sum = 0;
    const end = length - lag;
    for (let i = 0; i < end; i++) {
      const delta = samples[i] - samples[i + lag];
      sum += delta * delta;
    }
    lagValues[lag] = sum;
  }
}

// In place: d'(0) = 1, d'(lag) = d(lag) * lag / (d(1) + ... + d(lag)). A
// window with no difference at any lag has no normalisation: its values
// become NaN, which no comparison below ever picks.
function normaliseCumulativeMean(lagValues, lagCount) {
  lagValues[0] = 1;
  let runningSum = 0;
  for (let lag = 1; lag < lagCount; lag++) {
    runningSum += lagValues[lag];
    lagValues[lag] = (lagValues[lag] * lag) / runningSum;
  }
}

// The first lag under the threshold, followed down its slope; failing that,
// the lowest value in range (shortest lag on ties) unless it is above the
// rejection level. Returns -1 for no lag.
function chooseLag(normalised, minPeriod, maxPeriod) {
  for (let lag = minPeriod; lag < maxPeriod; lag++) {
    if (normalised[lag] < YIN_THRESHOLD) {
      while (lag + 1 < maxPeriod && normalised[lag + 1] < normalised[lag]) lag++;
      return lag;
    }
  }
  let bestLag = -1;
  let bestValue = Infinity;
  for (let lag = minPeriod; lag < maxPeriod; lag++) {
    if (normalised[lag] < bestValue) {
      bestLag = lag;
      bestValue = normalised[lag];
    }
  }
  return bestValue > REJECTION_LEVEL ? -1 : bestLag;
}

// The lag below minPeriod takes part as a left neighbour; the last searched
// lag has no right neighbour and stays as it is.
function refineLag(normalised, lag, maxPeriod) {
  if (lag <= 0 || lag >= maxPeriod - 1) return lag;
  const s0 = normalised[lag - 1];
  const s1 = normalised[lag];
  const s2 = normalised[lag + 1];
  return lag + (s2 - s0) / (2 * (2 * s1 - s2 - s0));
}

// Owns the lag buffer, grown to the largest lag count seen and reused, so a
// tick allocates nothing.
export function createPitchDetector() {
  let lagValues = new Float32Array(0);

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
    if (lagValues.length < maxPeriod) lagValues = new Float32Array(maxPeriod);
    fillDifference(samples, lagValues, maxPeriod);
    normaliseCumulativeMean(lagValues, maxPeriod);
    const lag = chooseLag(lagValues, minPeriod, maxPeriod);
    if (lag < 0) return null;
    const refinedLag = refineLag(lagValues, lag, maxPeriod);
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
