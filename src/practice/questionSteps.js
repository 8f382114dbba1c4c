// The two delayed steps of a series: the first question, 100 ms after the
// mode press, and the next one, 2000 ms after a right answer (or a countdown
// that ran out). Each mode asks its own kind of question; the question's time
// starts with the step that shows it, and so does its countdown. A question
// needs the neck, so it closes the session's picture.
import { armCountdown } from './countdown.js';
import { clearHighlights } from './display.js';
import { askName } from './nameDrill.js';
import { isLastTurn } from './rules/seriesOptions.js';
import { startGame } from './scoreGame.js';
import { endSeries } from './series.js';

function ask(state, { at }) {
  const asked = state.gameMode === 'nommer' ? askName(state) : startGame(state);
  if (state.questionOpen || !asked.state.questionOpen) return asked;
  const shown = { ...asked.state, questionShownAt: at, bilanOpen: false };
  return { state: shown, commands: [...asked.commands, ...armCountdown(state)] };
}

export function firstQuestionStep(state, intent) {
  return ask(clearHighlights(state), intent);
}

export function nextQuestionStep(state, intent) {
  if (isLastTurn(state.currentTurn, state.seriesLength)) return endSeries(state);
  return ask({ ...state, currentTurn: state.currentTurn + 1 }, intent);
}
