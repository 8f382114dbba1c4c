// The neck in use: the one place any rule, view or effect learns which
// strings, pitches and names the fingerboard has. Everything else is handed
// the table or the count this gives.
import { noteTableFor } from '../music/noteRows.js';
import { stringCountOf } from '../music/noteTables.js';

/** @returns {readonly import('./contract.js').NoteRow[]} */
export const noteTable = (state) => noteTableFor(state.instrument);

/** @returns {number} */
export const stringCount = (state) => stringCountOf(state.instrument);
