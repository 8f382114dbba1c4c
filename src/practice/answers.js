// An answer to the open question, by position (a click, Enter on the neck, a
// note heard) or by name (a note key, a typed name): the drill judges it, the
// turn's first answer is recorded, and a right one ends the question and arms
// the next step.
import { findNoteRow } from '../music/noteRows.js';
import { isInPlayArea } from '../music/playArea.js';
import { playPitch } from './commands.js';
import { cancelCountdown } from './countdown.js';
import { drillOf, tonesOn } from './drills/registry.js';
import { noteTable } from './neck.js';
import { done } from './outcome.js';
import { RESULT_SOUNDS, armNextQuestion, gameSound } from './series.js';
import { recordTurnAnswer } from './sessionRecord.js';
import { questionOpen } from './shown.js';
import { endedTurn, withAnswer } from './turn.js';

const seriesDrillOf = (state) => /** @type {import('./contract.js').SeriesDrill} */ (drillOf(state));

// Whether the drill in use takes answers of this kind now.
export const takesAnswers = (state, kind) => questionOpen(state) && drillOf(state).takes === kind;

/**
 * `given`: { row } or { spelled }; `stamp`: the `at` and `time` of the intent
 * that gave it; `leading`: commands that go before the answer's own.
 */
export function answerQuestion(state, given, stamp, leading = []) {
  const drill = seriesDrillOf(state);
  const { asked } = state.turn;
  const result = drill.judge(asked, given);
  const recorded = recordTurnAnswer(state, drill, { result, points: drill.points[result], answered: given }, stamp);
  const answered = withAnswer(state.turn, { given, result, notation: state.notation, at: stamp.at });
  const turn = result === 'correct' ? endedTurn(answered, 'found') : answered;
  const commands = [
    ...leading,
    ...(tonesOn(state) ? [playPitch('answer', drill.answerTone(asked, given))] : []),
    gameSound(state, RESULT_SOUNDS[result]),
    ...(result === 'correct' ? [cancelCountdown(), armNextQuestion()] : []),
  ];
  return done({ ...recorded, turn }, ...commands);
}

// A position outside the play area is refused with a warning and no sound;
// the next answer inside it is still the turn's first.
export function answerPosition(state, { string, fret }, stamp) {
  if (!takesAnswers(state, 'positions')) return done(state);
  const row = findNoteRow(noteTable(state), string, fret);
  if (!row) return done(state);
  if (!isInPlayArea(state.playArea, string, fret)) {
    return done({ ...state, turn: withAnswer(state.turn, { given: { row }, result: 'outside', notation: state.notation, at: stamp.at }) });
  }
  return answerQuestion(state, { row }, stamp);
}
