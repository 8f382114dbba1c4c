// The fingerboard: its neck picture, the grid of position buttons over it,
// the marks on those buttons and the shading of positions out of play, all
// drawn from the state. A click on a position is reported as an intent.
import './fretboard.css';
import { isInPlayArea } from '../music/playArea.js';
import { FRET_WIDTHS } from './fretWidths.js';
import { fretOrder, stringOrder } from '../music/fingerboardGrid.js';
import { whenSliceChanges } from '../display/whenSliceChanges.js';

const POSITION_MARKS = Object.freeze(['active', 'partial', 'wrong']);

const positionKey = (string, fret) => `${string}/${fret}`;

// `dispatch` takes the intents; `document` is the page.
export function createFretboard(dispatch, document) {
  const table = document.getElementById('fretboard');
  const container = document.querySelector('.container');
  let builtFor = '';

  function createPositionCell(string, fret) {
    const cell = document.createElement('td');
    cell.style.width = `${FRET_WIDTHS[fret]}px`;
    const button = document.createElement('button');
    button.className = 'fret-button';
    button.dataset.string = String(string);
    button.dataset.fret = String(fret);
    button.addEventListener('click', () => dispatch({ type: 'clickPosition', string, fret }));
    cell.appendChild(button);
    return cell;
  }

  // The grid is laid out anew only for another instrument or view.
  function build(instrument, viewMode) {
    const layout = `${instrument}-${viewMode}`;
    container.className = `container ${layout}`;
    if (builtFor === layout) return;
    builtFor = layout;
    table.replaceChildren();
    for (const string of stringOrder(instrument, viewMode)) {
      const row = table.insertRow();
      for (const fret of fretOrder(viewMode)) row.appendChild(createPositionCell(string, fret));
    }
  }

  // `marks` lists { string, fret, mark }; a position out of `playArea` is shaded.
  function render({ instrument, viewMode, marks, playArea }) {
    build(instrument, viewMode);
    const markAt = new Map(marks.map(({ string, fret, mark }) => [positionKey(string, fret), mark]));
    for (const button of table.querySelectorAll('.fret-button')) {
      const string = Number(button.dataset.string);
      const fret = Number(button.dataset.fret);
      const mark = markAt.get(positionKey(string, fret));
      for (const each of POSITION_MARKS) button.classList.toggle(each, each === mark);
      button.parentElement.classList.toggle('out-of-play', !isInPlayArea(playArea, string, fret));
    }
  }

  return { render: whenSliceChanges(render) };
}
