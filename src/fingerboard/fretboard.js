// The fingerboard: its neck picture, the grid of position buttons over it,
// the marks on those buttons and the shading of positions out of play, all
// drawn from the state, mirrored for a left-handed player. A click on a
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
const gridName = (texts, instrument) => (instrument === 'basse' ? texts.bassFretboard : texts.guitarFretboard);

// One position: its mark; under the pointer, for a mark of the session's
// picture, how its answers went; its name for a screen reader, on its cell of
// the grid too; and its shading when out of play.
function showPosition(texts, button, { mark, name, notation, inPlay }) {
  for (const each of POSITION_MARKS) button.classList.toggle(each, each === mark?.mark);
  if (mark?.answers) button.setAttribute('title', positionAnswersTitle(texts, mark.answers, notation));
  else button.removeAttribute('title');
  button.setAttribute('aria-label', name);
  button.parentElement.setAttribute('aria-label', name);
  button.parentElement.classList.toggle('out-of-play', !inPlay);
}

// `dispatch` takes the intents; `document` is the page.
export function createFretboard(dispatch, document) {
  const table = document.getElementById('fretboard');
  const container = document.querySelector('.container');
  const band = document.querySelector('.container-c');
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
    table.setAttribute('aria-label', gridName(texts, instrument));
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
  // picture); a position out of `playArea` is shaded; `boardFocus` is the one
  // position the Tab key reaches, and the focus follows it while it is on
  // the grid. `table` gives each position's note row, `sharpSpelling` the
  // spelling of the note shown, and `series` whether the marks are answers
  // (a series) or a note's unisons (free exploration).
  function render(slice) {
    const { instrument, stringCount, viewMode, leftHanded, marks, notation, playArea, boardFocus, sharpSpelling, series } = slice;
    const texts = textsOf(slice.language);
    const focusOnGrid = table.contains(document.activeElement);
    build(texts, instrument, stringCount, viewMode, leftHanded);
    const markAt = new Map(marks.map((mark) => [positionKey(mark.string, mark.fret), mark]));
    const rowAt = new Map(slice.table.map((row) => [positionKey(row.string, row.fret), row]));
    const focusKey = positionKey(boardFocus.string, boardFocus.fret);
    for (const button of table.querySelectorAll('.fret-button')) {
      const string = Number(button.dataset.string);
      const fret = Number(button.dataset.fret);
      const key = positionKey(string, fret);
      const mark = markAt.get(key);
      const name = positionName(texts, { row: rowAt.get(key), mark, notation, sharpSpelling, series });
      showPosition(texts, button, { mark, name, notation, inPlay: isInPlayArea(playArea, string, fret) });
      button.tabIndex = key === focusKey ? 0 : -1;
      if (key === focusKey && focusOnGrid && document.activeElement !== button) button.focus();
    }
  }

  return { render: whenSliceChanges(render) };
}
