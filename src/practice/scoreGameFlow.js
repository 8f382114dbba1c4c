// The score game's part of the controller: drawing each question, judging
// each answer, recording the first answer of a turn, moving on and ending the
// game. It keeps the practice state and tells the views and effects it is
// handed what to show and sound.
import { findNoteRow, noteTableFor } from '../music/noteRows.js';
import { pitchMarks } from './rules/freeModeMarks.js';
import {
  TURNS_PER_GAME,
  classifyAnswer,
  endGameMessageHtml,
  isInPlayArea,
  moveToNextTurn,
  nextQuestion,
  recordFirstAnswer,
} from './rules/gameRules.js';
import { state } from './state.js';

const NEXT_QUESTION_DELAY_MS = 2000;
const NO_CANDIDATE_MESSAGE = 'Aucune note ne correspond à ces critères';
const RESULT_SOUNDS = Object.freeze({
  correct: 'good.mp3',
  partial: 'octav.mp3',
  wrong: 'false.mp3',
});
const END_OF_GAME_SOUND = 'coda.mp3';
// A new answer replaces the marks of the previous wrong or partial one; the
// marks of a right answer only come when the question ends.
const MISS_MARKS = Object.freeze(['wrong', 'partial']);

// `shared` gives the controller's pieces the score game uses:
//   views, effects          what shows and what sounds
//   nameOf(row)             the row's display name in the notation and spelling now
//   displayHeaderNote(row, modeWord, withSound)   the row named in a header cell
//   clearHighlights()       marks, staff, header, prompt; gameActive false
//   armPendingStep(delayMs, step)
// `random` is a uniform source on [0, 1).
export function createScoreGame(
  { views, effects, nameOf, displayHeaderNote, clearHighlights, armPendingStep },
  random,
) {
  function showQuestion(row, turn) {
    views.scoreTable.setScoreCell(turn, nameOf(row), 'pulse-target');
    displayHeaderNote(row, 'target-question', state.soundMode);
    views.staff.displayNoteOnStaff(row, state.sharpSpelling, state.instrument);
  }

  function showAnswer(row, result) {
    displayHeaderNote(row, `answer-${result}`);
    state.currentAnswerNote = row;
    views.staff.displayAnswerNoteOnStaff(row, state.sharpSpelling, result, state.instrument);
  }

  // The wrong note is named with the question's spelling choice, as every
  // answer is.
  function showAnswerStatus(result, answerRow) {
    if (result === 'correct') views.status.showCorrectAnswer();
    else if (result === 'partial') views.status.showWrongOctave();
    else views.status.showWrongNote(nameOf(answerRow));
  }

  function startGame() {
    if (state.gameActive) return;
    clearHighlights();
    const question = nextQuestion(
      noteTableFor(state.instrument),
      state.playArea,
      state.accidentals,
      state.lastDrawnNote,
      random,
    );
    if (!question) {
      // Stalled: nothing is shown and answers stay ignored until a mode press.
      views.alert(NO_CANDIDATE_MESSAGE);
      return;
    }
    state.currentNote = question.note;
    state.lastDrawnNote = question.note;
    state.sharpSpelling = question.sharpSide;
    showQuestion(question.note, state.currentTurn);
    if (state.soundMode) effects.playTargetNote(question.note.pitchName);
    views.status.showQuestionPrompt();
    state.gameActive = true;
  }

  function recordAnswer(result, noteName, noteData) {
    if (!recordFirstAnswer(state, result, noteName, noteData)) return;
    views.scoreTable.setScoreCell(state.currentTurn, noteName, result);
  }

  function advanceTurn() {
    if (!moveToNextTurn(state)) return;
    state.gameActive = false;
    views.endMessage.showEndGameMessage(endGameMessageHtml(state.totalPoints));
    effects.playGameSound(END_OF_GAME_SOUND);
  }

  function nextQuestionStep() {
    advanceTurn();
    if (state.currentTurn < TURNS_PER_GAME) startGame();
  }

  function checkAnswer(string, fret) {
    if (!state.gameActive) return;
    const area = state.playArea;
    if (!isInPlayArea(area, string, fret)) {
      views.status.showOutsidePlayArea();
      return;
    }
    const table = noteTableFor(state.instrument);
    const answer = findNoteRow(table, string, fret);
    if (!answer) return;
    if (state.soundMode) effects.playAnswerNote(answer.pitchName);
    views.board.removePositionMarks(MISS_MARKS);
    const question = state.currentNote;
    const result = classifyAnswer(question, answer);
    showAnswerStatus(result, answer);
    effects.playGameSound(RESULT_SOUNDS[result]);
    recordAnswer(result, nameOf(question), question);
    if (result === 'correct') {
      state.gameActive = false;
      showAnswer(question, result);
      // The board shows where else the question's pitch lies, and its other
      // octaves, inside the play area.
      views.board.markPositions(pitchMarks(table, area, question));
      armPendingStep(NEXT_QUESTION_DELAY_MS, nextQuestionStep);
    } else {
      views.board.markPosition(string, fret, result);
      showAnswer(answer, result);
    }
  }

  return { startGame, checkAnswer };
}
