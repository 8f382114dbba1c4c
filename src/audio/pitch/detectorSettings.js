// Fixed settings of the microphone pitch detector, shared by the live capture
// and the offline tool, and the period bounds they imply at a given rate.

export const NO_PITCH = -1;

// Absolute threshold on the normalised difference, and the level above which
// the best lag of a window that never went under the threshold is refused.
export const YIN_THRESHOLD = 0.1;
export const REJECTION_LEVEL = 0.5;

// The detection tick's period, in milliseconds.
export const DETECTION_INTERVAL = 60;

const GUITAR_WINDOW_LENGTH = 2048;
const BASS_WINDOW_LENGTH = 4096;

// In Hz. Any instrument other than the bass gets the guitar's limits.
export const FREQUENCY_LIMITS = Object.freeze({
  guitare: Object.freeze({ lowest: 80, highest: 1000 }),
  basse: Object.freeze({ lowest: 40, highest: 350 }),
});

// The window length is chosen once, when the capture starts.
export function analysisWindowLength(instrument) {
  return instrument === 'basse' ? BASS_WINDOW_LENGTH : GUITAR_WINDOW_LENGTH;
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
