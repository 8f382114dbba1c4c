// Settings of the microphone pitch detector, shared by the live capture and
// the offline tool: the fixed ones, those that follow the neck, and the period
// bounds they imply at a given rate.

import { instrumentOf, standardNeck } from '../music/instruments.js';
import { midiToFrequency } from '../music/noteNames.js';
import { noteTableOf } from '../music/noteTables.js';

export const NO_PITCH = -1;

// Absolute threshold on the normalised difference, and the level above which
// the best lag of a window that never went under the threshold is refused.
export const YIN_THRESHOLD = 0.1;
export const REJECTION_LEVEL = 0.5;

// The detection tick's period, in milliseconds, and how many ticks in a row
// must give the same pitch name before it answers.
export const DETECTION_INTERVAL = 60;
export const STABILITY_THRESHOLD = 4;

// "Détection rapide": a shorter tick and fewer ticks in a row, for a name that
// comes sooner after the pluck, with the guitar's window on every neck that
// takes it (see quickTakesShortestWindow), the lower basses keeping their own
// window at a pace of their own. Chosen on plucked notes of every instrument,
// alone and one after the other, so that it names no more of them in the
// wrong octave or as a neighbour than the standard pace (bench/
// quick-detection.mjs, docs/performance.md). With a bass's own window no pace
// of two ticks in a row did: they then span less than the window, whose end
// still holds the note before; three ticks of 60 ms do.
export const QUICK_DETECTION = Object.freeze({ interval: 40, stableTicks: 2 });
export const QUICK_LOW_NECK_DETECTION = Object.freeze({ interval: 60, stableTicks: 3 });

// The tick's period and the ticks in a row on `neck`, with or without the
// quick option.
export function detectionPace(neck, quick) {
  if (!quick) return { interval: DETECTION_INTERVAL, stableTicks: STABILITY_THRESHOLD };
  return quickTakesShortestWindow(neck) ? QUICK_DETECTION : QUICK_LOW_NECK_DETECTION;
}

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
// "Détection rapide" takes the shortest window where it can.
export function windowLengthOf(neck, quick = false) {
  if (quick && quickTakesShortestWindow(neck)) return SHORTEST_WINDOW_LENGTH;
  const { maxPeriod } = periodBounds(REFERENCE_RATE, frequencyLimitsOf(neck));
  let length = SHORTEST_WINDOW_LENGTH;
  while (length < PERIODS_PER_WINDOW * maxPeriod) length *= 2;
  return Math.min(length, LONGEST_WINDOW_LENGTH);
}

// The quick detection's shortest window must hold this many periods of the
// neck's lowest open string. On plucks of D1 (36.71 Hz, 1.57 periods at
// 48 kHz, the four-string bass in drop D) it names as the standard detection
// does; from C#1 down (1.48 periods; B0, the five- and six-string basses',
// 1.29) it names some of the lowest notes a semitone off.
const QUICK_PERIODS_PER_WINDOW = 1.5;

// Every guitar and ukulele, and the four-string bass in its presets: the
// guitar's window. A lower neck keeps its own.
function quickTakesShortestWindow(neck) {
  const lowestPeriod = REFERENCE_RATE / midiToFrequency(pitchRangeOfStrings(neck).lowest);
  return SHORTEST_WINDOW_LENGTH >= QUICK_PERIODS_PER_WINDOW * lowestPeriod;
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
