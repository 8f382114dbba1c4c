// Fixed settings of the microphone pitch detector, shared by the live capture
// and the offline tool, and the period bounds they imply at a given rate.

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
// comes sooner after the pluck, and the guitar's window on the bass too. Chosen
// on plucked notes of both instruments, alone and one after the other, so that
// it names no more of them in the wrong octave or as a neighbour than the pace
// above (bench/quick-detection.mjs, docs/performance.md). With the bass's own
// window no quicker pace did: two ticks in a row then span less than the
// window, whose end still holds the note before.
export const QUICK_DETECTION = Object.freeze({ interval: 40, stableTicks: 2 });

// The tick's period and the ticks in a row, with or without the quick option.
export function detectionPace(quick) {
  return quick ? QUICK_DETECTION : { interval: DETECTION_INTERVAL, stableTicks: STABILITY_THRESHOLD };
}

// Window lengths at the usual device rates, 44.1 and 48 kHz.
const GUITAR_WINDOW_LENGTH = 2048;
const BASS_WINDOW_LENGTH = 4096;
const REFERENCE_RATE = 48000;
// The capture's analyser takes a power of two from 32 to 32768 samples.
const LONGEST_WINDOW_LENGTH = 32768;

// The lowest rate analysed. The detector picks whole lags, and the highest
// note of either instrument, A#5 (932.33 Hz), must still be told from its
// neighbours: one lag at its period must be no wider than a semitone, 5.9 %
// of the period, which needs 932.33 / (2^(1/12) - 1) = 15680 Hz; 16000 Hz is
// the device rate just above. Then the nearest lag is at most half a semitone
// off, and even a bright tone (partials falling as 1/k up to half the rate)
// dips to about 0.08 there, under YIN_THRESHOLD. At 11025 Hz that same dip
// stays above it (about 0.11) and the detector takes twice the period, an
// octave down: A5 comes out as A4, and at 8000 Hz A#5 as A#4.
export const LOWEST_SAMPLE_RATE = 16000;

// In Hz. Any instrument other than the bass gets the guitar's limits.
export const FREQUENCY_LIMITS = Object.freeze({
  guitare: Object.freeze({ lowest: 80, highest: 1000 }),
  basse: Object.freeze({ lowest: 40, highest: 350 }),
});

// The window length at 44.1 and 48 kHz; it is chosen for the instrument the
// capture starts on, and scaled to the capture's rate by windowLengthAtRate.
// The quick detection takes the guitar's on either instrument.
export function analysisWindowLength(instrument, quick = false) {
  return instrument === 'basse' && !quick ? BASS_WINDOW_LENGTH : GUITAR_WINDOW_LENGTH;
}

// A window of about the same duration at any rate: the length times the
// power of two nearest rate / 48000 (by ratio), so 44.1 and 48 kHz keep
// theirs exactly. Fixed in samples, the longest periods would not fit at
// 192 kHz: E1 lasts 4660 samples there, E2 2330.
export function windowLengthAtRate(windowLength, sampleRate) {
  const scale = 2 ** Math.round(Math.log2(sampleRate / REFERENCE_RATE));
  return Math.min(windowLength * scale, LONGEST_WINDOW_LENGTH);
}

// The limits follow the instrument at every analysis.
export function frequencyLimits(instrument) {
  return instrument === 'basse' ? FREQUENCY_LIMITS.basse : FREQUENCY_LIMITS.guitare;
}

// Lags searched: minPeriod <= lag < maxPeriod.
export function periodBounds(sampleRate, limits) {
  return {
    minPeriod: Math.floor(sampleRate / limits.highest),
    maxPeriod: Math.floor(sampleRate / limits.lowest),
  };
}
