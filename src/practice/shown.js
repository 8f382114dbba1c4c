// What the page shows, computed from what happened: the header cells, the
// staff, the status line, the marks on the neck and the series' score, from
// the turn of a series or the note free exploration shows. Each is kept while
// what it is computed from stays the same, so the views can tell by identity
// that nothing changed.
import { DRILLS, drillOf } from './drills/registry.js';
import { keptWhileSame } from './keptWhileSame.js';
import { noteTable } from './neck.js';
import { pitchMarks } from './rules/freeModeMarks.js';
import { isOpen, latestAnswer, latestJudged } from './turn.js';

const PLACEHOLDER = Object.freeze({ kind: 'placeholder' });
const HIDDEN = Object.freeze({ kind: 'hidden' });
const NOTHING_ON_STAFF = Object.freeze({ question: null, answer: null });
const NO_MARKS = Object.freeze([]);
const CLICK_PROMPT = Object.freeze({ message: 'clickPrompt' });
const RESULT_MESSAGES = Object.freeze({ correct: 'correct', partial: 'wrongOctave', outside: 'outsidePlayArea' });

// A question of the drill in use waits for its answer.
export const questionOpen = (state) => isOpen(state.turn) && state.turn.drill === state.gameMode;

// The question's note, or the note free exploration shows; null for none.
export function currentNote(state) {
  if (state.turn) return state.turn.asked.row;
  return state.explored ? state.explored.row : null;
}

// The spelling answers are named in (the question's, or for an interval the
// note sought's), or that of the note free exploration shows: true for the
// sharp side.
export function sharpSpelling(state) {
  if (state.turn) return DRILLS[state.turn.drill].answerSpelling(state.turn.asked);
  return state.explored ? state.explored.sharpSpelling : null;
}

// The answer the header's answer cell shows: the latest judged one, unless
// the question was shown again since; or the question itself, out of time.
function answerCell(drill, turn) {
  if (turn.ended === 'timeUp') return { row: drill.sought(turn.asked), result: 'timeout' };
  const latest = latestJudged(turn);
  if (!latest || turn.answers.lastIndexOf(latest) < turn.shownFrom) return null;
  const { given, result } = latest;
  if (given.spelled) return { spelled: given.spelled, result };
  return { row: result === 'correct' ? drill.sought(turn.asked) : given.row, result };
}

const header = keptWhileSame((gameMode, turn, explored, staffAlone) => {
  if (turn) {
    const drill = DRILLS[turn.drill];
    const masked = isOpen(turn) && drill.hidesSought({ staffAlone });
    const question = { row: turn.asked.row, replay: turn.replay, masked };
    if (turn.asked.interval) Object.assign(question, { interval: turn.asked.interval, sharpSpelling: turn.asked.sharpSpelling });
    return { kind: 'pair', question, answer: answerCell(drill, turn) };
  }
  if (explored) return { kind: 'note', row: explored.row, replay: explored.replay };
  return DRILLS[gameMode].series ? HIDDEN : PLACEHOLDER;
});

// The question on the staff, unless the drill hides it until it ends, and
// over it the latest position answered, in the question's spelling; a
// question out of time shows alone.
const staff = keptWhileSame((turn, explored) => {
  if (!turn) return explored ? { question: { row: explored.row, sharpSpelling: explored.sharpSpelling }, answer: null } : NOTHING_ON_STAFF;
  const drill = DRILLS[turn.drill];
  const question = drill.hidesStaff && isOpen(turn) ? null : { row: turn.asked.row, sharpSpelling: turn.asked.sharpSpelling };
  const latest = latestJudged(turn);
  const answer =
    turn.ended === 'timeUp' || !latest?.given.row
      ? null
      : {
          row: latest.result === 'correct' ? drill.sought(turn.asked) : latest.given.row,
          sharpSpelling: drill.answerSpelling(turn.asked),
          result: latest.result,
        };
  if (!question && !answer) return NOTHING_ON_STAFF;
  // An interval's two notes stand side by side.
  return turn.asked.interval ? { question, answer, sideBySide: true } : { question, answer };
});

// A status message that names a note keeps the notation it was written in.
function answerStatus(turn, answer) {
  const message = RESULT_MESSAGES[answer.result];
  if (message) return { message };
  if (answer.given.spelled) return { message: 'wrongName', spelled: answer.given.spelled, notation: answer.notation };
  const spelling = DRILLS[turn.drill].answerSpelling(turn.asked);
  return { message: 'wrongNote', row: answer.given.row, notation: answer.notation, sharpSpelling: spelling };
}

const status = keptWhileSame((turn, explored) => {
  if (!turn) {
    if (!explored) return CLICK_PROMPT;
    const { row, notation, sharpSpelling: spelling } = explored;
    return { message: 'freeNote', row, notation, sharpSpelling: spelling };
  }
  if (turn.ended === 'timeUp') return { message: 'timeUp' };
  if (turn.ended === 'stopped') return CLICK_PROMPT;
  const latest = latestAnswer(turn);
  if (latest) return answerStatus(turn, latest);
  const { prompt } = DRILLS[turn.drill];
  return turn.asked.interval ? { message: prompt, interval: turn.asked.interval } : { message: prompt };
});

// Found or out of time, the board shows where the sought pitch lies in the
// play area; before, the latest wrong or partial position. A drill may keep
// the position it asks about marked, until found or throughout.
const marks = keptWhileSame((turn, explored, table, playArea) => {
  if (!turn) return explored ? pitchMarks(table, playArea, explored.row) : NO_MARKS;
  const drill = DRILLS[turn.drill];
  const found = turn.ended === 'found' || turn.ended === 'timeUp';
  const { string, fret } = turn.asked.row;
  const anchor = drill.marksAsked === 'always' || (drill.marksAsked === 'untilFound' && !found) ? [{ string, fret, mark: 'asked' }] : [];
  if (found) return [...pitchMarks(table, playArea, drill.sought(turn.asked)), ...anchor];
  const latest = latestJudged(turn);
  const answered = latest?.given.row && latest.result !== 'correct' ? [{ string: latest.given.row.string, fret: latest.given.row.fret, mark: latest.result }] : [];
  return [...answered, ...anchor];
});

// The series' turns with a first answer, each named in the spelling of its
// question, or in that of the last notation change made after it.
const scoreData = keptWhileSame((sessionAnswers, seriesStart, respelledCells) =>
  sessionAnswers.slice(seriesStart).map((answer, turn) => ({
    result: answer.result,
    noteData: answer.question,
    points: answer.points,
    sharpSpelling: respelledCells && turn < respelledCells.count ? respelledCells.sharpSpelling : answer.sharpSpelling,
  })),
);

/** @param {import('./contract.js').State} state */
export const shownHeader = (state) => header(state.gameMode, state.turn, state.explored, state.staffAlone);
/** @param {import('./contract.js').State} state */
export const shownStaff = (state) => staff(state.turn, state.explored);
/** @param {import('./contract.js').State} state */
export const shownStatus = (state) => status(state.turn, state.explored);
/** @param {import('./contract.js').State} state */
export const shownMarks = (state) => marks(state.turn, state.explored, noteTable(state), state.playArea);
/** @param {import('./contract.js').State} state */
export const seriesScore = (state) => scoreData(state.sessionAnswers, state.seriesStart, state.respelledCells);

// What is being typed as the drill's answer.
export const typedAnswer = (state) => (questionOpen(state) ? state.turn.typed : '');

// The drill in use takes names while its question waits.
export const takesNames = (state) => questionOpen(state) && drillOf(state).takes === 'names';
