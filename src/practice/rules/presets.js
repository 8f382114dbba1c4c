// Ready-made play areas, one list per instrument of the catalogue, and the rule that keeps a
// range's bounds in order. Each preset is a frozen record: id, label,
// accidentals (flags: "n" naturals, "#" sharps, "b" flats), and the strings
// and frets in play as { low, high } ranges, bounds included.

import { HIGHEST_FRET } from '../../music/noteTables.js';

// Written as [id, label, accidentals, lowest string, highest string,
// lowest fret, highest fret].
function presetRecords(rows) {
  return Object.freeze(
    rows.map(([id, label, accidentals, lowString, highString, lowFret, highFret]) =>
      Object.freeze({
        id,
        label,
        accidentals,
        strings: Object.freeze({ low: lowString, high: highString }),
        frets: Object.freeze({ low: lowFret, high: highFret }),
      }),
    ),
  );
}

export const PRESETS = presetRecords([
  [1, 'Notes naturelles sur (6)', 'n', 6, 6, 0, 12],
  [2, 'Notes naturelles sur (5)', 'n', 5, 5, 0, 12],
  [3, 'Notes naturelles sur (6) et (5)', 'n', 5, 6, 0, 12],
  [4, 'Notes naturelles sur (4)', 'n', 4, 4, 0, 12],
  [5, 'Notes naturelles sur (4), (5) et (6)', 'n', 4, 6, 0, 12],
  [6, 'Notes naturelles sur (1)', 'n', 1, 1, 0, 12],
  [7, 'Notes naturelles sur (1) et (2)', 'n', 1, 2, 0, 12],
  [8, 'Notes naturelles sur (1), (2) et (3)', 'n', 1, 3, 0, 12],
  [9, 'Notes naturelles en I', 'n', 1, 6, 0, 3],
  [10, 'Notes naturelles en II', 'n', 1, 6, 2, 5],
  [11, 'Notes naturelles en IV-V', 'n', 1, 6, 4, 8],
  [12, 'Notes naturelles en VII', 'n', 1, 6, 7, 10],
  [13, 'Notes naturelles en IX-X', 'n', 1, 6, 9, 13],
]);

export const PRESETS_BASSE = presetRecords([
  [1, 'Notes naturelles sur (4)', 'n', 4, 4, 0, 12],
  [2, 'Notes naturelles sur (3)', 'n', 3, 3, 0, 12],
  [3, 'Notes naturelles sur (4) et (3)', 'n', 3, 4, 0, 12],
  [4, 'Notes naturelles sur (2)', 'n', 2, 2, 0, 12],
  [5, 'Notes naturelles sur (1)', 'n', 1, 1, 0, 12],
  [6, 'Notes naturelles sur (2) et (1)', 'n', 1, 2, 0, 12],
  [7, 'Notes naturelles en I', 'n', 1, 4, 0, 3],
  [10, 'Notes naturelles en II', 'n', 1, 4, 2, 5],
  [11, 'Notes naturelles en IV-V', 'n', 1, 4, 4, 8],
  [12, 'Notes naturelles en VII', 'n', 1, 4, 7, 10],
  [13, 'Notes naturelles en IX-X', 'n', 1, 4, 9, 13],
]);

// The other necks take the same kinds of areas: the natural notes on their
// lowest strings, on their highest, and in the positions across the neck.
const PRESETS_GUITARE7 = presetRecords([
  [1, 'Notes naturelles sur (7)', 'n', 7, 7, 0, 12],
  [2, 'Notes naturelles sur (6)', 'n', 6, 6, 0, 12],
  [3, 'Notes naturelles sur (7) et (6)', 'n', 6, 7, 0, 12],
  [4, 'Notes naturelles sur (5)', 'n', 5, 5, 0, 12],
  [5, 'Notes naturelles sur (5), (6) et (7)', 'n', 5, 7, 0, 12],
  [6, 'Notes naturelles sur (1)', 'n', 1, 1, 0, 12],
  [7, 'Notes naturelles sur (1) et (2)', 'n', 1, 2, 0, 12],
  [8, 'Notes naturelles sur (1), (2) et (3)', 'n', 1, 3, 0, 12],
  [9, 'Notes naturelles en I', 'n', 1, 7, 0, 3],
  [10, 'Notes naturelles en II', 'n', 1, 7, 2, 5],
  [11, 'Notes naturelles en IV-V', 'n', 1, 7, 4, 8],
  [12, 'Notes naturelles en VII', 'n', 1, 7, 7, 10],
  [13, 'Notes naturelles en IX-X', 'n', 1, 7, 9, 13],
]);

const PRESETS_BASSE5 = presetRecords([
  [1, 'Notes naturelles sur (5)', 'n', 5, 5, 0, 12],
  [2, 'Notes naturelles sur (4)', 'n', 4, 4, 0, 12],
  [3, 'Notes naturelles sur (5) et (4)', 'n', 4, 5, 0, 12],
  [4, 'Notes naturelles sur (3)', 'n', 3, 3, 0, 12],
  [5, 'Notes naturelles sur (2)', 'n', 2, 2, 0, 12],
  [6, 'Notes naturelles sur (1)', 'n', 1, 1, 0, 12],
  [7, 'Notes naturelles sur (2) et (1)', 'n', 1, 2, 0, 12],
  [9, 'Notes naturelles en I', 'n', 1, 5, 0, 3],
  [10, 'Notes naturelles en II', 'n', 1, 5, 2, 5],
  [11, 'Notes naturelles en IV-V', 'n', 1, 5, 4, 8],
  [12, 'Notes naturelles en VII', 'n', 1, 5, 7, 10],
  [13, 'Notes naturelles en IX-X', 'n', 1, 5, 9, 13],
]);

const PRESETS_BASSE6 = presetRecords([
  [1, 'Notes naturelles sur (6)', 'n', 6, 6, 0, 12],
  [2, 'Notes naturelles sur (5)', 'n', 5, 5, 0, 12],
  [3, 'Notes naturelles sur (6) et (5)', 'n', 5, 6, 0, 12],
  [4, 'Notes naturelles sur (4)', 'n', 4, 4, 0, 12],
  [5, 'Notes naturelles sur (3)', 'n', 3, 3, 0, 12],
  [6, 'Notes naturelles sur (2)', 'n', 2, 2, 0, 12],
  [7, 'Notes naturelles sur (1)', 'n', 1, 1, 0, 12],
  [8, 'Notes naturelles sur (2) et (1)', 'n', 1, 2, 0, 12],
  [9, 'Notes naturelles en I', 'n', 1, 6, 0, 3],
  [10, 'Notes naturelles en II', 'n', 1, 6, 2, 5],
  [11, 'Notes naturelles en IV-V', 'n', 1, 6, 4, 8],
  [12, 'Notes naturelles en VII', 'n', 1, 6, 7, 10],
  [13, 'Notes naturelles en IX-X', 'n', 1, 6, 9, 13],
]);

// The ukulele is played mostly in the first positions: each string to the
// twelfth fret, the pairs of strings, and the positions up to the tenth fret.
const PRESETS_UKULELE = presetRecords([
  [1, 'Notes naturelles sur (4)', 'n', 4, 4, 0, 12],
  [2, 'Notes naturelles sur (3)', 'n', 3, 3, 0, 12],
  [3, 'Notes naturelles sur (2)', 'n', 2, 2, 0, 12],
  [4, 'Notes naturelles sur (1)', 'n', 1, 1, 0, 12],
  [5, 'Notes naturelles sur (4) et (3)', 'n', 3, 4, 0, 12],
  [6, 'Notes naturelles sur (2) et (1)', 'n', 1, 2, 0, 12],
  [9, 'Notes naturelles en I', 'n', 1, 4, 0, 3],
  [10, 'Notes naturelles en II', 'n', 1, 4, 2, 5],
  [11, 'Notes naturelles en IV-V', 'n', 1, 4, 4, 8],
  [12, 'Notes naturelles en VII', 'n', 1, 4, 7, 10],
]);

const PRESETS_BY_INSTRUMENT = Object.freeze({
  guitare: PRESETS,
  guitare7: PRESETS_GUITARE7,
  basse: PRESETS_BASSE,
  basse5: PRESETS_BASSE5,
  basse6: PRESETS_BASSE6,
  ukulele: PRESETS_UKULELE,
});

// The presets of an instrument of the catalogue (music/instruments.js).
export function presetsFor(instrument) {
  return PRESETS_BY_INSTRUMENT[instrument];
}

// An identifier missing from the table gives null: the caller ignores it.
export function findPreset(presets, id) {
  return presets.find((preset) => preset.id === id) ?? null;
}

// Every string and every fret of a neck of `stringCount` strings.
export function wholeNeck(stringCount) {
  return { strings: { low: 1, high: stringCount }, frets: { low: 0, high: HIGHEST_FRET } };
}

// The play area a preset sets, as a fresh value the state may own.
export function presetPlayArea(preset) {
  return { strings: { ...preset.strings }, frets: { ...preset.frets } };
}

// "n" (naturals) changes nothing: natural notes are always asked.
export function presetAccidentalSwitches(preset) {
  const flags = preset.accidentals;
  return { includeSharp: flags.includes('#'), includeFlat: flags.includes('b') };
}

// The high bound a range must hold given its low bound. Only the high bound
// is ever corrected: it stops on the low bound when dragged below it, and is
// pushed along when the low bound passes it.
export function clampedHighBound(high, low) {
  return high < low ? low : high;
}
