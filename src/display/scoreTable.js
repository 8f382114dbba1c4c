// The ten score cells, cell n for turn n, drawn from the state: empty,
// pulsing with the open question's name, or coloured by the result of the
// turn's first answer.
import './scorePanel.css';
import './animations.css';
import { formatNoteName } from '../music/noteNames.js';
import { whenSliceChanges } from './whenSliceChanges.js';

const CELL_COUNT = 10;

export function createScoreTable(document) {
  const cells = Array.from({ length: CELL_COUNT }, (_, turn) => document.getElementById(`cell-${turn}`));

  function showCell(cell, content, cellState) {
    cell.innerHTML = content;
    cell.className = cellState ? `score-cell ${cellState}` : 'score-cell';
  }

  // `scoreData` holds each recorded turn's question, result and the spelling
  // its name is shown in; `openTurn` is the turn whose question waits for its
  // first answer (-1 for none), asked as `openRow` in `sharpSpelling`.
  function render({ scoreData, openTurn, openRow, sharpSpelling, notation }) {
    cells.forEach((cell, turn) => {
      const entry = scoreData[turn];
      if (entry) showCell(cell, formatNoteName(entry.noteData, notation, entry.sharpSpelling).full, entry.result);
      else if (turn === openTurn) showCell(cell, formatNoteName(openRow, notation, sharpSpelling).full, 'pulse-target');
      else showCell(cell, '', '');
    });
  }

  return { render: whenSliceChanges(render) };
}
