// The neck in use: the one place any rule, view or effect learns which
// strings, pitches and names the fingerboard has. Everything else is handed
// the table or the count this gives.
import { instrumentOf } from '../music/instruments.js';
import { noteTableOf, stringCountOf } from '../music/noteTables.js';
import { keptWhileSame } from './keptWhileSame.js';

const neckValue = keptWhileSame((instrument, tuning, capo) => Object.freeze({ instrument, tuning, capo }));

/**
 * The instrument, its tuning and the capo, as one value kept while they stay.
 * @returns {import('./contract.js').Neck}
 */
export const neckOf = (state) => neckValue(state.instrument, state.tuning, state.capo);

/** @returns {readonly import('./contract.js').NoteRow[]} */
export const noteTable = (state) => noteTableOf(neckOf(state));

/** @returns {number} */
export const stringCount = (state) => stringCountOf(state.instrument);

// 'guitare', 'basse' or 'ukulele': the instrument buttons, the clef and the
// neck's look go by it.
export const familyOf = (state) => instrumentOf(state.instrument).family;

const openStringRows = keptWhileSame((instrument, tuning) =>
  noteTableOf({ instrument, tuning, capo: 0 })
    .filter((row) => row.fret === 0)
    .sort((a, b) => a.string - b.string),
);

// The row of each open string, string 1 first, as the tuning sets it whatever
// the capo.
/** @returns {readonly import('./contract.js').NoteRow[]} */
export const openStrings = (state) => openStringRows(state.instrument, state.tuning);
