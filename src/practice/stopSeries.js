// Escape ends a series where it stands, in the drill "name the note" and in a
// series without end: an open question shows its name and no longer asks for
// it, and the end message counts the turns played. A score game of 10 or 20
// turns plays them all: there Escape does nothing.
import { cancelCountdown } from './countdown.js';
import { CLICK_PROMPT, endedQuestion } from './display.js';
import { cancelTypingPause } from './nameDrill.js';
import { done } from './outcome.js';
import { ENDLESS } from './rules/seriesOptions.js';
import { cancelScoreStep, endSeries, inSeriesMode } from './series.js';

const stoppable = (state) =>
  inSeriesMode(state) && !state.seriesOver && (state.gameMode === 'nommer' || state.seriesLength === ENDLESS);

export function stopSeries(state) {
  if (!stoppable(state)) return done(state);
  const stopped = state.questionOpen ? { ...endedQuestion(state), status: CLICK_PROMPT } : state;
  const ended = endSeries({ ...stopped, typedAnswer: '' });
  return done(ended.state, cancelScoreStep(), cancelTypingPause(), cancelCountdown(), ...ended.commands);
}
