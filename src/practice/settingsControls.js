// Instrument, view and notation. Instrument and view rebuild the grid and
// clear the free-mode display (their buttons are locked during a game); the
// notation renames what is on screen and works in both modes.
import { refreshNotationDisplay } from '../display/header.js';
import { setStaffClef } from '../display/staff.js';
import { createFretboard, updateContainerClass, updateOutOfPlay } from '../fingerboard/fretboard.js';
import { setSliderDirection, setStringRangeForInstrument } from '../fingerboard/playArea.js';
import { initPresets } from '../fingerboard/presetList.js';
import {
  INSTRUMENT_BUTTONS,
  UNCHOSEN_OPACITY,
  VIEW_BUTTONS,
  highlightChoice,
} from './choiceButtons.js';
import { clearFreeModeDisplay } from './freeExploration.js';
import { state } from './state.js';

const NOTATION_BUTTONS = Object.freeze({ latin: 'noteLatin', both: 'noteBoth', anglo: 'noteAnglo' });

export function setInstrument(instrument) {
  state.instrument = instrument;
  highlightChoice(INSTRUMENT_BUTTONS, instrument, UNCHOSEN_OPACITY);
  setStringRangeForInstrument();
  updateContainerClass();
  setStaffClef(instrument);
  initPresets();
  createFretboard();
  updateOutOfPlay();
  state.gameActive = false;
  clearFreeModeDisplay();
}

export function setView(viewMode) {
  state.viewMode = viewMode;
  highlightChoice(VIEW_BUTTONS, viewMode, UNCHOSEN_OPACITY);
  updateContainerClass();
  setSliderDirection(viewMode);
  createFretboard();
  updateOutOfPlay();
  clearFreeModeDisplay();
  state.gameActive = false;
}

export function setNotation(notation) {
  state.notation = notation;
  for (const [value, id] of Object.entries(NOTATION_BUTTONS)) {
    document.getElementById(id).classList.toggle('active', value === notation);
  }
  document.getElementById('noteAnglo').dataset.value = notation;
  refreshNotationDisplay();
}
