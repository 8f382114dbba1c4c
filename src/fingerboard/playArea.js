// The play area on its two double-thumb sliders, drawn from the state:
// `minString` and `minFret` show the upper bounds, `maxString` and `maxFret`
// the lower ones, and hidden labels repeat the values. A thumb moved by hand,
// or a reset image clicked, is reported as an intent.
import './playArea.css';
import { showLock } from '../controls/lockLook.js';
import { slidersRunRightToLeft } from '../music/fingerboardGrid.js';
import { whenSliceChanges } from '../display/whenSliceChanges.js';
import { textsOf } from '../texts/catalog.js';

// Each range: its upper-bound input, its lower-bound input, the spans of the
// hidden label that repeat their values, and its reset image.
// A screen reader reads each slider's value as a place: "corde 6", "case 12".
const RANGES = Object.freeze({
  strings: Object.freeze({
    valueText: (texts, string) => texts.stringPlace(string),
    upper: 'minString',
    lower: 'maxString',
    upperLabel: 'minStringValue',
    lowerLabel: 'maxStringValue',
    reset: 'stringResetImage',
  }),
  frets: Object.freeze({
    valueText: (texts, fret) => texts.fretPlace(fret),
    upper: 'minFret',
    lower: 'maxFret',
    upperLabel: 'minFretValue',
    lowerLabel: 'maxFretValue',
    reset: 'fretResetImage',
  }),
});
const RESET_IMAGE_LOOK = Object.freeze({ opacity: '1', cursor: 'pointer' });
const PRESS_KEYS = Object.freeze(['Enter', ' ']);

// A reset image is a button for the keyboard too: one Tab stop, pressed by
// Enter or Space, and out of the Tab order while locked.
function makeResetButton(image, reset) {
  image.setAttribute('role', 'button');
  image.addEventListener('click', reset);
  image.addEventListener('keydown', (event) => {
    if (!PRESS_KEYS.includes(event.key)) return;
    event.preventDefault();
    reset();
  });
}

function showResetLock(image, locked) {
  showLock(image, locked, RESET_IMAGE_LOOK);
  image.tabIndex = locked ? -1 : 0;
  image.setAttribute('aria-disabled', String(locked));
}

export function createPlayArea(dispatch, document) {
  const element = (id) => document.getElementById(id);
  const sliders = Object.values(RANGES).flatMap(({ upper, lower }) => [element(upper), element(lower)]);

  for (const [range, ids] of Object.entries(RANGES)) {
    const bounds = () => ({ high: parseInt(element(ids.upper).value, 10), low: parseInt(element(ids.lower).value, 10) });
    for (const id of [ids.upper, ids.lower]) {
      element(id).addEventListener('input', () => dispatch({ type: 'movePlayArea', range, ...bounds() }));
    }
    makeResetButton(element(ids.reset), () => dispatch({ type: 'resetRange', range }));
  }

  // The string sliders reach as far as the instrument's strings; when the
  // neck shows its nut on the right (objective view, or left-handed tablature
  // view) the sliders run right to left, so low frets lie on the nut's side.
  function render({ playArea, stringCount, viewMode, leftHanded, locked, language }) {
    const texts = textsOf(language);
    for (const id of [RANGES.strings.upper, RANGES.strings.lower]) element(id).max = String(stringCount);
    for (const [range, ids] of Object.entries(RANGES)) {
      element(ids.upper).value = String(playArea[range].high);
      element(ids.lower).value = String(playArea[range].low);
      element(ids.upperLabel).textContent = element(ids.upper).value;
      element(ids.lowerLabel).textContent = element(ids.lower).value;
      element(ids.upper).setAttribute('aria-valuetext', ids.valueText(texts, playArea[range].high));
      element(ids.lower).setAttribute('aria-valuetext', ids.valueText(texts, playArea[range].low));
      showResetLock(element(ids.reset), locked);
    }
    for (const slider of sliders) {
      slider.dir = slidersRunRightToLeft(viewMode, leftHanded) ? 'rtl' : 'ltr';
      showLock(slider, locked);
    }
  }

  return { render: whenSliceChanges(render) };
}
