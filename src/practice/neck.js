// The neck in use: the one place any rule, view or effect learns which
// strings, pitches and names the fingerboard has. Everything else is handed
// the table or the count this gives.
import { standardNeck } from '../music/instruments.js';
import { noteTableFor } from '../music/noteRows.js';
import { stringCountOf } from '../music/noteTables.js';

/** @returns {readonly import('./contract.js').NoteRow[]} */
export const noteTable = (state) => noteTableFor(state.instrument);

/** @returns {number} */
export const stringCount = (state) => stringCountOf(state.instrument);

// { instrument, tuning, capo }: the page plays its instruments in standard
// tuning, without capo.
export const neckInUse = (state) => standardNeck(state.instrument);
