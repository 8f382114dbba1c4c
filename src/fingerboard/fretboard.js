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
import { fretOrder, positionAt, stringOrder } from './gridLayout.js';
import { readPlayArea } from './playArea.js';

export const POSITION_MARKS = Object.freeze(['active', 'partial', 'wrong']);

const fretboardTable = () => document.getElementById('fretboard');

export function fretButtons() {
  return document.querySelectorAll('#fretboard .fret-button');
}

// The position a button stands for, read back from its attributes.
export function buttonPosition(button) {
  return { string: Number(button.dataset.string), fret: Number(button.dataset.fret) };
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
  const rows = fretboardTable().rows;
  for (let rowIndex = 0; rowIndex < rows.length; rowIndex++) {
    const cells = rows[rowIndex].cells;
    for (let cellIndex = 0; cellIndex < cells.length; cellIndex++) {
      const { string, fret } = positionAt(state.instrument, state.viewMode, rowIndex, cellIndex);
      cells[cellIndex].classList.toggle('out-of-play', !isInPlayArea(area, string, fret));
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
