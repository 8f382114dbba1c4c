// Free exploration: a clicked (or heard) position is named in the header,
// drawn on the staff, sounded when tones are on, and its unisons and octaves
// are marked inside the play area.
import { playAnswerNote } from '../audio/tones.js';
import { clearHeaderNote, displayHeaderNote } from '../display/header.js';
import { displayNameOf } from '../display/displayName.js';
import { displayNoteOnStaff } from '../display/staff.js';
import { showFreeNote } from '../display/statusLine.js';
import {
  POSITION_MARKS,
  buttonPosition,
  clearHighlights,
  fretButtons,
} from '../fingerboard/fretboard.js';
import { readPlayArea } from '../fingerboard/playArea.js';
import { freeExplorationSpelling } from '../music/noteNames.js';
import { findNoteRow, noteTableFor } from '../music/noteRows.js';
import { COL_NOTE_SYNTH } from '../music/noteTables.js';
import { freeModeMark } from './freeModeMarks.js';
import { isInPlayArea } from './gameRules.js';
import { state } from './state.js';

function markPositions(table, clickedRow) {
  const area = readPlayArea();
  for (const button of fretButtons()) {
    button.classList.remove(...POSITION_MARKS);
    const { string, fret } = buttonPosition(button);
    const mark = freeModeMark(
      clickedRow,
      findNoteRow(table, string, fret),
      isInPlayArea(area, string, fret),
    );
    if (mark) button.classList.add(mark);
  }
}

export function displayClickedNote(string, fret) {
  const table = noteTableFor(state.instrument);
  const row = findNoteRow(table, string, fret);
  if (!row) return;
  if (state.soundMode) playAnswerNote(row[COL_NOTE_SYNTH]);
  state.currentNotationChoice = freeExplorationSpelling(row);
  state.currentNote = row;
  displayHeaderNote(row, 'libre', state.soundMode);
  displayNoteOnStaff(row, state.currentNotationChoice);
  markPositions(table, row);
  showFreeNote(displayNameOf(row));
}

export function clearFreeModeDisplay() {
  clearHighlights();
  clearHeaderNote();
  state.currentNote = null;
}
