// The preset list: ready-made play areas for the current instrument. It shows
// the preset last applied until the area or an accidental switch is changed by
// hand; "Pré-sélections" (value 0) stands for an area set by hand.
import { setAccidentalSwitch } from '../practice/accidentalSwitches.js';
import { clearFreeModeDisplay } from '../practice/freeExploration.js';
import { state } from '../practice/state.js';
import { updateOutOfPlay } from './fretboard.js';
import { setPlayArea } from './playArea.js';
import {
  PRESET_ID,
  PRESET_LABEL,
  findPreset,
  presetAccidentalSwitches,
  presetPlayArea,
  presetsFor,
} from './presets.js';

const NO_PRESET_ID = 0;
const NO_PRESET_LABEL = 'Pré-sélections';

const presetSelect = () => document.getElementById('presetSelect');

export function initPresets() {
  const list = presetSelect();
  list.replaceChildren(new Option(NO_PRESET_LABEL, String(NO_PRESET_ID)));
  for (const preset of presetsFor(state.instrument)) {
    list.add(new Option(preset[PRESET_LABEL], String(preset[PRESET_ID])));
  }
  state.presetId = NO_PRESET_ID;
  showPreset();
}

function showPreset() {
  presetSelect().value = String(state.presetId);
}

export function markAsCustom() {
  state.presetId = NO_PRESET_ID;
  showPreset();
}

export function applyPreset() {
  const id = parseInt(presetSelect().value, 10);
  const preset = findPreset(presetsFor(state.instrument), id);
  state.presetId = preset ? id : NO_PRESET_ID;
  if (!preset) return;
  const { includeSharp, includeFlat } = presetAccidentalSwitches(preset);
  setAccidentalSwitch('includeSharp', includeSharp);
  setAccidentalSwitch('includeFlat', includeFlat);
  setPlayArea(presetPlayArea(preset));
  updateOutOfPlay();
  if (state.gameMode === 'libre') clearFreeModeDisplay();
}
