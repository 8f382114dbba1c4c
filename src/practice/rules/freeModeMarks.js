// Free exploration marks, inside the play area only, every position of the
// clicked pitch (`active`) and every position of the same note name in
// another octave (`partial`). A right score answer marks its question's pitch
// the same way.
import { findNoteRow, isSameNoteNameOtherOctave, isSamePitch } from '../../music/noteRows.js';
import { isInPlayArea } from './gameRules.js';

// The mark of one position, or null for none.
export function freeModeMark(clickedRow, positionRow, inPlayArea) {
  if (!inPlayArea) return null;
  if (isSamePitch(clickedRow, positionRow)) return 'active';
  if (isSameNoteNameOtherOctave(clickedRow, positionRow)) return 'partial';
  return null;
}

// The mark of each position of `table` for `clickedRow` inside `area`, as the
// `markOf(string, fret)` the fingerboard takes.
export function pitchMarks(table, area, clickedRow) {
  return (string, fret) => {
    const row = findNoteRow(table, string, fret);
    return row && freeModeMark(clickedRow, row, isInPlayArea(area, string, fret));
  };
}
