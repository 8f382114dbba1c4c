// Instrument, view and notation. Instrument and view rebuild the grid and
// clear the free-mode display (their buttons are locked during a game); the
// notation renames what is on screen and works in both modes.
import { refreshNotationDisplay } from '../display/header.js';
import { setStaffClef } from '../display/staff.js';
import { createFretboard, updateContainerClass, updateOutOfPlay } from '../fingerboard/fretboard.js';
import { setSliderDirection, setStringRangeForInstrument } from '../fingerboard/playArea.js';
import { initPresets } from '../fingerboard/presetList.js';
import { clearFreeModeDisplay } from './freeExploration.js';
import { state } from './state.js';

const NOTATION_BUTTONS = Object.freeze({ latin: 'noteLatin', both: 'noteBoth', anglo: 'noteAnglo' });
const INSTRUMENT_BUTTONS = Object.freeze({ guitare: 'instGuitare', basse: 'instBasse' });
const VIEW_BUTTONS = Object.freeze({ tab: 'viewTab', objectif: 'viewObjectif' });
const UNCHOSEN_OPACITY = '0.3';

function highlightChoice(buttonsByValue, chosenValue) {
  for (const [value, id] of Object.entries(buttonsByValue)) {
    const button = document.getElementById(id);
    const chosen = value === chosenValue;
    button.classList.toggle('active', chosen);
    button.style.opacity = chosen ? '1' : UNCHOSEN_OPACITY;
  }
}

export function setInstrument(instrument) {
  state.instrument = instrument;
  highlightChoice(INSTRUMENT_BUTTONS, instrument);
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
  highlightChoice(VIEW_BUTTONS, viewMode);
  updateContainerClass();
  setSliderDirection(viewMode);
  createFretboard();
  updateOutOfPlay();
  clearFreeModeDisplay();
  state.gameActive = false;
}

export function setNotation(notation) {
  for (const [value, id] of Object.entries(NOTATION_BUTTONS)) {
    document.getElementById(id).classList.toggle('active', value === notation);
  }
  document.getElementById('noteAnglo').dataset.value = notation;
  refreshNotationDisplay();
}
