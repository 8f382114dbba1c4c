// A stand-in for the window around the score game flow: it keeps what the page
// would show (score cells, header question, status, marks) as plain data and
// logs messages and sounds in order. `pressMode` does to the game what the
// Libre and Score buttons do.
import { noteTableFor } from '../../../src/music/noteRows.js';
import { COL_CASE, COL_CORDE, COL_NOTE_SYNTH } from '../../../src/music/noteTables.js';
import { TURNS_PER_GAME, clearScoreRecord } from '../../../src/practice/gameRules.js';
import { armPendingStep, cancelPendingStep } from '../../../src/practice/pendingStep.js';
import { state } from '../../../src/practice/state.js';

export const FIRST_QUESTION_DELAY_MS = 100;
const MISS_MARKS = ['wrong', 'partial'];

const pitchOf = (row) => row[COL_NOTE_SYNTH];
const letters = (pitchName) => pitchName.replace(/[0-9]/g, '');
const emptyCells = () => Array.from({ length: TURNS_PER_GAME }, () => ({ content: '', state: '' }));

// The kind of answer a row is to a question, worked out from the pitch names.
export function answerKind(question, row) {
  if (pitchOf(row) === pitchOf(question)) return 'correct';
  return letters(pitchOf(row)) === letters(pitchOf(question)) ? 'partial' : 'wrong';
}

export function createStandInPage({ playArea, switches }) {
  const page = {
    playArea: { ...playArea },
    switches: { ...switches },
    cells: emptyCells(),
    question: null, // the row the header and staff show as the question
    answer: null, // { pitch, result } of the answer shown
    status: '',
    marks: new Map(), // "string/fret" -> mark
    endMessage: null,
    alerts: 0,
    // Status messages, sounds and tones in the order they came.
    log: [],

    readPlayArea: () => ({ ...page.playArea }),
    readAccidentalSwitches: () => ({ ...page.switches }),
    clearHighlights() {
      page.marks.clear();
      page.question = null;
      page.answer = null;
      page.status = 'prompt';
      state.gameActive = false;
    },
    alertNoCandidate() {
      page.alerts += 1;
    },
    showQuestion(row, turn) {
      page.cells[turn] = { content: pitchOf(row), state: 'pulse-target' };
      page.question = row;
      page.answer = null;
    },
    showQuestionPrompt() {
      page.status = 'question';
    },
    showOutsidePlayArea() {
      page.status = 'outside';
      page.log.push('status outside');
    },
    showAnswerStatus(result, answerRow) {
      page.status = result === 'wrong' ? `wrong ${pitchOf(answerRow)}` : result;
      page.log.push(`status ${page.status}`);
    },
    showAnswer(row, result) {
      page.answer = { pitch: pitchOf(row), result };
    },
    displayName: pitchOf,
    showRecordedCell(turn, noteName, result) {
      page.cells[turn] = { content: noteName, state: result };
    },
    showEndMessage(markup) {
      page.endMessage = markup;
    },
    removeMissMarks() {
      for (const [position, mark] of page.marks) {
        if (MISS_MARKS.includes(mark)) page.marks.delete(position);
      }
    },
    markPosition(string, fret, mark) {
      page.marks.set(`${string}/${fret}`, mark);
    },
    markPositions(markOf) {
      for (const row of noteTableFor(state.instrument)) {
        const mark = markOf(row[COL_CORDE], row[COL_CASE]);
        if (mark) page.markPosition(row[COL_CORDE], row[COL_CASE], mark);
      }
    },
    playTargetNote(pitchName) {
      page.log.push(`question tone ${pitchName}`);
    },
    playAnswerNote(pitchName) {
      page.log.push(`answer tone ${pitchName}`);
    },
    playGameSound(soundFile) {
      page.log.push(`sound ${soundFile}`);
    },

    resetScore() {
      clearScoreRecord(state);
      page.cells = emptyCells();
    },
  };
  return page;
}

function armFirstQuestion(page, game) {
  armPendingStep(FIRST_QUESTION_DELAY_MS, () => {
    page.clearHighlights();
    game.startGame();
  });
}

export function pressMode(page, game, mode) {
  cancelPendingStep();
  if (state.gameMode === 'score' && mode === 'score' && state.gameActive) {
    page.resetScore();
    page.clearHighlights();
    armFirstQuestion(page, game);
    return;
  }
  state.gameMode = mode;
  page.endMessage = null;
  page.resetScore();
  if (mode === 'libre') {
    page.clearHighlights();
    state.currentNote = null;
    state.gameActive = false;
  } else {
    armFirstQuestion(page, game);
  }
}
