// What the microphone's detector needs of the practice state: the frequency
// limits and the window of the neck in use, the level gate the sensitivity
// sets, the input it records from and its tick's pace, those of "Détection
// rapide" on that neck when it is chosen.
import { detectionPace, frequencyLimitsOf, windowLengthOf } from '../pitch/detectorSettings.js';
import { inputInUse } from './rules/microphoneInputs.js';
import { neckOf } from './neck.js';
import { sensitivityToThreshold } from './rules/sensitivity.js';

/** @returns {import('./contract.js').DetectorSettings} */
export function detectorSettings(state) {
  const neck = neckOf(state);
  const quick = state.quickDetection;
  return {
    frequencyLimits: frequencyLimitsOf(neck),
    windowLength: windowLengthOf(neck, quick),
    rmsThreshold: sensitivityToThreshold(state.sensitivity),
    input: inputInUse(state.microphoneInputs, state.microphoneInput),
    detectionInterval: detectionPace(neck, quick).interval,
  };
}

// How many ticks in a row make a heard name steady.
export function stableTicks(state) {
  return detectionPace(neckOf(state), state.quickDetection).stableTicks;
}
