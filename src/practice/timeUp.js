// A question's countdown ran out. The question ends with its answer shown (its
// name in the answer cell, its note on the staff, its pitch marked on the neck
// as after a right answer); the turn's first answer, unless one came before,
// is 'timeout' for 0 points; and the series goes on as after a right answer.
import { noteTableFor } from '../music/noteRows.js';
import { endedQuestion } from './display.js';
import { cancelTypingPause } from './nameDrill.js';
import { done } from './outcome.js';
import { pitchMarks } from './rules/freeModeMarks.js';
import { RESULT_SOUNDS, armNextQuestion, gameSound, inSeriesMode } from './series.js';
import { recordTurnAnswer } from './sessionRecord.js';

// `stamp`: the intent's `at` and `time`, the moment the time ran out.
export function countdownEnded(state, stamp) {
  if (!inSeriesMode(state) || !state.questionOpen) return done(state);
  const question = state.currentNote;
  const recorded = recordTurnAnswer(state, { result: 'timeout', points: 0, answered: null }, stamp);
  const ended = endedQuestion({ ...recorded, typedAnswer: '' });
  const header =
    ended.header.kind === 'pair' ? { ...ended.header, answer: { row: question, result: 'timeout' } } : ended.header;
  const shown = {
    ...ended,
    header,
    staff: { ...ended.staff, answer: null },
    marks: pitchMarks(noteTableFor(state.instrument), state.playArea, question),
    status: { message: 'timeUp' },
  };
  return done(shown, cancelTypingPause(), gameSound(state, RESULT_SOUNDS.wrong), armNextQuestion());
}
