// A question's countdown ran out. The question ends with its answer shown
// (its name in the answer cell, its note on the staff, its pitch marked on the
// neck as after a right answer); the turn's first answer, unless one came
// before, is 'timeout' for 0 points; and the series goes on as after a right
// answer.
import { drillOf } from './drills/registry.js';
import { done } from './outcome.js';
import { RESULT_SOUNDS, armNextQuestion, gameSound } from './series.js';
import { recordTurnAnswer } from './sessionRecord.js';
import { questionOpen } from './shown.js';
import { endedTurn } from './turn.js';
import { cancelTypingPause } from './typing.js';

// `stamp`: the intent's `at` and `time`, the moment the time ran out.
export function countdownEnded(state, stamp) {
  if (!questionOpen(state)) return done(state);
  const drill = /** @type {import('./contract.js').SeriesDrill} */ (drillOf(state));
  const recorded = recordTurnAnswer(state, drill, { result: 'timeout', points: 0, answered: null }, stamp);
  const shown = { ...recorded, turn: endedTurn(state.turn, 'timeUp') };
  return done(shown, cancelTypingPause(), gameSound(state, RESULT_SOUNDS.wrong), armNextQuestion());
}
