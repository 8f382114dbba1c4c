// What the microphone's detector needs of the practice state: the frequency
// limits and the window of the neck in use, and the level gate the
// sensitivity sets.
import { frequencyLimitsOf, windowLengthOf } from '../pitch/detectorSettings.js';
import { neckOf } from './neck.js';
import { sensitivityToThreshold } from './rules/sensitivity.js';

/** @returns {import('./contract.js').DetectorSettings} */
export function detectorSettings(state) {
  const neck = neckOf(state);
  return {
    frequencyLimits: frequencyLimitsOf(neck),
    windowLength: windowLengthOf(neck),
    rmsThreshold: sensitivityToThreshold(state.sensitivity),
  };
}
