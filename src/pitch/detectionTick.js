// One detection tick of the microphone, as plain values in and out: from the
// detector's frequency it folds octave errors back, names the pitch, counts
// how many ticks in a row gave that name, and on the fourth hands the name on
// as a steady pitch, unless it is the last one accepted. Whether and where a
// steady pitch answers is the page's decision, which reports an accepted one
// back through `acceptNote`.

import { frequencyToNote } from '../music/noteNames.js';
import { NO_PITCH, STABILITY_THRESHOLD } from './detectorSettings.js';
import { resetOctaveFilter, validateFrequency } from './octaveFilter.js';

// The name given to a frequency too low to have one (under C0). It is counted
// like any other name and matches no note row.
export const UNNAMED_PITCH = '';

export const INITIAL_DETECTION = Object.freeze({
  lastDetectedNote: null,
  detectionStability: 0,
  lastValidatedNote: null,
  lastValidFrequency: null,
  frequencyHistory: Object.freeze([]),
});

function pitchNameOf(frequency) {
  const note = frequencyToNote(frequency);
  return note ? note.fullName : UNNAMED_PITCH;
}

// Returns { detection, frequency, pitchName, stability, steadyPitch }:
// `frequency` after the octave filter (NO_PITCH when none), `pitchName` null
// for a tick without pitch, `steadyPitch` the name to try as an answer, or null.
// `stableTicks`: how many ticks in a row make a name steady.
export function detectionTick(detection, detectedFrequency, stableTicks = STABILITY_THRESHOLD) {
  if (!(detectedFrequency > 0)) {
    return {
      detection: { ...detection, lastDetectedNote: null, detectionStability: 0, lastValidatedNote: null },
      frequency: NO_PITCH,
      pitchName: null,
      stability: 0,
      steadyPitch: null,
    };
  }
  const filtered = validateFrequency(detection, detectedFrequency);
  const pitchName = pitchNameOf(filtered.frequency);
  let next = filtered.detection;
  if (pitchName === next.lastDetectedNote) {
    next = { ...next, detectionStability: next.detectionStability + 1 };
  } else {
    // The history only ever holds frequencies of the name being counted.
    next = resetOctaveFilter({ ...next, lastDetectedNote: pitchName, detectionStability: 1 });
  }
  const stability = next.detectionStability;
  const steady = stability >= stableTicks && pitchName !== next.lastValidatedNote;
  // Count afresh after every attempt, accepted or not.
  if (steady) next = { ...next, lastDetectedNote: null, detectionStability: 0 };
  return { detection: next, frequency: filtered.frequency, pitchName, stability, steadyPitch: steady ? pitchName : null };
}

// A steady pitch that answered is not tried again while it is held.
export function acceptNote(detection, pitchName) {
  return { ...detection, lastValidatedNote: pitchName };
}
