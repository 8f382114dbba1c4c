// Free exploration marks, inside the play area only, every position of the
// clicked pitch (`active`) and every position of the same note name in
// another octave (`partial`).
import { isSameNoteNameOtherOctave, isSamePitch } from '../music/noteRows.js';

// The mark of one position, or null for none.
export function freeModeMark(clickedRow, positionRow, inPlayArea) {
  if (!inPlayArea) return null;
  if (isSamePitch(clickedRow, positionRow)) return 'active';
  if (isSameNoteNameOtherOctave(clickedRow, positionRow)) return 'partial';
  return null;
}
