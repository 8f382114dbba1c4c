// Free exploration: a position clicked or played is named in the header and
// the status line, drawn on the staff, sounded when tones are on, and marked
// with its unisons and octaves inside the play area.
import { findNoteRow, noteTableFor } from '../music/noteRows.js';
import { freeExplorationSpelling } from '../music/noteNames.js';
import { playTone } from './commands.js';
import { statusNaming } from './display.js';
import { done } from './outcome.js';
import { pitchMarks } from './rules/freeModeMarks.js';

// A position without a row changes nothing.
export function displayClickedNote(state, string, fret) {
  const table = noteTableFor(state.instrument);
  const row = findNoteRow(table, string, fret);
  if (!row) return done(state);
  const sharpSpelling = freeExplorationSpelling(row);
  const shown = { ...state, sharpSpelling, currentNote: row };
  const next = {
    ...shown,
    header: { kind: 'note', row, replay: state.soundMode },
    staff: { ...state.staff, question: { row, sharpSpelling } },
    marks: pitchMarks(table, state.playArea, row),
    status: statusNaming('freeNote', row, shown),
  };
  return state.soundMode ? done(next, playTone('answer', row)) : done(next);
}
