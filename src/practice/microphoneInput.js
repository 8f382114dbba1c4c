// The microphone's settings beside its sensitivity: the input it records from, among
// those the shell lists, and "Détection rapide". Nothing is stored: every launch
// records from the server's default, at the usual pace.
import { tuneDetector } from './commands.js';
import { detectorSettings } from './detector.js';
import { done } from './outcome.js';
import { inputInUse, listedInputs } from './rules/microphoneInputs.js';

// The capture moves to `input` ('' for the server's default) at once.
const useMicrophoneInput = (input) => ({ type: 'useMicrophoneInput', input });

// A capture follows the input in use when the list changes it: an input chosen and
// gone records from the default, and from the input again once it is back.
export function listMicrophoneInputs(state, { inputs }) {
  const next = { ...state, microphoneInputs: listedInputs(inputs) };
  const before = inputInUse(state.microphoneInputs, state.microphoneInput);
  const after = inputInUse(next.microphoneInputs, next.microphoneInput);
  return state.microMode && after !== before ? done(next, useMicrophoneInput(after)) : done(next);
}

export function chooseMicrophoneInput(state, { input }) {
  const next = { ...state, microphoneInput: input };
  const used = inputInUse(next.microphoneInputs, input);
  const changed = used !== inputInUse(state.microphoneInputs, state.microphoneInput);
  return state.microMode && changed ? done(next, useMicrophoneInput(used)) : done(next);
}

// A capture that listens takes the new pace at once.
export function toggleQuickDetection(state) {
  const next = { ...state, quickDetection: !state.quickDetection };
  return state.microMode ? done(next, tuneDetector(detectorSettings(next))) : done(next);
}
