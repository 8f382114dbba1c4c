// Folds the detector's octave errors back onto the note being held: each new
// frequency is compared with the median of the recent ones and accepted,
// halved, doubled, taken as the start of a new note, or passed on untouched.
// It works on the detection state's `lastValidFrequency` and
// `frequencyHistory` (oldest first), and returns a new state each time.

const FREQ_HISTORY_SIZE = 5;

// Ratio windows against the median, all bounds excluded.
const ACCEPT_RANGE = Object.freeze({ low: 0.67, high: 1.5 });
const HEARD_OCTAVE_HIGH = Object.freeze({ low: 1.85, high: 2.15 });
const HEARD_OCTAVE_LOW = Object.freeze({ low: 0.46, high: 0.54 });
// Beyond these ratios (more than 0.6 away from 1) the frequency starts a new
// note. Compared directly: 1.6 - 1 comes out above 0.6 in floating point.
const NEW_NOTE_RANGE = Object.freeze({ low: 0.4, high: 1.6 });

const inRange = (ratio, range) => ratio > range.low && ratio < range.high;

export function resetOctaveFilter(detection) {
  return { ...detection, lastValidFrequency: null, frequencyHistory: [] };
}

function startAfresh(detection, frequency) {
  return { detection: { ...detection, lastValidFrequency: frequency, frequencyHistory: [frequency] }, frequency };
}

function record(detection, frequency) {
  const frequencyHistory = [...detection.frequencyHistory, frequency].slice(-FREQ_HISTORY_SIZE);
  return { detection: { ...detection, lastValidFrequency: frequency, frequencyHistory }, frequency };
}

// For an even count this is the upper of the two middle values.
function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// Returns { detection, frequency }: the state with the filter moved on, and
// the frequency to name.
export function validateFrequency(detection, frequency) {
  if (!(frequency > 0)) return { detection, frequency };
  if (detection.lastValidFrequency === null) return startAfresh(detection, frequency);
  const ratio = frequency / median(detection.frequencyHistory);
  if (inRange(ratio, ACCEPT_RANGE)) return record(detection, frequency);
  if (inRange(ratio, HEARD_OCTAVE_HIGH)) return record(detection, frequency / 2);
  if (inRange(ratio, HEARD_OCTAVE_LOW)) return record(detection, frequency * 2);
  if (ratio < NEW_NOTE_RANGE.low || ratio > NEW_NOTE_RANGE.high) return startAfresh(detection, frequency);
  // Too far to be the same note, too close to be a new one: let it through
  // without letting it shift the median.
  return { detection, frequency };
}
