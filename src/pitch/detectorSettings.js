// Settings of the microphone pitch detector, shared by the live capture and
// the offline tool: the fixed ones, those that follow the neck, and the period
// bounds they imply at a given rate.

import { instrumentOf, standardNeck } from '../music/instruments.js';
import { noteTableOf } from '../music/noteTables.js';

export const NO_PITCH = -1;

// Absolute threshold on the normalised difference, and the level above which
// the best lag of a window that never went under the threshold is refused.
export const YIN_THRESHOLD = 0.1;
export const REJECTION_LEVEL = 0.5;

// The detection tick's period, in milliseconds.
export const DETECTION_INTERVAL = 60;

// The shortest window, at 44.1 and 48 kHz, the guitar's: shorter ones are
// not worth their saving, the cost growing with the longest lag searched.
const SHORTEST_WINDOW_LENGTH = 2048;
// Window lengths are set for 44.1 and 48 kHz, taken as this rate.
const REFERENCE_RATE = 48000;
// The capture's analyser takes a power of two from 32 to 32768 samples.
const LONGEST_WINDOW_LENGTH = 32768;
// A window holds at least this many of the longest periods searched.
const PERIODS_PER_WINDOW = 2;

// The lowest rate analysed. The detector picks whole lags, and the highest
// note of either instrument, A#5 (932.33 Hz), must still be told from its
// neighbours: one lag at its period must be no wider than a semitone, 5.9 %
// of the period, which needs 932.33 / (2^(1/12) - 1) = 15680 Hz; 16000 Hz is
// the device rate just above. Then the nearest lag is at most half a semitone
// off, and even a bright tone (partials falling as 1/k up to half the rate)
// dips to about 0.08 there, under YIN_THRESHOLD. At 11025 Hz that same dip
// stays above it (about 0.11) and the detector takes twice the period, an
// octave down: A5 comes out as A4, and at 8000 Hz A#5 as A#4. The ukulele
// goes higher, to D#6 (F6 in a custom tuning), where a lag at 16000 Hz is
// wider than a semitone; the parabola between the lags still finds its
// period, and plucks of every note of every neck route right at that rate.
export const LOWEST_SAMPLE_RATE = 16000;

// In Hz, those of the two default necks.
export const FREQUENCY_LIMITS = Object.freeze({
  guitare: Object.freeze({ lowest: 80, highest: 1000 }),
  basse: Object.freeze({ lowest: 40, highest: 350 }),
});

// Every neck keeps the margins of its family's default neck below its lowest
// open string and above fret 18 of its highest; the ukulele, a treble
// instrument, the guitar's.
const MARGINS_OF_FAMILY = Object.freeze({ guitare: 'guitare', basse: 'basse', ukulele: 'guitare' });

// A capo takes no pitch off the ends of the range the detector searches: a
// note below the longest lag searched is heard at that lag (80.13 Hz on the
// guitar at 48 kHz, so a D2 comes out as E2). With the limits raised to the
// capo's fret, a note under the capo would come out as the capo's own pitch
// and answer there; searched down to the open strings, it is heard for what
// it is and answers nowhere, since no position under the capo is in play.
function pitchRangeOfStrings({ instrument, tuning }) {
  const midis = noteTableOf({ instrument, tuning, capo: 0 }).map((row) => row.midi);
  return { lowest: Math.min(...midis), highest: Math.max(...midis) };
}

// The frequency limits of a neck ({ instrument, tuning, capo }): the lowest
// open string and fret 18 of the highest, with the margins its family's
// default neck has today, so that the two default necks keep exactly 80 to
// 1000 Hz and 40 to 350 Hz.
export function frequencyLimitsOf(neck) {
  const reference = MARGINS_OF_FAMILY[instrumentOf(neck.instrument).family];
  const limits = FREQUENCY_LIMITS[reference];
  const referenceRange = pitchRangeOfStrings(standardNeck(reference));
  const range = pitchRangeOfStrings(neck);
  return Object.freeze({
    lowest: limits.lowest * 2 ** ((range.lowest - referenceRange.lowest) / 12),
    highest: limits.highest * 2 ** ((range.highest - referenceRange.highest) / 12),
  });
}

// The window length at 44.1 and 48 kHz: the shortest power of two that holds
// two of the longest periods searched, and no shorter than the guitar's 2048
// samples. The default necks keep 2048 and 4096; B0 (30.87 Hz), the
// five-string bass's lowest string, gets 4096, which holds 2.6 of its periods.
export function windowLengthOf(neck) {
  const { maxPeriod } = periodBounds(REFERENCE_RATE, frequencyLimitsOf(neck));
  let length = SHORTEST_WINDOW_LENGTH;
  while (length < PERIODS_PER_WINDOW * maxPeriod) length *= 2;
  return Math.min(length, LONGEST_WINDOW_LENGTH);
}

// A window of about the same duration at any rate: the length times the
// power of two nearest rate / 48000 (by ratio), so 44.1 and 48 kHz keep
// theirs exactly. Fixed in samples, the longest periods would not fit at
// 192 kHz: E1 lasts 4660 samples there, E2 2330.
export function windowLengthAtRate(windowLength, sampleRate) {
  const scale = 2 ** Math.round(Math.log2(sampleRate / REFERENCE_RATE));
  return Math.min(windowLength * scale, LONGEST_WINDOW_LENGTH);
}

// Lags searched: minPeriod <= lag < maxPeriod.
export function periodBounds(sampleRate, limits) {
  return {
    minPeriod: Math.floor(sampleRate / limits.highest),
    maxPeriod: Math.floor(sampleRate / limits.lowest),
  };
}
