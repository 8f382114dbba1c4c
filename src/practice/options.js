// The options panel and its options, off at launch: "Portée seule" (the
// score game's question on the staff alone) and "Vue gaucher" (the neck
// mirrored left to right). Like the other settings, the options stay as they
// are while a series runs.
import { done } from './outcome.js';
import { inSeriesMode } from './series.js';

const OPTIONS = Object.freeze(['staffAlone', 'leftHanded']);

export function toggleOptionsPanel(state) {
  return done({ ...state, optionsOpen: !state.optionsOpen });
}

export function closeOptions(state) {
  return state.optionsOpen ? done({ ...state, optionsOpen: false }) : done(state);
}

// `option` is 'staffAlone' or 'leftHanded'; `on` its new value.
export function setOption(state, { option, on }) {
  if (inSeriesMode(state) || !OPTIONS.includes(option)) return done(state);
  return done({ ...state, [option]: on === true });
}
