// The display name of a note row in the notation and spelling in force now.
import './noteName.css';
import { formatNoteName } from '../music/noteNames.js';
import { state } from '../practice/state.js';

export function displayNameOf(row) {
  return formatNoteName(row, state.notation, state.currentNotationChoice).full;
}
