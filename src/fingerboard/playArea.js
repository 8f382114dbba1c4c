// The play area on its two double-thumb sliders. The four inputs hold the only
// copy of it: `minString` and `minFret` the upper bounds, `maxString` and
// `maxFret` the lower ones. Each hand change reshades the grid, sets the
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
  return {
    minString: parseInt(input('minString').value, 10),
    maxString: parseInt(input('maxString').value, 10),
    minFret: parseInt(input('minFret').value, 10),
    maxFret: parseInt(input('maxFret').value, 10),
  };
}

// Only the upper bound is ever corrected, then the hidden label follows.
function clampPair(pair) {
  const upper = input(pair.upper);
  const lower = input(pair.lower);
  const upperValue = clampedMinValue(parseInt(upper.value, 10), parseInt(lower.value, 10));
  upper.value = String(upperValue);
  input(pair.upperLabel).textContent = upper.value;
  input(pair.lowerLabel).textContent = lower.value;
}

function afterHandChange() {
  updateOutOfPlay();
  markAsCustom();
  if (state.gameMode === 'libre') clearFreeModeDisplay();
}

function initPair(pair) {
  for (const id of [pair.upper, pair.lower]) {
    input(id).addEventListener('input', () => {
      clampPair(pair);
      afterHandChange();
    });
  }
  clampPair(pair);
}

export function initStringSlider() {
  initPair(STRING_PAIR);
}

export function initFretSlider() {
  initPair(FRET_PAIR);
}

export function resetStringSlider() {
  input('minString').value = String(stringCountOf(state.instrument));
  input('maxString').value = '1';
  clampPair(STRING_PAIR);
  afterHandChange();
}

export function resetFretSlider() {
  input('minFret').value = String(HIGHEST_FRET);
  input('maxFret').value = '0';
  clampPair(FRET_PAIR);
  afterHandChange();
}

// An instrument change opens the string range to the whole neck; the fret
// range stays as it was.
export function setStringRangeForInstrument() {
  const count = String(stringCountOf(state.instrument));
  for (const id of [STRING_PAIR.upper, STRING_PAIR.lower]) input(id).max = count;
  input('minString').value = count;
  input('maxString').value = '1';
  clampPair(STRING_PAIR);
}

export function setPlayArea({ minString, maxString, minFret, maxFret }) {
  input('minString').value = String(minString);
  input('maxString').value = String(maxString);
  input('minFret').value = String(minFret);
  input('maxFret').value = String(maxFret);
  clampPair(STRING_PAIR);
  clampPair(FRET_PAIR);
}

// Right-to-left in the objective view, so low frets lie on the nut's side.
export function setSliderDirection(viewMode) {
  const direction = viewMode === 'objectif' ? 'rtl' : 'ltr';
  for (const slider of playAreaInputs()) slider.dir = direction;
}
