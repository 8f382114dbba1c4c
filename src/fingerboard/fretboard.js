// The fingerboard: its neck picture, the grid of position buttons over it,
// the marks on those buttons, the shading of positions out of play and the
// capo, all drawn from the state, mirrored for a left-handed player. A click on a
// position, or an arrow key on the grid, is reported as an intent. The grid
// is one stop of the Tab key: only the keyboard's place can take the focus.
// For a screen reader it is a grid of strings by frets, each position named
// by its place, its note once shown and its mark.
import './fretboard.css';
import { isInPlayArea } from '../music/playArea.js';
import { FRET_WIDTHS } from './fretWidths.js';
import { fretOrder, stringOrder } from '../music/fingerboardGrid.js';
import { whenSliceChanges } from '../display/whenSliceChanges.js';
import { positionAnswersTitle } from '../display/answerText.js';
import { textsOf } from '../texts/catalog.js';
import { positionName } from './positionNames.js';

const POSITION_MARKS = Object.freeze(['active', 'partial', 'wrong', 'asked', 'bilan-fast', 'bilan-slow', 'bilan-missed']);
const ARROW_DIRECTIONS = Object.freeze({ ArrowUp: 'up', ArrowDown: 'down', ArrowLeft: 'left', ArrowRight: 'right' });

const positionKey = (string, fret) => `${string}/${fret}`;

// One position: its mark; under the pointer, for a mark of the session's
// picture, how its answers went; its name for a screen reader, on its cell of
// the grid too; and its shading when out of play.
// A position under the capo is out of play and never clicked.
function showPosition(texts, button, { mark, name, notation, inPlay, underCapo }) {
  for (const each of POSITION_MARKS) button.classList.toggle(each, each === mark?.mark);
  showAnswers(texts, button, mark, notation);
  button.setAttribute('aria-label', name);
  button.parentElement.setAttribute('aria-label', name);
  button.disabled = underCapo;
  button.parentElement.classList.toggle('under-capo', underCapo);
  button.parentElement.classList.toggle('out-of-play', underCapo || !inPlay);
}

const GRID_WIDTH = FRET_WIDTHS.reduce((sum, width) => sum + width, 0);
// The capo's picture lies in the column of the fret it clamps, just behind
// that fret's wire: its box this far before the column's far boundary in the
// tablature view, and this far past it in the objective view, where the
// columns run the other way.
const CAPO_BEFORE_BOUNDARY = 24;
const CAPO_PAST_BOUNDARY = 4;

function capoLeft(viewMode, capo) {
  const boundary = FRET_WIDTHS.slice(0, capo + 1).reduce((sum, width) => sum + width, 0);
  return viewMode === 'objectif' ? GRID_WIDTH - boundary + CAPO_PAST_BOUNDARY : boundary - CAPO_BEFORE_BOUNDARY;
}

// A mark of the session's picture tells, under the pointer, how the
// position's answers went.
function showAnswers(texts, button, mark, notation) {
  if (mark?.answers) button.setAttribute('title', positionAnswersTitle(texts, mark.answers, notation));
  else button.removeAttribute('title');
}

// No capo is 0. The positions under it are out of play, drawn so, and take
// no click.
function showCapo(texts, capoImage, viewMode, capo) {
  capoImage.style.display = capo > 0 ? 'block' : 'none';
  // Hidden, the picture keeps no name of a language since left.
  capoImage.alt = capo > 0 ? texts.capoPicture(capo) : '';
  if (capo === 0) return;
  capoImage.style.left = `${capoLeft(viewMode, capo)}px`;
}

// `dispatch` takes the intents; `document` is the page.
export function createFretboard(dispatch, document) {
  const table = document.getElementById('fretboard');
  const container = document.querySelector('.container');
  const band = document.querySelector('.container-c');
  const capoImage = document.getElementById('capoImage');
  let builtFor = '';

  table.addEventListener('keydown', (event) => {
    const direction = ARROW_DIRECTIONS[event.key];
    if (!direction || !event.target.classList.contains('fret-button')) return;
    event.preventDefault();
    dispatch({ type: 'moveBoardFocus', direction });
  });

  function createPositionCell(string, fret) {
    const cell = document.createElement('td');
    cell.setAttribute('role', 'gridcell');
    cell.style.width = `${FRET_WIDTHS[fret]}px`;
    const button = document.createElement('button');
    button.className = 'fret-button';
    button.dataset.string = String(string);
    button.dataset.fret = String(fret);
    button.addEventListener('click', () => dispatch({ type: 'clickPosition', string, fret }));
    cell.appendChild(button);
    return cell;
  }

  // The grid is laid out anew only for another instrument or view. The
  // left-handed view mirrors the whole band's neck on screen, picture, grid
  // and marks alike, so each button stays over its place of the picture.
  function build(texts, instrument, stringCount, viewMode, leftHanded) {
    const layout = `${instrument}-${viewMode}`;
    container.className = `container ${layout}`;
    band.classList.toggle('gaucher', leftHanded);
    table.setAttribute('aria-label', texts.fretboardName(instrument));
    if (builtFor === layout) return;
    builtFor = layout;
    table.replaceChildren();
    for (const string of stringOrder(stringCount, viewMode)) {
      const row = table.insertRow();
      row.setAttribute('role', 'row');
      for (const fret of fretOrder(viewMode)) row.appendChild(createPositionCell(string, fret));
    }
  }

  // `marks` lists { string, fret, mark } (and `answers`, for the session's
  // picture); a position out of `playArea`, or under the capo, is shaded;
  // `boardFocus` is the one position the Tab key reaches, and the focus
  // follows it while it is on the grid. `table` gives each position's note
  // row, `sharpSpelling` the spelling of the note shown, and `series` whether
  // the marks are answers (a series) or a note's unisons (free exploration).
  function render(slice) {
    const { instrument, stringCount, capo, viewMode, leftHanded, marks, notation, playArea, boardFocus, sharpSpelling, series } =
      slice;
    const texts = textsOf(slice.language);
    const focusOnGrid = table.contains(document.activeElement);
    build(texts, instrument, stringCount, viewMode, leftHanded);
    showCapo(texts, capoImage, viewMode, capo);
    const markAt = new Map(marks.map((mark) => [positionKey(mark.string, mark.fret), mark]));
    const rowAt = new Map(slice.table.map((row) => [positionKey(row.string, row.fret), row]));
    const focusKey = positionKey(boardFocus.string, boardFocus.fret);
    for (const button of table.querySelectorAll('.fret-button')) {
      const string = Number(button.dataset.string);
      const fret = Number(button.dataset.fret);
      const key = positionKey(string, fret);
      const mark = markAt.get(key);
      const name = positionName(texts, { string, fret, row: rowAt.get(key), mark, notation, sharpSpelling, series });
      const inPlay = isInPlayArea(playArea, string, fret);
      showPosition(texts, button, { mark, name, notation, inPlay, underCapo: fret < capo });
      button.tabIndex = key === focusKey ? 0 : -1;
      if (key === focusKey && focusOnGrid && document.activeElement !== button) button.focus();
    }
  }

  return { render: whenSliceChanges(render) };
}
