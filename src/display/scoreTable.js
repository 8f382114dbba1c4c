// The ten score cells, drawn from the state: the last ten turns of the
// series, in order, each empty, pulsing with the open question's name, or
// coloured by the result of the turn's first answer, with the time that
// answer took when the pointer rests on it.
import './scorePanel.css';
import './animations.css';
import { formatNoteName } from '../music/noteNames.js';
import { textsOf } from '../texts/catalog.js';
import { answerTimeTitle } from './answerText.js';
import { whenSliceChanges } from './whenSliceChanges.js';

const CELL_COUNT = 10;
const MASKED = '?';
// A countdown that ran out is scored as a wrong answer, and marked so.
const RESULT_CLASSES = Object.freeze({ correct: 'correct', partial: 'partial', wrong: 'wrong', timeout: 'wrong timeout' });

export function createScoreTable(document) {
  const cells = Array.from({ length: CELL_COUNT }, (_, index) => document.getElementById(`cell-${index}`));

  function showCell(cell, content, cellState, title = null) {
    cell.innerHTML = content;
    cell.className = cellState ? `score-cell ${cellState}` : 'score-cell';
    if (title) cell.setAttribute('title', title);
    else cell.removeAttribute('title');
  }

  // `scoreData` holds each recorded turn's question, result and the spelling
  // its name is shown in, and `answers` each turn's answer time; cell 0 shows
  // turn `firstTurn`. `openTurn` is the turn whose question waits for its
  // first answer (-1 for none), asked as `openRow` in `sharpSpelling`; the
  // cell of `maskedTurn` (-1 for none) shows "?" until its question ends.
  function render({ scoreData, firstTurn = 0, answers = [], openTurn, maskedTurn, openRow, sharpSpelling, notation, language }) {
    const texts = textsOf(language);
    cells.forEach((cell, index) => {
      const turn = firstTurn + index;
      const entry = scoreData[turn];
      const name = (row, spelling) => (turn === maskedTurn ? MASKED : formatNoteName(row, notation, spelling).full);
      if (entry) {
        const timed = answers[turn];
        showCell(cell, name(entry.noteData, entry.sharpSpelling), RESULT_CLASSES[entry.result], timed && answerTimeTitle(texts, timed));
      } else if (turn === openTurn) showCell(cell, name(openRow, sharpSpelling), 'pulse-target');
      else showCell(cell, '', '');
    });
  }

  return { render: whenSliceChanges(render) };
}
