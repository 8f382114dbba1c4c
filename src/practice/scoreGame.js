// The score game in the window: the flow of scoreGameFlow.js, shown through
// the header, staff, status line, score table, fingerboard marks and sounds.
import { playGameSound } from '../audio/gameSounds.js';
import { playAnswerNote, playTargetNote } from '../audio/tones.js';
import { displayNameOf } from '../display/displayName.js';
import { showEndGameMessage } from '../display/endMessage.js';
import { displayHeaderNote } from '../display/header.js';
import { setScoreCell } from '../display/scoreTable.js';
import { displayAnswerNoteOnStaff, displayNoteOnStaff } from '../display/staff.js';
import {
  showCorrectAnswer,
  showOutsidePlayArea,
  showQuestionPrompt,
  showWrongNote,
  showWrongOctave,
} from '../display/statusLine.js';
import {
  clearHighlights,
  fretButtonAt,
  markPositions,
  removePositionMarks,
} from '../fingerboard/fretboard.js';
import { readPlayArea } from '../fingerboard/playArea.js';
import { readAccidentalSwitches } from './accidentalSwitches.js';
import { createScoreGame } from './scoreGameFlow.js';
import { state } from './state.js';

const NO_CANDIDATE_MESSAGE = 'Aucune note ne correspond à ces critères';
// A new answer replaces the marks of the previous wrong or partial one; the
// marks of a right answer only come when the question ends.
const MISS_MARKS = Object.freeze(['wrong', 'partial']);

function markPosition(string, fret, mark) {
  fretButtonAt(string, fret)?.classList.add(mark);
}

// The wrong note is named with the question's spelling choice, as every
// answer is.
function showAnswerStatus(result, answerRow) {
  if (result === 'correct') showCorrectAnswer();
  else if (result === 'partial') showWrongOctave();
  else showWrongNote(displayNameOf(answerRow));
}

const SCORE_GAME_PAGE = Object.freeze({
  readPlayArea,
  readAccidentalSwitches,
  clearHighlights,
  alertNoCandidate: () => window.alert(NO_CANDIDATE_MESSAGE),
  showQuestion(row, turn) {
    setScoreCell(turn, displayNameOf(row), 'pulse-target');
    displayHeaderNote(row, 'target-question', state.soundMode);
    displayNoteOnStaff(row, state.currentNotationChoice);
  },
  showQuestionPrompt,
  showOutsidePlayArea,
  showAnswerStatus,
  showAnswer(row, result) {
    displayHeaderNote(row, `answer-${result}`);
    displayAnswerNoteOnStaff(row, state.currentNotationChoice, result);
  },
  displayName: displayNameOf,
  showRecordedCell: setScoreCell,
  showEndMessage: showEndGameMessage,
  removeMissMarks: () => removePositionMarks(MISS_MARKS),
  markPosition,
  markPositions,
  playTargetNote,
  playAnswerNote,
  playGameSound,
});

export const { startGame, checkAnswer } = createScoreGame(SCORE_GAME_PAGE);
