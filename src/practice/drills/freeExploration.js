// Free exploration: a position clicked or played is named in the header,
// drawn on the staff, sounded when tones are on, and marked with its unisons
// and octaves inside the play area. It asks nothing.
import { findNoteRow } from '../../music/noteRows.js';
import { freeExplorationSpelling } from '../../music/noteNames.js';
import { playTone } from '../commands.js';
import { noteTable } from '../neck.js';
import { done } from '../outcome.js';

/** @type {import('../contract.js').FreeDrill} */
export const freeExploration = Object.freeze({ id: 'libre', series: false, takes: 'positions', forcesTones: false });

// The note shown keeps the notation its status line was written in, and
// whether it was shown with its speaker; a position without a row changes
// nothing.
export function explore(state, { string, fret }) {
  const row = findNoteRow(noteTable(state), string, fret);
  if (!row) return done(state);
  const explored = { row, sharpSpelling: freeExplorationSpelling(row), replay: state.soundMode, notation: state.notation };
  const next = { ...state, explored };
  return state.soundMode ? done(next, playTone('answer', row)) : done(next);
}
