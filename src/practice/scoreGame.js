// The score game: drawing each question, judging each answer, recording the
// first answer of a turn. Each step takes the state and returns the next one
// with the commands it needs.
import { findNoteRow, noteTableFor } from '../music/noteRows.js';
import { isInPlayArea } from '../music/playArea.js';
import { alert, playTone } from './commands.js';
import { cancelCountdown } from './countdown.js';
import { clearHighlights, questionHeader, revealedQuestion, statusNaming } from './display.js';
import { done } from './outcome.js';
import { pitchMarks } from './rules/freeModeMarks.js';
import { ANSWER_POINTS, classifyAnswer, nextQuestion } from './rules/gameRules.js';
import { seededRandom } from './rules/random.js';
import { NO_CANDIDATE_MESSAGE, RESULT_SOUNDS, armNextQuestion, gameSound } from './series.js';
import { drawWeights, recordTurnAnswer } from './sessionRecord.js';

export function startGame(state) {
  if (state.questionOpen) return done(state);
  const cleared = clearHighlights(state);
  const random = seededRandom(state.randomSeed);
  const question = nextQuestion(
    noteTableFor(state.instrument),
    state.playArea,
    state.accidentals,
    state.lastDrawnNote,
    random,
    drawWeights(state),
  );
  const drawn = { ...cleared, randomSeed: random.seed() };
  // Stalled: nothing is shown and answers stay ignored until a mode press.
  if (!question) return done(drawn, alert(NO_CANDIDATE_MESSAGE));
  const { note, sharpSpelling } = question;
  const next = {
    ...drawn,
    currentNote: note,
    lastDrawnNote: note,
    sharpSpelling,
    header: questionHeader(note, state.soundMode, state.staffAlone),
    staff: { question: { row: note, sharpSpelling }, answer: null },
    status: { message: 'questionPrompt' },
    questionOpen: true,
  };
  return state.soundMode ? done(next, playTone('target', note)) : done(next);
}

// The answer shows in the header's answer cell and on the staff, in the
// question's spelling.
function showAnswer(state, row, result) {
  const header = state.header.kind === 'pair' ? { ...state.header, answer: { row, result } } : state.header;
  return { ...state, header, staff: { ...state.staff, answer: { row, sharpSpelling: state.sharpSpelling, result } } };
}

function resultStatus(result, answer, state) {
  if (result === 'correct') return { message: 'correct' };
  if (result === 'partial') return { message: 'wrongOctave' };
  return statusNaming('wrongNote', answer, state);
}

// A new answer replaces the marks of the previous wrong or partial one; the
// marks of a right answer only come when the question ends.
function judged(state, question, answer, result, stamp) {
  const recorded = recordTurnAnswer(state, { result, points: ANSWER_POINTS[result], answered: { row: answer } }, stamp);
  const marks = state.marks.filter(({ mark }) => mark === 'active');
  // The wrong note is named with the question's spelling choice, as every
  // answer is.
  const status = resultStatus(result, answer, state);
  const next = { ...recorded, status, marks };
  if (result !== 'correct') {
    return showAnswer({ ...next, marks: [...marks, { string: answer.string, fret: answer.fret, mark: result }] }, answer, result);
  }
  // The board shows where else the question's pitch lies, and its other
  // octaves, inside the play area.
  const pitchMarked = pitchMarks(noteTableFor(state.instrument), state.playArea, question);
  return showAnswer(revealedQuestion({ ...next, questionOpen: false, marks: [...marks, ...pitchMarked] }), question, result);
}

// `stamp`: the `at` and `time` of the intent that answered.
export function checkAnswer(state, string, fret, stamp) {
  if (!state.questionOpen) return done(state);
  if (!isInPlayArea(state.playArea, string, fret)) {
    return done({ ...state, status: { message: 'outsidePlayArea' } });
  }
  const answer = findNoteRow(noteTableFor(state.instrument), string, fret);
  if (!answer) return done(state);
  const result = classifyAnswer(state.currentNote, answer);
  const commands = [
    ...(state.soundMode ? [playTone('answer', answer)] : []),
    gameSound(state, RESULT_SOUNDS[result]),
    ...(result === 'correct' ? [cancelCountdown(), armNextQuestion()] : []),
  ];
  return done(judged(state, state.currentNote, answer, result, stamp), ...commands);
}
