// The play area on its two double-thumb sliders. The practice state holds it;
// the inputs show it: `minString` and `minFret` the upper bounds, `maxString`
// and `maxFret` the lower ones. Each hand change reshades the grid, sets the
// preset list back to "Pré-sélections" and, in free exploration, clears what
// the last clicked note showed.
import './playArea.css';
import { HIGHEST_FRET } from '../music/noteTables.js';
import { clearFreeModeDisplay } from '../practice/freeExploration.js';
import { state } from '../practice/state.js';
import { updateOutOfPlay } from './fretboard.js';
import { stringCountOf } from './gridLayout.js';
import { clampedMinValue } from './presets.js';
import { markAsCustom } from './presetList.js';

const PLAY_AREA_INPUT_IDS = Object.freeze(['minString', 'maxString', 'minFret', 'maxFret']);

// Each pair: its upper-bound input, its lower-bound input, and the spans of the
// hidden label that repeat their values.
const STRING_PAIR = Object.freeze({
  upper: 'minString',
  lower: 'maxString',
  upperLabel: 'minStringValue',
  lowerLabel: 'maxStringValue',
});
const FRET_PAIR = Object.freeze({
  upper: 'minFret',
  lower: 'maxFret',
  upperLabel: 'minFretValue',
  lowerLabel: 'maxFretValue',
});

const input = (id) => document.getElementById(id);

export function playAreaInputs() {
  return PLAY_AREA_INPUT_IDS.map(input);
}

export function readPlayArea() {
  return { ...state.playArea };
}

function showPair(pair) {
  for (const id of [pair.upper, pair.lower]) input(id).value = String(state.playArea[id]);
  input(pair.upperLabel).textContent = input(pair.upper).value;
  input(pair.lowerLabel).textContent = input(pair.lower).value;
}

// Only the upper bound is ever corrected, then the sliders show the result.
function setPair(pair, upperValue, lowerValue) {
  state.playArea[pair.upper] = clampedMinValue(upperValue, lowerValue);
  state.playArea[pair.lower] = lowerValue;
  showPair(pair);
}

function afterHandChange() {
  updateOutOfPlay();
  markAsCustom();
  if (state.gameMode === 'libre') clearFreeModeDisplay();
}

function initPair(pair) {
  for (const id of [pair.upper, pair.lower]) {
    input(id).addEventListener('input', () => {
      setPair(pair, parseInt(input(pair.upper).value, 10), parseInt(input(pair.lower).value, 10));
      afterHandChange();
    });
  }
  showPair(pair);
}

export function initStringSlider() {
  initPair(STRING_PAIR);
}

export function initFretSlider() {
  initPair(FRET_PAIR);
}

export function resetStringSlider() {
  setPair(STRING_PAIR, stringCountOf(state.instrument), 1);
  afterHandChange();
}

export function resetFretSlider() {
  setPair(FRET_PAIR, HIGHEST_FRET, 0);
  afterHandChange();
}

// An instrument change opens the string range to the whole neck; the fret
// range stays as it was.
export function setStringRangeForInstrument() {
  const count = stringCountOf(state.instrument);
  for (const id of [STRING_PAIR.upper, STRING_PAIR.lower]) input(id).max = String(count);
  setPair(STRING_PAIR, count, 1);
}

export function setPlayArea({ minString, maxString, minFret, maxFret }) {
  setPair(STRING_PAIR, minString, maxString);
  setPair(FRET_PAIR, minFret, maxFret);
}

// Right-to-left in the objective view, so low frets lie on the nut's side.
export function setSliderDirection(viewMode) {
  const direction = viewMode === 'objectif' ? 'rtl' : 'ltr';
  for (const slider of playAreaInputs()) slider.dir = direction;
}
