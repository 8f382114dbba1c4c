// Free exploration: a clicked (or heard) position is named in the header,
// drawn on the staff, sounded when tones are on, and its unisons and octaves
// are marked inside the play area.
import { playAnswerNote } from '../audio/tones.js';
import { displayHeaderNote } from '../display/header.js';
import { displayNameOf } from '../display/displayName.js';
import { displayNoteOnStaff } from '../display/staff.js';
import { showFreeNote } from '../display/statusLine.js';
import { clearHighlights, markPositions, removePositionMarks } from '../fingerboard/fretboard.js';
import { readPlayArea } from '../fingerboard/playArea.js';
import { freeExplorationSpelling } from '../music/noteNames.js';
import { findNoteRow, noteTableFor } from '../music/noteRows.js';
import { COL_NOTE_SYNTH } from '../music/noteTables.js';
import { pitchMarks } from './freeModeMarks.js';
import { state } from './state.js';

function markClickedPitch(table, clickedRow) {
  const area = readPlayArea();
  removePositionMarks();
  markPositions(pitchMarks(table, area, clickedRow));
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
  markClickedPitch(table, row);
  showFreeNote(displayNameOf(row));
}

export function clearFreeModeDisplay() {
  clearHighlights();
  state.currentNote = null;
}
