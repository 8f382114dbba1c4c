// The ten score cells, cell n for turn n, drawn from the state: empty,
// pulsing with the open question's name, or coloured by the result of the
// turn's first answer.
import './scorePanel.css';
import './animations.css';
import { formatNoteName } from '../music/noteNames.js';
import { whenSliceChanges } from './whenSliceChanges.js';

const CELL_COUNT = 10;
const MASKED = '?';

export function createScoreTable(document) {
  const cells = Array.from({ length: CELL_COUNT }, (_, turn) => document.getElementById(`cell-${turn}`));

  function showCell(cell, content, cellState) {
    cell.innerHTML = content;
    cell.className = cellState ? `score-cell ${cellState}` : 'score-cell';
  }

  // `scoreData` holds each recorded turn's question, result and the spelling
  // its name is shown in; `openTurn` is the turn whose question waits for its
  // first answer (-1 for none), asked as `openRow` in `sharpSpelling`; the
  // cell of `maskedTurn` (-1 for none) shows "?" until its question ends.
  function render({ scoreData, openTurn, maskedTurn, openRow, sharpSpelling, notation }) {
    cells.forEach((cell, turn) => {
      const entry = scoreData[turn];
      const name = (row, spelling) => (turn === maskedTurn ? MASKED : formatNoteName(row, notation, spelling).full);
      if (entry) showCell(cell, name(entry.noteData, entry.sharpSpelling), entry.result);
      else if (turn === openTurn) showCell(cell, name(openRow, sharpSpelling), 'pulse-target');
      else showCell(cell, '', '');
    });
  }

  return { render: whenSliceChanges(render) };
}
