// The instrument panel, opened and closed by the button beside the neck,
// closed by its × button, by Escape (reported by the page's keys) or by a
// click outside it. It offers the instruments, the tunings of the one in use
// and each of its open strings a semitone down or up, and the capo; all
// locked while a series runs.
import './neckPanel.css';
import { HIGHEST_CAPO_FRET, INSTRUMENT_IDS } from '../music/instruments.js';
import { formatNoteName } from '../music/noteNames.js';
import { textsOf } from '../texts/catalog.js';
import { whenSliceChanges } from '../display/whenSliceChanges.js';

// The string's number in the page's own way, "(6)".
const stringLabel = (string) => `(${string})`;

function fillList(list, document, values) {
  for (const value of values) {
    const option = document.createElement('option');
    option.value = String(value);
    list.appendChild(option);
  }
}

const CAPO_FRETS = Object.freeze(Array.from({ length: HIGHEST_CAPO_FRET + 1 }, (_, fret) => fret));

// The instruments' and the capo's choices in `texts`.
function nameChoices(texts, instrumentList, capoList) {
  for (const option of instrumentList.options) option.textContent = texts.instrumentLabel(option.value);
  for (const option of capoList.options) {
    const fret = Number(option.value);
    option.textContent = fret === 0 ? texts.noCapo : texts.capoFret(fret);
  }
}

function stepButton(document, symbol, string, step) {
  const stepper = document.createElement('button');
  stepper.className = 'string-step';
  stepper.textContent = symbol;
  stepper.dataset.string = String(string);
  stepper.dataset.step = String(step);
  return stepper;
}

// Each open string's buttons, named in `texts`.
function nameSteps(texts, columns) {
  for (const [string, { raise, lower }] of columns) {
    for (const [stepper, name] of [
      [raise, texts.raiseString(string)],
      [lower, texts.lowerString(string)],
    ]) {
      stepper.title = name;
      stepper.setAttribute('aria-label', name);
    }
  }
}

// One column per open string in `container`, from the highest-numbered on
// the left, as a tuning is written: string -> its name and its two buttons.
function buildStrings(document, container, count) {
  const columns = new Map();
  for (let string = count; string >= 1; string--) {
    const column = document.createElement('div');
    column.className = 'open-string';
    const name = document.createElement('span');
    name.className = 'open-string-name';
    const number = document.createElement('span');
    number.className = 'open-string-number';
    number.textContent = stringLabel(string);
    const raise = stepButton(document, '▲', string, 1);
    const lower = stepButton(document, '▼', string, -1);
    column.append(raise, name, lower, number);
    columns.set(string, { column, name, raise, lower });
  }
  container.replaceChildren(...[...columns.values()].map(({ column }) => column));
  return columns;
}

// The panel's controls report their intents; `isShown` tells whether a click
// outside may close it.
function reportIntents(dispatch, document, element, isShown) {
  const button = element('neckButton');
  const panel = element('neckPanel');
  const instrumentList = element('neckInstrument');
  const tuningList = element('neckTuning');
  const capoList = element('neckCapo');
  button.addEventListener('click', () => dispatch({ type: 'toggleNeckPanel' }));
  element('neckClose').addEventListener('click', () => dispatch({ type: 'closeNeckPanel' }));
  instrumentList.addEventListener('change', () => dispatch({ type: 'chooseInstrument', instrument: instrumentList.value }));
  tuningList.addEventListener('change', () => dispatch({ type: 'chooseTuning', tuning: tuningList.value }));
  capoList.addEventListener('change', () => dispatch({ type: 'setCapo', capo: Number(capoList.value) }));
  // A button is a child of the string it tunes: one listener for them all.
  element('neckStrings').addEventListener('click', (event) => {
    const step = event.target.closest('button[data-step]');
    if (step) dispatch({ type: 'retuneString', string: Number(step.dataset.string), step: Number(step.dataset.step) });
  });
  // The button toggles the panel itself.
  document.addEventListener('click', (event) => {
    if (isShown() && !panel.contains(event.target) && !button.contains(event.target)) dispatch({ type: 'closeNeckPanel' });
  });
}

export function createNeckPanel(dispatch, document) {
  const element = (id) => document.getElementById(id);
  const button = element('neckButton');
  const panel = element('neckPanel');
  const instrumentList = element('neckInstrument');
  const tuningList = element('neckTuning');
  const capoList = element('neckCapo');
  const strings = element('neckStrings');
  const stringBox = element('neckStringBox');
  let shown = false;
  let listedTunings = null;
  let namedIn = null;
  // One column per open string, made anew only for another number of strings,
  // so a button pressed from the keyboard keeps the focus: string -> parts.
  let columns = new Map();

  fillList(instrumentList, document, INSTRUMENT_IDS);
  fillList(capoList, document, CAPO_FRETS);
  reportIntents(dispatch, document, element, () => shown);

  // The instrument's presets, and "Personnalisé" while the tuning is none of them.
  function showTunings(texts, { instrument, tuning }, tunings, preset) {
    if (listedTunings !== tunings || !preset) {
      listedTunings = preset ? tunings : null;
      const choices = tunings.map(({ id, tuning: text }) => new Option(texts.tuningLabel(instrument, id), text));
      tuningList.replaceChildren(...choices);
      if (!preset) tuningList.add(new Option(texts.customTuning, tuning));
    }
    tuningList.value = tuning;
  }

  // The locked box disables its buttons, whatever their range allows.
  function showStrings(texts, openStrings, sharpSpelling, notation, locked) {
    stringBox.disabled = locked;
    if (columns.size !== openStrings.length) {
      columns = buildStrings(document, strings, openStrings.length);
      nameSteps(texts, columns);
    }
    for (const { row, lower, raise } of openStrings) {
      const parts = columns.get(row.string);
      parts.name.innerHTML = formatNoteName(row, notation, sharpSpelling).full;
      parts.raise.disabled = !raise;
      parts.lower.disabled = !lower;
    }
  }

  // Every choice is named again in another language.
  function nameIn(texts) {
    if (namedIn === texts) return;
    namedIn = texts;
    listedTunings = null;
    nameChoices(texts, instrumentList, capoList);
    nameSteps(texts, columns);
  }

  function render({ open, neck, tunings, preset, openStrings, sharpSpelling, notation, locked, language }) {
    const texts = textsOf(language);
    // A panel closed from inside gives the focus back to its button.
    if (shown && !open && panel.contains(document.activeElement)) button.focus();
    shown = open;
    panel.style.display = open ? 'block' : 'none';
    button.classList.toggle('active', open);
    button.setAttribute('aria-expanded', String(open));
    nameIn(texts);
    instrumentList.value = neck.instrument;
    showTunings(texts, neck, tunings, preset);
    showStrings(texts, openStrings, sharpSpelling, notation, locked);
    capoList.value = String(neck.capo);
    for (const control of [instrumentList, tuningList, capoList]) control.disabled = locked;
    element('neckLockNote').style.display = locked ? 'block' : 'none';
  }

  return { render: whenSliceChanges(render) };
}
