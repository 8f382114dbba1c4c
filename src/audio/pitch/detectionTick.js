// One detection tick, free of the page: from the detector's frequency and the
// level of the window, it folds octave errors back, names the pitch, counts
// how many ticks in a row gave that name, and on the fourth decides whether
// the note answers. The caller applies what it returns (the meter's look and
// the position to route) and owns the timer.

import { frequencyToNote } from '../../music/noteNames.js';
import { NO_PITCH } from './detectorSettings.js';
import { EMPTY_METER, meterAppearance } from './levelMeter.js';
import { validateMicroNote } from './noteRouting.js';
import { resetOctaveFilter, validateFrequency } from './octaveFilter.js';

const STABILITY_THRESHOLD = 4;

// The name given to a frequency too low to have one (under C0). It is counted
// like any other name and matches no note row.
export const UNNAMED_PITCH = '';

export function createDetectionState() {
  return {
    lastDetectedNote: null,
    detectionStability: 0,
    lastValidatedNote: null,
    lastValidFrequency: null,
    frequencyHistory: [],
  };
}

function pitchNameOf(frequency) {
  const note = frequencyToNote(frequency);
  return note ? note.fullName : UNNAMED_PITCH;
}

// `context` holds gameMode, gameActive, instrument, playArea and rmsThreshold
// at the moment of the tick. Returns { frequency, pitchName, stability,
// meter, route }: `frequency` after the octave filter (NO_PITCH when none),
// `meter` the bar's new look or null to leave it, `route` the position to
// hand on or null.
export function detectionTick(state, detectedFrequency, level, context) {
  const meterShown = context.gameMode === 'libre';
  if (!(detectedFrequency > 0)) {
    state.lastDetectedNote = null;
    state.detectionStability = 0;
    state.lastValidatedNote = null;
    return {
      frequency: NO_PITCH,
      pitchName: null,
      stability: 0,
      meter: meterShown ? EMPTY_METER : null,
      route: null,
    };
  }

  const frequency = validateFrequency(state, detectedFrequency);
  const pitchName = pitchNameOf(frequency);
  if (pitchName === state.lastDetectedNote) {
    state.detectionStability += 1;
  } else {
    state.lastDetectedNote = pitchName;
    state.detectionStability = 1;
    // The history only ever holds frequencies of the name being counted.
    resetOctaveFilter(state);
  }
  const stability = state.detectionStability;

  let route = null;
  if (stability >= STABILITY_THRESHOLD && pitchName !== state.lastValidatedNote) {
    route = validateMicroNote(state, pitchName, context);
    // Count afresh after every attempt, accepted or not.
    state.lastDetectedNote = null;
    state.detectionStability = 0;
  }

  return {
    frequency,
    pitchName,
    stability,
    meter: meterShown ? meterAppearance(level, context.rmsThreshold) : null,
    route,
  };
}
