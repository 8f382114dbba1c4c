// The analysis windows every detector of the pitch benchmark is given: plucked
// strings (Karplus–Strong from a seeded noise burst, so every run and every
// engine sees the same samples) at a few pitches of each instrument's range,
// cut from the ringing note a little after the pluck; and, per window length
// and rate, seeded white noise, which never goes under the threshold and so
// costs every lag: the worst case.

import { standardNeck } from '../src/music/instruments.js';
import { frequencyLimitsOf, windowLengthOf } from '../src/pitch/detectorSettings.js';
import { seededRandom } from '../src/practice/rules/random.js';

const WINDOW_START_SECONDS = 0.1;
// Loss per trip round the string: the note decays as a plucked one does.
const LOOP_GAIN = 0.996;
const PEAK = 0.5;
export const NOISE = 'noise';
const NOISE_SEED = 99;

export const SAMPLE_RATES = [44100, 48000];

// Window lengths and frequency limits come from the capture's own settings.
export const INSTRUMENTS = [
  {
    instrument: 'guitare',
    windowLength: windowLengthOf(standardNeck('guitare')),
    limits: frequencyLimitsOf(standardNeck('guitare')),
    notes: [
      { note: 'E2', frequency: 82.41 },
      { note: 'G3', frequency: 196.0 },
      { note: 'E4', frequency: 329.63 },
      { note: 'E5', frequency: 659.26 },
    ],
  },
  {
    instrument: 'basse',
    windowLength: windowLengthOf(standardNeck('basse')),
    limits: frequencyLimitsOf(standardNeck('basse')),
    notes: [
      { note: 'E1', frequency: 41.2 },
      { note: 'A1', frequency: 55.0 },
      { note: 'G2', frequency: 98.0 },
      { note: 'G3', frequency: 196.0 },
    ],
  },
];

// The loop delays by a whole number of samples, half a sample more in its
// averaging filter, and the fraction left through a first-order all-pass, so
// the string rings at `frequency` and not at the nearest whole period.
function pluckedString(frequency, sampleRate, length, seed) {
  const period = sampleRate / frequency;
  const wholeDelay = Math.floor(period - 0.6);
  const fraction = period - 0.5 - wholeDelay;
  const allPass = (1 - fraction) / (1 + fraction);
  const random = seededRandom(seed);
  const output = new Float64Array(length);
  let previousInput = 0;
  let previousOutput = 0;
  for (let n = 0; n < length; n++) {
    const burst = n < period ? 2 * random() - 1 : 0;
    const older = n - wholeDelay - 1 >= 0 ? output[n - wholeDelay - 1] : 0;
    const newer = n - wholeDelay >= 0 ? output[n - wholeDelay] : 0;
    const input = LOOP_GAIN * 0.5 * (newer + older);
    const delayed = allPass * input + previousInput - allPass * previousOutput;
    previousInput = input;
    previousOutput = delayed;
    output[n] = burst + delayed;
  }
  return output;
}

function whiteNoise(length, seed) {
  const random = seededRandom(seed);
  return Float64Array.from({ length }, () => 2 * random() - 1);
}

function cutWindow(signal, start, length) {
  const window = signal.subarray(start, start + length);
  let peak = 0;
  for (const value of window) peak = Math.max(peak, Math.abs(value));
  return Float32Array.from(window, (value) => (value * PEAK) / peak);
}

// One case per instrument, rate and note, and one of noise: { instrument,
// windowLength, sampleRate, limits, note, frequency (null for the noise),
// samples }.
export function benchWindows() {
  const cases = [];
  for (const { instrument, windowLength, limits, notes } of INSTRUMENTS) {
    for (const sampleRate of SAMPLE_RATES) {
      notes.forEach(({ note, frequency }, index) => {
        const start = Math.round(WINDOW_START_SECONDS * sampleRate);
        const signal = pluckedString(frequency, sampleRate, start + windowLength, index + 1);
        const samples = cutWindow(signal, start, windowLength);
        cases.push({ instrument, windowLength, sampleRate, limits, note, frequency, samples });
      });
      const samples = cutWindow(whiteNoise(windowLength, NOISE_SEED), 0, windowLength);
      cases.push({ instrument, windowLength, sampleRate, limits, note: NOISE, frequency: null, samples });
    }
  }
  return cases;
}
