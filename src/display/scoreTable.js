// The ten score cells, cell n for turn n: empty, pulsing with the open
// question's name, or coloured by the result of the turn's first answer.
import './scorePanel.css';
import './animations.css';
import { TURNS_PER_GAME } from '../practice/gameRules.js';

export function scoreCell(turn) {
  return document.getElementById(`cell-${turn}`);
}

// `cellState` is '' (empty or after a reset), 'pulse-target' (question open,
// no answer yet), or the result 'correct', 'partial' or 'wrong'.
export function setScoreCell(turn, content, cellState) {
  const cell = scoreCell(turn);
  cell.innerHTML = content;
  cell.className = cellState ? `score-cell ${cellState}` : 'score-cell';
}

export function clearScoreCells() {
  for (let turn = 0; turn < TURNS_PER_GAME; turn++) setScoreCell(turn, '', '');
}
