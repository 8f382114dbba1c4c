// Free exploration marks, inside the play area only, every position of the
// clicked pitch (`active`) and every position of the same note name in
// another octave (`partial`). A right score answer marks its question's pitch
// the same way.
import { isSameNoteNameOtherOctave, isSamePitch } from '../../music/noteRows.js';
import { isInPlayArea } from '../../music/playArea.js';

// The mark of one position, or null for none.
export function freeModeMark(clickedRow, positionRow, inPlayArea) {
  if (!inPlayArea) return null;
  if (isSamePitch(clickedRow, positionRow)) return 'active';
  if (isSameNoteNameOtherOctave(clickedRow, positionRow)) return 'partial';
  return null;
}

// The marked positions of `table` for `clickedRow` inside `area`, as
// { string, fret, mark } in table order.
export function pitchMarks(table, area, clickedRow) {
  const marks = [];
  for (const row of table) {
    const mark = freeModeMark(clickedRow, row, isInPlayArea(area, row.string, row.fret));
    if (mark) marks.push({ string: row.string, fret: row.fret, mark });
  }
  return marks;
}
