// The score game: drawing each question, judging each answer, recording the
// first answer of a turn, moving on and ending the game. Each step takes the
// state and returns the next one with the commands it needs.
import { findNoteRow, noteTableFor } from '../music/noteRows.js';
import { isInPlayArea } from '../music/playArea.js';
import { cancel, deliver, playGameSound, playTone, alert } from './commands.js';
import { clearHighlights, questionHeader, statusNaming } from './display.js';
import { done } from './outcome.js';
import { pitchMarks } from './rules/freeModeMarks.js';
import {
  ANSWER_POINTS,
  TURNS_PER_GAME,
  classifyAnswer,
  nextQuestion,
  recordFirstAnswer,
} from './rules/gameRules.js';
import { seededRandom } from './rules/random.js';

// At most one score-game step waits at a time under this key.
export const SCORE_STEP = 'scoreStep';
const FIRST_QUESTION_DELAY_MS = 100;
const NEXT_QUESTION_DELAY_MS = 2000;
// With tones on, the answer tone sounds first and the game sound after it.
const GAME_SOUND_DELAY_AFTER_TONE_MS = 1000;
const NO_CANDIDATE_MESSAGE = 'Aucune note ne correspond à ces critères';
const RESULT_SOUNDS = Object.freeze({ correct: 'good.mp3', partial: 'octav.mp3', wrong: 'false.mp3' });
const END_OF_GAME_SOUND = 'coda.mp3';

export const cancelScoreStep = () => cancel(SCORE_STEP);
export const armFirstQuestion = () => deliver(SCORE_STEP, FIRST_QUESTION_DELAY_MS, { type: 'firstQuestionStep' });
const armNextQuestion = () => deliver(SCORE_STEP, NEXT_QUESTION_DELAY_MS, { type: 'nextQuestionStep' });

function gameSound(state, sound) {
  return playGameSound(sound, state.soundMode ? GAME_SOUND_DELAY_AFTER_TONE_MS : 0);
}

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
    header: questionHeader(note, state.soundMode),
    staff: { question: { row: note, sharpSpelling }, answer: null },
    status: { message: 'questionPrompt' },
    questionOpen: true,
  };
  return state.soundMode ? done(next, playTone('target', note)) : done(next);
}

export function firstQuestionStep(state) {
  return startGame(clearHighlights(state));
}

export function nextQuestionStep(state) {
  const currentTurn = state.currentTurn + 1;
  if (currentTurn >= TURNS_PER_GAME) {
    return done({ ...state, currentTurn, questionOpen: false }, gameSound(state, END_OF_GAME_SOUND));
  }
  return startGame({ ...state, currentTurn });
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
function judged(state, question, answer, result) {
  const scoreData = recordFirstAnswer(state.scoreData, state.currentTurn, {
    result,
    noteData: question,
    points: ANSWER_POINTS[result],
    sharpSpelling: state.sharpSpelling,
  });
  const marks = state.marks.filter(({ mark }) => mark === 'active');
  // The wrong note is named with the question's spelling choice, as every
  // answer is.
  const status = resultStatus(result, answer, state);
  const next = { ...state, scoreData, status, marks };
  if (result !== 'correct') {
    return showAnswer({ ...next, marks: [...marks, { string: answer.string, fret: answer.fret, mark: result }] }, answer, result);
  }
  // The board shows where else the question's pitch lies, and its other
  // octaves, inside the play area.
  const pitchMarked = pitchMarks(noteTableFor(state.instrument), state.playArea, question);
  return showAnswer({ ...next, questionOpen: false, marks: [...marks, ...pitchMarked] }, question, result);
}

export function checkAnswer(state, string, fret) {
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
    ...(result === 'correct' ? [armNextQuestion()] : []),
  ];
  return done(judged(state, state.currentNote, answer, result), ...commands);
}
