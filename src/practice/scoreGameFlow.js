// The course of a score game: drawing each question, judging each answer,
// recording the first answer of a turn, moving on and ending the game. The
// flow decides and keeps the practice state; the `page` it is given reads the
// controls and shows things, so the same flow runs in the window and, with a
// stand-in page and a fake clock, in tests.
import { findNoteRow, noteTableFor } from '../music/noteRows.js';
import { COL_NOTE_SYNTH } from '../music/noteTables.js';
import { pitchMarks } from './freeModeMarks.js';
import {
  TURNS_PER_GAME,
  classifyAnswer,
  endGameMessageHtml,
  isInPlayArea,
  moveToNextTurn,
  nextQuestion,
  recordFirstAnswer,
} from './gameRules.js';
import { armPendingStep } from './pendingStep.js';
import { state } from './state.js';

const NEXT_QUESTION_DELAY_MS = 2000;
const RESULT_SOUNDS = Object.freeze({
  correct: 'good.mp3',
  partial: 'octav.mp3',
  wrong: 'false.mp3',
});
const END_OF_GAME_SOUND = 'coda.mp3';

// `page` provides:
//   readPlayArea(), readAccidentalSwitches()            the settings on their controls
//   clearHighlights()                                   marks, staff, header, prompt; gameActive false
//   alertNoCandidate()                                  the modal message box
//   showQuestion(row, turn), showQuestionPrompt()       score cell, header, staff; status line
//   showOutsidePlayArea(), showAnswerStatus(result, answerRow)
//   showAnswer(row, result)                             header answer cell and staff
//   displayName(row)                                    the row's name as shown now
//   showRecordedCell(turn, noteName, result), showEndMessage(markup)
//   removeMissMarks(), markPosition(string, fret, mark), markPositions(markOf)
//   playTargetNote(pitchName), playAnswerNote(pitchName), playGameSound(soundFile)
// `random` is a uniform source on [0, 1).
export function createScoreGame(page, random = Math.random) {
  function startGame() {
    if (state.gameActive) return;
    page.clearHighlights();
    const question = nextQuestion(
      noteTableFor(state.instrument),
      page.readPlayArea(),
      page.readAccidentalSwitches(),
      state.lastDrawnNote,
      random,
    );
    if (!question) {
      // Stalled: nothing is shown and answers stay ignored until a mode press.
      page.alertNoCandidate();
      return;
    }
    state.currentNote = question.note;
    state.lastDrawnNote = question.note;
    state.currentNotationChoice = question.sharpSide;
    page.showQuestion(question.note, state.currentTurn);
    if (state.soundMode) page.playTargetNote(question.note[COL_NOTE_SYNTH]);
    page.showQuestionPrompt();
    state.gameActive = true;
  }

  function recordAnswer(result, noteName, noteData) {
    if (!recordFirstAnswer(state, result, noteName, noteData)) return;
    page.showRecordedCell(state.currentTurn, noteName, result);
  }

  function advanceTurn() {
    if (!moveToNextTurn(state)) return;
    state.gameActive = false;
    page.showEndMessage(endGameMessageHtml(state.totalPoints));
    page.playGameSound(END_OF_GAME_SOUND);
  }

  function nextQuestionStep() {
    advanceTurn();
    if (state.currentTurn < TURNS_PER_GAME) startGame();
  }

  // After a right answer the board shows where else the question's pitch lies,
  // and its other octaves, inside the play area.
  function markQuestionPitch(table, area) {
    page.markPositions(pitchMarks(table, area, state.currentNote));
  }

  function checkAnswer(string, fret) {
    if (!state.gameActive) return;
    const area = page.readPlayArea();
    if (!isInPlayArea(area, string, fret)) {
      page.showOutsidePlayArea();
      return;
    }
    const table = noteTableFor(state.instrument);
    const answer = findNoteRow(table, string, fret);
    if (!answer) return;
    if (state.soundMode) page.playAnswerNote(answer[COL_NOTE_SYNTH]);
    page.removeMissMarks();
    const question = state.currentNote;
    const result = classifyAnswer(question, answer);
    page.showAnswerStatus(result, answer);
    page.playGameSound(RESULT_SOUNDS[result]);
    recordAnswer(result, page.displayName(question), question);
    if (result === 'correct') {
      state.gameActive = false;
      page.showAnswer(question, result);
      markQuestionPitch(table, area);
      armPendingStep(NEXT_QUESTION_DELAY_MS, nextQuestionStep);
    } else {
      page.markPosition(string, fret, result);
      page.showAnswer(answer, result);
    }
  }

  return { startGame, checkAnswer };
}
