// The ten score cells, cell n for turn n: empty, pulsing with the open
// question's name, or coloured by the result of the turn's first answer.
import './scorePanel.css';
import './animations.css';

const scoreCells = () => document.querySelectorAll('#scoreTableElement .score-cell');
const scoreCell = (turn) => document.getElementById(`cell-${turn}`);

// `cellState` is '' (empty or after a reset), 'pulse-target' (question open,
// no answer yet), or the result 'correct', 'partial' or 'wrong'.
export function setScoreCell(turn, content, cellState) {
  const cell = scoreCell(turn);
  cell.innerHTML = content;
  cell.className = cellState ? `score-cell ${cellState}` : 'score-cell';
}

export function clearScoreCells() {
  for (const cell of scoreCells()) {
    cell.innerHTML = '';
    cell.className = 'score-cell';
  }
}

// Renames a recorded cell; its colour stays.
export function renameScoreCell(turn, name) {
  scoreCell(turn).innerHTML = name;
}

// Renames the turn's cell only while it pulses with the open question.
export function renameOpenScoreCell(turn, name) {
  const cell = scoreCell(turn);
  if (cell.classList.contains('pulse-target')) cell.innerHTML = name;
}
