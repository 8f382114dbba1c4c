// The display name of a note row in the notation and spelling in force now.
import './noteName.css';
import { formatNoteName } from '../music/noteNames.js';
import { state } from '../practice/state.js';

// Kept in `data-value` of the English-notation button; empty means `anglo`.
function readNotationChoice() {
  return document.getElementById('noteAnglo').dataset.value ?? '';
}

export function displayNameOf(row) {
  return formatNoteName(row, readNotationChoice(), state.currentNotationChoice).full;
}
