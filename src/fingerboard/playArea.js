// The play area on its two double-thumb sliders: `minString` and `minFret`
// show the upper bounds, `maxString` and `maxFret` the lower ones, and hidden
// labels repeat the values. A thumb moved by hand, or a reset image clicked,
// is handed to the intents connected by the page's entry.
import './playArea.css';

const PLAY_AREA_INPUT_IDS = Object.freeze(['minString', 'maxString', 'minFret', 'maxFret']);

// Each pair: its name, its upper-bound input, its lower-bound input, the
// spans of the hidden label that repeat their values, and its reset image.
const PAIRS = Object.freeze([
  Object.freeze({
    name: 'strings',
    upper: 'minString',
    lower: 'maxString',
    upperLabel: 'minStringValue',
    lowerLabel: 'maxStringValue',
    reset: 'stringResetImage',
  }),
  Object.freeze({
    name: 'frets',
    upper: 'minFret',
    lower: 'maxFret',
    upperLabel: 'minFretValue',
    lowerLabel: 'maxFretValue',
    reset: 'fretResetImage',
  }),
]);

const input = (id) => document.getElementById(id);

export function playAreaInputs() {
  return PLAY_AREA_INPUT_IDS.map(input);
}

// `movePlayArea(range, high, low)` takes the bounds as the thumbs left them;
// `resetRange(range)` opens one range to the whole neck.
export function connectPlayArea({ movePlayArea, resetRange }) {
  for (const pair of PAIRS) {
    for (const id of [pair.upper, pair.lower]) {
      input(id).addEventListener('input', () => {
        movePlayArea(pair.name, parseInt(input(pair.upper).value, 10), parseInt(input(pair.lower).value, 10));
      });
    }
    input(pair.reset).onclick = () => resetRange(pair.name);
  }
}

// `playArea` holds the strings and frets in play as { low, high } ranges; the
// string sliders reach as far as `stringCount`.
export function showPlayArea(playArea, stringCount) {
  for (const id of ['minString', 'maxString']) input(id).max = String(stringCount);
  for (const pair of PAIRS) {
    input(pair.upper).value = String(playArea[pair.name].high);
    input(pair.lower).value = String(playArea[pair.name].low);
    input(pair.upperLabel).textContent = input(pair.upper).value;
    input(pair.lowerLabel).textContent = input(pair.lower).value;
  }
}

// Right-to-left in the objective view, so low frets lie on the nut's side.
export function setSliderDirection(viewMode) {
  const direction = viewMode === 'objectif' ? 'rtl' : 'ltr';
  for (const slider of playAreaInputs()) slider.dir = direction;
}
