// The sharp and flat switches keep their state on their buttons: on is the
// class `active` with data-checked "true", off no class and "false". The
// naturals button is always on and never does anything.
import { markAsCustom } from '../fingerboard/presetList.js';

const SWITCH_IDS = Object.freeze({ sharp: 'includeSharp', flat: 'includeFlat' });

export function setAccidentalSwitch(id, on) {
  const button = document.getElementById(id);
  button.classList.toggle('active', on);
  button.dataset.checked = on ? 'true' : 'false';
}

// The score game counts a switch as on unless it reads "false".
export function readAccidentalSwitches() {
  return {
    includeSharp: document.getElementById('includeSharp').dataset.checked !== 'false',
    includeFlat: document.getElementById('includeFlat').dataset.checked !== 'false',
  };
}

export function toggleAlteration(kind) {
  const id = SWITCH_IDS[kind];
  if (!id) return;
  const button = document.getElementById(id);
  setAccidentalSwitch(id, !button.classList.contains('active'));
  markAsCustom();
}
