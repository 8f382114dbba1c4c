// The sharp and flat switches: on shows as the class `active` with
// data-checked "true", off as no class and "false". The naturals button is
// always on and never does anything.
import { markAsCustom } from '../fingerboard/presetList.js';
import { state } from './state.js';

const SWITCH_IDS = Object.freeze({ sharp: 'includeSharp', flat: 'includeFlat' });

function showSwitch(id) {
  const on = state.accidentals[id];
  const button = document.getElementById(id);
  button.classList.toggle('active', on);
  button.dataset.checked = on ? 'true' : 'false';
}

export function setAccidentalSwitch(id, on) {
  state.accidentals[id] = on;
  showSwitch(id);
}

export function readAccidentalSwitches() {
  return { ...state.accidentals };
}

export function toggleAlteration(kind) {
  const id = SWITCH_IDS[kind];
  if (!id) return;
  setAccidentalSwitch(id, !state.accidentals[id]);
  markAsCustom();
}
