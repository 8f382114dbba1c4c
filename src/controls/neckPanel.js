// The instrument panel, opened and closed by the button beside the neck,
// closed by its × button, by Escape (reported by the page's keys) or by a
// click outside it. It offers the instruments, the tunings of the one in use
// and each of its open strings a semitone down or up, and the capo; all
// locked while a series runs.
import './neckPanel.css';
import { HIGHEST_CAPO_FRET, INSTRUMENT_IDS, instrumentOf } from '../music/instruments.js';
import { formatNoteName } from '../music/noteNames.js';
import { whenSliceChanges } from '../display/whenSliceChanges.js';

const CUSTOM_TUNING = 'Personnalisé';
const NO_CAPO = 'Aucun';
const LOWER = 'Baisser';
const RAISE = 'Monter';
const capoLabel = (fret) => `Case ${fret}`;
// The string's number in the page's own way, "(6)".
const stringLabel = (string) => `(${string})`;
const stepLabel = (verb, string) => `${verb} la corde ${string} d'un demi-ton`;

function fillCapoList(list, document) {
  for (let fret = 0; fret <= HIGHEST_CAPO_FRET; fret++) {
    const option = document.createElement('option');
    option.value = String(fret);
    option.textContent = fret === 0 ? NO_CAPO : capoLabel(fret);
    list.appendChild(option);
  }
}

function fillInstrumentList(list, document) {
  for (const id of INSTRUMENT_IDS) {
    const option = document.createElement('option');
    option.value = id;
    option.textContent = instrumentOf(id).label;
    list.appendChild(option);
  }
}

function stepButton(document, verb, symbol, string, step) {
  const stepper = document.createElement('button');
  stepper.className = 'string-step';
  stepper.textContent = symbol;
  stepper.dataset.string = String(string);
  stepper.dataset.step = String(step);
  stepper.title = stepLabel(verb, string);
  stepper.setAttribute('aria-label', stepLabel(verb, string));
  return stepper;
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
    const raise = stepButton(document, RAISE, '▲', string, 1);
    const lower = stepButton(document, LOWER, '▼', string, -1);
    column.append(raise, name, lower, number);
    columns.set(string, { column, name, raise, lower });
  }
  container.replaceChildren(...[...columns.values()].map(({ column }) => column));
  return columns;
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
  // One column per open string, made anew only for another number of strings,
  // so a button pressed from the keyboard keeps the focus: string -> parts.
  let columns = new Map();

  fillInstrumentList(instrumentList, document);
  fillCapoList(capoList, document);
  button.addEventListener('click', () => dispatch({ type: 'toggleNeckPanel' }));
  element('neckClose').addEventListener('click', () => dispatch({ type: 'closeNeckPanel' }));
  instrumentList.addEventListener('change', () => dispatch({ type: 'chooseInstrument', instrument: instrumentList.value }));
  tuningList.addEventListener('change', () => dispatch({ type: 'chooseTuning', tuning: tuningList.value }));
  capoList.addEventListener('change', () => dispatch({ type: 'setCapo', capo: Number(capoList.value) }));
  // A button is a child of the string it tunes: one listener for them all.
  strings.addEventListener('click', (event) => {
    const step = event.target.closest('button[data-step]');
    if (step) dispatch({ type: 'retuneString', string: Number(step.dataset.string), step: Number(step.dataset.step) });
  });
  // The button toggles the panel itself.
  document.addEventListener('click', (event) => {
    if (shown && !panel.contains(event.target) && !button.contains(event.target)) dispatch({ type: 'closeNeckPanel' });
  });

  // The instrument's presets, and "Personnalisé" while the tuning is none of them.
  function showTunings(tunings, preset, tuning) {
    if (listedTunings !== tunings || !preset) {
      listedTunings = preset ? tunings : null;
      tuningList.replaceChildren(...tunings.map(({ label, tuning: text }) => new Option(label, text)));
      if (!preset) tuningList.add(new Option(CUSTOM_TUNING, tuning));
    }
    tuningList.value = tuning;
  }

  // The locked box disables its buttons, whatever their range allows.
  function showStrings(openStrings, sharpSpelling, notation, locked) {
    stringBox.disabled = locked;
    if (columns.size !== openStrings.length) columns = buildStrings(document, strings, openStrings.length);
    for (const { row, lower, raise } of openStrings) {
      const parts = columns.get(row.string);
      parts.name.innerHTML = formatNoteName(row, notation, sharpSpelling).full;
      parts.raise.disabled = !raise;
      parts.lower.disabled = !lower;
    }
  }

  function render({ open, neck, tunings, preset, openStrings, sharpSpelling, notation, locked }) {
    // A panel closed from inside gives the focus back to its button.
    if (shown && !open && panel.contains(document.activeElement)) button.focus();
    shown = open;
    panel.style.display = open ? 'block' : 'none';
    button.classList.toggle('active', open);
    button.setAttribute('aria-expanded', String(open));
    instrumentList.value = neck.instrument;
    showTunings(tunings, preset, neck.tuning);
    showStrings(openStrings, sharpSpelling, notation, locked);
    capoList.value = String(neck.capo);
    for (const control of [instrumentList, tuningList, capoList]) control.disabled = locked;
    element('neckLockNote').style.display = locked ? 'block' : 'none';
  }

  return { render: whenSliceChanges(render) };
}
