// The two delayed steps of a series: the first question, 100 ms after the
// mode press, and the next one, 2000 ms after a right answer. Each mode asks
// its own kind of question.
import { clearHighlights } from './display.js';
import { askName } from './nameDrill.js';
import { TURNS_PER_GAME } from './rules/gameRules.js';
import { startGame } from './scoreGame.js';
import { endSeries } from './series.js';

const ask = (state) => (state.gameMode === 'nommer' ? askName(state) : startGame(state));

export function firstQuestionStep(state) {
  return ask(clearHighlights(state));
}

export function nextQuestionStep(state) {
  const currentTurn = state.currentTurn + 1;
  if (currentTurn >= TURNS_PER_GAME) return endSeries(state);
  return ask({ ...state, currentTurn });
}
