// What the microphone needs of the practice state: the instrument, whose frequency limits
// the detector searches, the level gate the sensitivity sets, the input it records from
// and whether it detects at the quick pace.
import { detectionPace } from '../pitch/detectorSettings.js';
import { inputInUse } from './rules/microphoneInputs.js';
import { sensitivityToThreshold } from './rules/sensitivity.js';

export function detectorSettings(state) {
  return {
    instrument: state.instrument,
    rmsThreshold: sensitivityToThreshold(state.sensitivity),
    input: inputInUse(state.microphoneInputs, state.microphoneInput),
    quick: state.quickDetection,
  };
}

// How many ticks in a row make a heard name steady.
export function stableTicks(state) {
  return detectionPace(state.quickDetection).stableTicks;
}
