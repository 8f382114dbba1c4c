// The learner's history: the answers of the session files opened, each
// file's as it came, and this session's, all in the file's own form
// (contract.js ExportRow), so that the export writes back what it opened
// exactly. Which answers are one neck's, in which order, and which day of
// which file makes a session.
import { pitchClassOf, spelling } from '../../music/spelledNames.js';
import { onNeck } from './sessionPicture.js';

const FIELDS = Object.freeze([
  'date',
  'time',
  'drill',
  'instrument',
  'tuning',
  'capo',
  'string',
  'fret',
  'asked',
  'answered',
  'result',
  'points',
  'milliseconds',
]);

// Two answers are one when every field agrees, to the second of their time
// and the millisecond of their duration.
const rowKey = (row) => FIELDS.map((field) => String(row[field])).join('\u001f');

function countByKey(rows) {
  const counts = new Map();
  for (const row of rows) counts.set(rowKey(row), (counts.get(rowKey(row)) ?? 0) + 1);
  return counts;
}

/**
 * The history with the rows of a file just opened: those it holds already
 * (from a file opened before, or this session's, as an export of them
 * writes it) count once, as many times as they are held; the rest come as
 * the file's part. `repeated`: how many rows were held already.
 * @param {readonly (readonly import('../contract.js').ExportRow[])[]} history
 * @param {readonly import('../contract.js').ExportRow[]} sessionRows
 * @param {readonly import('../contract.js').ExportRow[]} opened
 */
export function joinOpened(history, sessionRows, opened) {
  const held = countByKey([...history.flat(), ...sessionRows]);
  const fresh = [];
  for (const row of opened) {
    const key = rowKey(row);
    const count = held.get(key) ?? 0;
    if (count > 0) held.set(key, count - 1);
    else fresh.push(row);
  }
  return { history: fresh.length > 0 ? [...history, fresh] : history, repeated: opened.length - fresh.length };
}

// The answers given on `neck`'s instrument in its tuning, whatever the capo.
export const rowsOnNeck = (rows, neck) => rows.filter((row) => onNeck(row, neck));

const momentOf = (row) => `${row.date} ${row.time}`;

// In the order they were given; answers of the same second keep theirs.
export const chronological = (rows) =>
  [...rows].sort((a, b) => {
    const [first, second] = [momentOf(a), momentOf(b)];
    if (first === second) return 0;
    return first < second ? -1 : 1;
  });

function byDay(rows, current) {
  const days = new Map();
  for (const row of rows) {
    if (!days.has(row.date)) days.set(row.date, []);
    days.get(row.date).push(row);
  }
  return [...days].map(([date, answers]) => ({ date, answers, current }));
}

/**
 * The sessions, oldest first: a day's answers of one file opened, and each
 * day of this session (`current`). Sessions of one day follow the order the
 * files were opened in, this session's last.
 * @returns {{ date: string, answers: import('../contract.js').ExportRow[], current: boolean }[]}
 */
export function sessionsOf(history, sessionRows) {
  const sessions = [...history.flatMap((rows) => byDay(rows, false)), ...byDay(sessionRows, true)];
  return sessions
    .map((session, order) => ({ session, order }))
    .sort((a, b) => (a.session.date === b.session.date ? a.order - b.order : a.session.date < b.session.date ? -1 : 1))
    .map(({ session }) => session);
}

const NOTE_NAME = /^([A-G])([#b]?)(\d?)$/;

/**
 * A note as a file writes it ("F#3", "Bb", "E4"): its spelling, and its MIDI
 * number when it has an octave, else null. The export names every note as
 * the note table does, so never "Cb" nor "B#", whose octave would be the
 * next one's.
 * @param {string} text
 */
export function namedNote(text) {
  const [, letter, accidental, octave] = NOTE_NAME.exec(text);
  const spelled = spelling(letter, accidental);
  return { spelled, midi: octave === '' ? null : (Number(octave) + 1) * 12 + pitchClassOf(spelled) };
}
