// The Bilan over the learner's history, on one neck: each position by its
// latest answer, the figures (positions seen, right the first time, the
// median time, the slowest positions) and one mark per session. It reads
// the answers in the file's form (contract.js ExportRow).
import { findNoteRow } from '../../music/noteRows.js';
import { noteTableOf } from '../../music/noteTables.js';
import { pitchClassOf } from '../../music/spelledNames.js';
import { SLOW_ANSWER_MS, isTimed } from './answerTimes.js';
import { namedNote } from './learnerHistory.js';

export const SLOWEST_SHOWN = 3;

// The middle value, or the mean of the two middle ones; null for none.
export function medianOf(values) {
  if (values.length === 0) return null;
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 === 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// Over the answers that came: a countdown that ran out is no time.
const medianTime = (rows) => medianOf(rows.filter(isTimed).map((row) => row.milliseconds));

const rightFirstShare = (rows) =>
  rows.length > 0 ? rows.filter((row) => row.result === 'correct').length / rows.length : null;

const tableOf = (row) => noteTableOf({ instrument: row.instrument, tuning: row.tuning, capo: row.capo });
// Its question's spelling: a natural note's is the flat side's, as the draw gives it.
const sharpSpellingOf = (row) => namedNote(row.asked).spelled.accidental === '#';

function givenOf(answered, position) {
  if (answered === '') return null;
  const { spelled, midi } = namedNote(answered);
  // With its octave, a position answered: the one the row is about.
  return midi === null ? { spelled } : { row: position };
}

/**
 * A row as the session records an answer (contract.js SessionAnswer), so
 * that a position of the picture says the same of a file's answer as of this
 * session's: its note on the neck it was given on, the note asked (the
 * position's own row when it holds that note), the spelling it was shown in
 * and what was answered.
 * @param {import('../contract.js').ExportRow} row
 */
export function answerOfRow(row) {
  const table = tableOf(row);
  const position = findNoteRow(table, row.string, row.fret);
  const { spelled, midi } = namedNote(row.asked);
  const holdsAsked = midi === null ? position.pitchClass === pitchClassOf(spelled) : position.midi === midi;
  const question = holdsAsked ? position : (table.find((each) => each.midi === midi) ?? position);
  return { ...row, question, sharpSpelling: sharpSpellingOf(row), answered: givenOf(row.answered, position) };
}

// The answers of each position, by "string/fret", in the rows' order.
function byPosition(rows) {
  const positions = new Map();
  for (const row of rows) {
    const key = `${row.string}/${row.fret}`;
    if (!positions.has(key)) positions.set(key, []);
    positions.get(key).push(row);
  }
  return positions;
}

/**
 * The figures of one neck's answers, in the order given. `slowest`: the
 * positions of the longest median times, slowest first, each named as its
 * latest answer was shown.
 */
export function historyFigures(rows) {
  const positions = [...byPosition(rows).values()];
  const slowest = positions
    .map((answers) => ({ answers, medianMs: medianTime(answers) }))
    .filter(({ medianMs }) => medianMs !== null)
    .sort((a, b) => b.medianMs - a.medianMs)
    .slice(0, SLOWEST_SHOWN)
    .map(({ answers, medianMs }) => {
      const latest = answers[answers.length - 1];
      return { row: findNoteRow(tableOf(latest), latest.string, latest.fret), sharpSpelling: sharpSpellingOf(latest), medianMs };
    });
  return {
    answers: rows.length,
    positionsSeen: positions.length,
    rightFirstShare: rightFirstShare(rows),
    medianMs: medianTime(rows),
    slowest,
  };
}

// One mark per session: its day, its answers, their median time, whether
// that is under the speed goal, and the share right the first time.
export const sessionMarks = (sessions) =>
  sessions.map(({ date, answers, current }) => {
    const medianMs = medianTime(answers);
    return {
      date,
      current,
      count: answers.length,
      medianMs,
      speed: medianMs !== null && medianMs < SLOW_ANSWER_MS ? 'fast' : 'slow',
      rightFirstShare: rightFirstShare(answers),
    };
  });
