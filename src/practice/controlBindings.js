// The click action of every control of the page. Actions are set as `onclick`
// so that locking a control can hold its action back and give it back.
import { resetFretSlider, resetStringSlider } from '../fingerboard/playArea.js';
import { applyPreset } from '../fingerboard/presetList.js';
import { toggleAlteration } from './accidentalSwitches.js';
import { setMode } from './modeControls.js';
import { setInstrument, setNotation, setView } from './settingsControls.js';
import { toggleMicro, toggleSound } from './switches.js';

const CLICK_ACTIONS = Object.freeze([
  ['modeLibre', () => setMode('libre')],
  ['modeScore', () => setMode('score')],
  ['modeSound', toggleSound],
  ['modeMicro', toggleMicro],
  ['noteLatin', () => setNotation('latin')],
  ['noteBoth', () => setNotation('both')],
  ['noteAnglo', () => setNotation('anglo')],
  ['includeSharp', () => toggleAlteration('sharp')],
  ['includeFlat', () => toggleAlteration('flat')],
  ['instGuitare', () => setInstrument('guitare')],
  ['instBasse', () => setInstrument('basse')],
  ['viewTab', () => setView('tab')],
  ['viewObjectif', () => setView('objectif')],
  ['stringResetImage', resetStringSlider],
  ['fretResetImage', resetFretSlider],
]);

export function bindControlActions() {
  for (const [id, action] of CLICK_ACTIONS) document.getElementById(id).onclick = action;
  document.getElementById('presetSelect').onchange = applyPreset;
}
