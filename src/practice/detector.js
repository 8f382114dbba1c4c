// What the microphone's detector needs of the practice state: the instrument,
// whose frequency limits it searches, and the level gate the sensitivity sets.
import { sensitivityToThreshold } from './rules/sensitivity.js';

export function detectorSettings(state) {
  return { instrument: state.instrument, rmsThreshold: sensitivityToThreshold(state.sensitivity) };
}
