// The fingerboard: its neck picture, the grid of position buttons over it,
// the marks set on those buttons and the shading of positions out of play.
// A click on a position is handed to the intent connected by the page's entry.
import './fretboard.css';
import { FRET_WIDTHS } from './fretWidths.js';
import { fretOrder, stringOrder } from './gridLayout.js';

const POSITION_MARKS = Object.freeze(['active', 'partial', 'wrong']);

const intents = { clickPosition: null };

export function connectFretboard({ clickPosition }) {
  intents.clickPosition = clickPosition;
}

const fretboardTable = () => document.getElementById('fretboard');

function fretButtons() {
  return document.querySelectorAll('#fretboard .fret-button');
}

function fretButtonAt(string, fret) {
  return document.querySelector(
    `#fretboard .fret-button[data-string="${string}"][data-fret="${fret}"]`,
  );
}

// The position a button stands for, read back from its attributes.
function buttonPosition(button) {
  return { string: Number(button.dataset.string), fret: Number(button.dataset.fret) };
}

// Adds to each button the mark `markOf(string, fret)` gives it, if any.
export function markPositions(markOf) {
  for (const button of fretButtons()) {
    const { string, fret } = buttonPosition(button);
    const mark = markOf(string, fret);
    if (mark) button.classList.add(mark);
  }
}

export function markPosition(string, fret, mark) {
  fretButtonAt(string, fret)?.classList.add(mark);
}

export function removePositionMarks(marks = POSITION_MARKS) {
  for (const button of fretButtons()) button.classList.remove(...marks);
}

export function updateContainerClass(instrument, viewMode) {
  document.querySelector('.container').className = `container ${instrument}-${viewMode}`;
}

function createPositionCell(string, fret) {
  const cell = document.createElement('td');
  cell.style.width = `${FRET_WIDTHS[fret]}px`;
  const button = document.createElement('button');
  button.className = 'fret-button';
  button.dataset.string = String(string);
  button.dataset.fret = String(fret);
  button.addEventListener('click', () => intents.clickPosition(string, fret));
  cell.appendChild(button);
  return cell;
}

export function createFretboard(instrument, viewMode) {
  const table = fretboardTable();
  table.replaceChildren();
  for (const string of stringOrder(instrument, viewMode)) {
    const row = table.insertRow();
    for (const fret of fretOrder(viewMode)) {
      row.appendChild(createPositionCell(string, fret));
    }
  }
}

// Shades the cell of every position for which `isInPlay(string, fret)` is false.
export function updateOutOfPlay(isInPlay) {
  for (const button of fretButtons()) {
    const { string, fret } = buttonPosition(button);
    button.parentElement.classList.toggle('out-of-play', !isInPlay(string, fret));
  }
}
