// Folds the detector's octave errors back onto the note being held: each new
// frequency is compared with the median of the recent ones and accepted,
// halved, doubled, taken as the start of a new note, or passed on untouched.
// It works on the detection state's `lastValidFrequency` and
// `frequencyHistory` (oldest first).

const FREQ_HISTORY_SIZE = 5;

// Ratio windows against the median, all bounds excluded.
const ACCEPT_RANGE = Object.freeze({ low: 0.67, high: 1.5 });
const HEARD_OCTAVE_HIGH = Object.freeze({ low: 1.85, high: 2.15 });
const HEARD_OCTAVE_LOW = Object.freeze({ low: 0.46, high: 0.54 });
// Beyond these ratios (more than 0.6 away from 1) the frequency starts a new
// note. Compared directly: 1.6 - 1 comes out above 0.6 in floating point.
const NEW_NOTE_RANGE = Object.freeze({ low: 0.4, high: 1.6 });

const inRange = (ratio, range) => ratio > range.low && ratio < range.high;

export function resetOctaveFilter(state) {
  state.lastValidFrequency = null;
  state.frequencyHistory = [];
}

function startAfresh(state, frequency) {
  state.lastValidFrequency = frequency;
  state.frequencyHistory = [frequency];
  return frequency;
}

function record(state, frequency) {
  state.lastValidFrequency = frequency;
  state.frequencyHistory.push(frequency);
  if (state.frequencyHistory.length > FREQ_HISTORY_SIZE) state.frequencyHistory.shift();
  return frequency;
}

// For an even count this is the upper of the two middle values.
function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

export function validateFrequency(state, frequency) {
  if (!(frequency > 0)) return frequency;
  if (state.lastValidFrequency === null) return startAfresh(state, frequency);
  const ratio = frequency / median(state.frequencyHistory);
  if (inRange(ratio, ACCEPT_RANGE)) return record(state, frequency);
  if (inRange(ratio, HEARD_OCTAVE_HIGH)) return record(state, frequency / 2);
  if (inRange(ratio, HEARD_OCTAVE_LOW)) return record(state, frequency * 2);
  if (ratio < NEW_NOTE_RANGE.low || ratio > NEW_NOTE_RANGE.high) return startAfresh(state, frequency);
  // Too far to be the same note, too close to be a new one: let it through
  // without letting it shift the median.
  return frequency;
}
