// Rows of a session file as the desktop shell hands them to the page
// (contract.js ExportRow), on the guitar in standard tuning unless told: the
// note asked is the one at `string`/`fret`, named with a sharp; a right or
// partial answer names the position, a wrong one the note a tone above, a
// countdown that ran out nothing. `extra` sets any field as it stands.
import { findNoteRow } from '../../../src/music/noteRows.js';
import { FRETBOARD_NOTES } from '../../../src/music/noteTables.js';

const POINTS = { correct: 1, partial: 0.5, wrong: 0, timeout: 0 };
const nameOf = (row) => `${row.sharpName}${row.octave}`;

export function fileRow({ date, time = '10:00:00', drill = 'nommer', string, fret, result = 'correct', milliseconds = 1200, ...extra }) {
  const table = FRETBOARD_NOTES;
  const note = findNoteRow(table, string, fret);
  const answered = {
    correct: drill === 'nommer' ? note.sharpName : nameOf(note),
    partial: nameOf(note),
    wrong: drill === 'nommer' ? (note.pitchClass === 0 ? 'D' : 'C') : nameOf(table.find((each) => each.midi === note.midi + 2)),
    timeout: '',
  }[result];
  return {
    date,
    time,
    drill,
    instrument: 'guitare',
    tuning: 'E2 A2 D3 G3 B3 E4',
    capo: 0,
    string,
    fret,
    asked: nameOf(note),
    answered,
    result,
    points: POINTS[result],
    milliseconds,
    ...extra,
  };
}
