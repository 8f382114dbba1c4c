// The fingerboard: its neck picture, the grid of position buttons over it,
// the marks set on those buttons and the shading of positions out of play.
import './fretboard.css';
import { resumeOnPositionClick } from '../audio/tones.js';
import { clearStaffDisplay } from '../display/staff.js';
import { clearHeaderNote } from '../display/header.js';
import { showClickPrompt } from '../display/statusLine.js';
import { isInPlayArea } from '../practice/gameRules.js';
import { displayClickedNote } from '../practice/freeExploration.js';
import { checkAnswer } from '../practice/operationLinks.js';
import { state } from '../practice/state.js';
import { FRET_WIDTHS } from './fretWidths.js';
import { fretOrder, stringOrder } from './gridLayout.js';
import { readPlayArea } from './playArea.js';

const POSITION_MARKS = Object.freeze(['active', 'partial', 'wrong']);

const fretboardTable = () => document.getElementById('fretboard');

function fretButtons() {
  return document.querySelectorAll('#fretboard .fret-button');
}

export function fretButtonAt(string, fret) {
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

export function updateContainerClass() {
  document.querySelector('.container').className =
    `container ${state.instrument}-${state.viewMode}`;
}

function onPositionClick(string, fret) {
  resumeOnPositionClick();
  if (state.gameMode === 'libre') {
    displayClickedNote(string, fret);
  } else if (state.gameMode === 'score' && state.gameActive) {
    checkAnswer(string, fret);
  }
}

function createPositionCell(string, fret) {
  const cell = document.createElement('td');
  cell.style.width = `${FRET_WIDTHS[fret]}px`;
  const button = document.createElement('button');
  button.className = 'fret-button';
  button.dataset.string = String(string);
  button.dataset.fret = String(fret);
  button.addEventListener('click', () => onPositionClick(string, fret));
  cell.appendChild(button);
  return cell;
}

export function createFretboard() {
  const table = fretboardTable();
  table.replaceChildren();
  for (const string of stringOrder(state.instrument, state.viewMode)) {
    const row = table.insertRow();
    for (const fret of fretOrder(state.viewMode)) {
      row.appendChild(createPositionCell(string, fret));
    }
  }
}

export function updateOutOfPlay() {
  const area = readPlayArea();
  const strings = stringOrder(state.instrument, state.viewMode);
  const frets = fretOrder(state.viewMode);
  const rows = fretboardTable().rows;
  for (let rowIndex = 0; rowIndex < rows.length; rowIndex++) {
    const string = strings[rowIndex];
    const cells = rows[rowIndex].cells;
    for (let cellIndex = 0; cellIndex < cells.length; cellIndex++) {
      const inPlay = isInPlayArea(area, string, frets[cellIndex]);
      cells[cellIndex].classList.toggle('out-of-play', !inPlay);
    }
  }
}

export function removePositionMarks(marks = POSITION_MARKS) {
  for (const button of fretButtons()) button.classList.remove(...marks);
}

export function clearHighlights() {
  removePositionMarks();
  updateOutOfPlay();
  clearStaffDisplay();
  clearHeaderNote();
  showClickPrompt();
  state.gameActive = false;
}
