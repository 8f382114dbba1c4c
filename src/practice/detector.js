// What the microphone needs of the practice state: the instrument, whose frequency limits
// the detector searches, the level gate the sensitivity sets, the input it records from
// and the tick's pace.
import { detectionPace } from '../pitch/detectorSettings.js';
import { inputInUse } from './rules/microphoneInputs.js';
import { sensitivityToThreshold } from './rules/sensitivity.js';

export function detectorSettings(state) {
  return {
    instrument: state.instrument,
    rmsThreshold: sensitivityToThreshold(state.sensitivity),
    input: inputInUse(state.microphoneInputs, state.microphoneInput),
    detectionInterval: detectionPace(state.quickDetection).interval,
  };
}

// How many ticks in a row make a heard name steady.
export function stableTicks(state) {
  return detectionPace(state.quickDetection).stableTicks;
}
