// Ready-made play areas, one list per instrument of the catalogue, and the
// rule that keeps a range's bounds in order. Each preset is a frozen record:
// id, name (what the list words: { strings } the strings it names, in the
// order it names them, or { position } the position on the neck, "I" to
// "IX-X"), accidentals (flags: "n" naturals, "#" sharps, "b" flats), and the
// strings and frets in play as { low, high } ranges, bounds included.

import { HIGHEST_FRET } from '../../music/noteTables.js';

// Written as [id, strings named or position, accidentals, lowest string,
// highest string, lowest fret, highest fret].
function presetRecords(rows) {
  return Object.freeze(
    rows.map(([id, named, accidentals, lowString, highString, lowFret, highFret]) =>
      Object.freeze({
        id,
        name: Object.freeze(typeof named === 'string' ? { position: named } : { strings: Object.freeze(named) }),
        accidentals,
        strings: Object.freeze({ low: lowString, high: highString }),
        frets: Object.freeze({ low: lowFret, high: highFret }),
      }),
    ),
  );
}

export const PRESETS = presetRecords([
  [1, [6], 'n', 6, 6, 0, 12],
  [2, [5], 'n', 5, 5, 0, 12],
  [3, [6, 5], 'n', 5, 6, 0, 12],
  [4, [4], 'n', 4, 4, 0, 12],
  [5, [4, 5, 6], 'n', 4, 6, 0, 12],
  [6, [1], 'n', 1, 1, 0, 12],
  [7, [1, 2], 'n', 1, 2, 0, 12],
  [8, [1, 2, 3], 'n', 1, 3, 0, 12],
  [9, 'I', 'n', 1, 6, 0, 3],
  [10, 'II', 'n', 1, 6, 2, 5],
  [11, 'IV-V', 'n', 1, 6, 4, 8],
  [12, 'VII', 'n', 1, 6, 7, 10],
  [13, 'IX-X', 'n', 1, 6, 9, 13],
]);

export const PRESETS_BASSE = presetRecords([
  [1, [4], 'n', 4, 4, 0, 12],
  [2, [3], 'n', 3, 3, 0, 12],
  [3, [4, 3], 'n', 3, 4, 0, 12],
  [4, [2], 'n', 2, 2, 0, 12],
  [5, [1], 'n', 1, 1, 0, 12],
  [6, [2, 1], 'n', 1, 2, 0, 12],
  [7, 'I', 'n', 1, 4, 0, 3],
  [10, 'II', 'n', 1, 4, 2, 5],
  [11, 'IV-V', 'n', 1, 4, 4, 8],
  [12, 'VII', 'n', 1, 4, 7, 10],
  [13, 'IX-X', 'n', 1, 4, 9, 13],
]);

// The other necks take the same kinds of areas: the natural notes on their
// lowest strings, on their highest, and in the positions across the neck.
const PRESETS_GUITARE7 = presetRecords([
  [1, [7], 'n', 7, 7, 0, 12],
  [2, [6], 'n', 6, 6, 0, 12],
  [3, [7, 6], 'n', 6, 7, 0, 12],
  [4, [5], 'n', 5, 5, 0, 12],
  [5, [5, 6, 7], 'n', 5, 7, 0, 12],
  [6, [1], 'n', 1, 1, 0, 12],
  [7, [1, 2], 'n', 1, 2, 0, 12],
  [8, [1, 2, 3], 'n', 1, 3, 0, 12],
  [9, 'I', 'n', 1, 7, 0, 3],
  [10, 'II', 'n', 1, 7, 2, 5],
  [11, 'IV-V', 'n', 1, 7, 4, 8],
  [12, 'VII', 'n', 1, 7, 7, 10],
  [13, 'IX-X', 'n', 1, 7, 9, 13],
]);

const PRESETS_BASSE5 = presetRecords([
  [1, [5], 'n', 5, 5, 0, 12],
  [2, [4], 'n', 4, 4, 0, 12],
  [3, [5, 4], 'n', 4, 5, 0, 12],
  [4, [3], 'n', 3, 3, 0, 12],
  [5, [2], 'n', 2, 2, 0, 12],
  [6, [1], 'n', 1, 1, 0, 12],
  [7, [2, 1], 'n', 1, 2, 0, 12],
  [9, 'I', 'n', 1, 5, 0, 3],
  [10, 'II', 'n', 1, 5, 2, 5],
  [11, 'IV-V', 'n', 1, 5, 4, 8],
  [12, 'VII', 'n', 1, 5, 7, 10],
  [13, 'IX-X', 'n', 1, 5, 9, 13],
]);

const PRESETS_BASSE6 = presetRecords([
  [1, [6], 'n', 6, 6, 0, 12],
  [2, [5], 'n', 5, 5, 0, 12],
  [3, [6, 5], 'n', 5, 6, 0, 12],
  [4, [4], 'n', 4, 4, 0, 12],
  [5, [3], 'n', 3, 3, 0, 12],
  [6, [2], 'n', 2, 2, 0, 12],
  [7, [1], 'n', 1, 1, 0, 12],
  [8, [2, 1], 'n', 1, 2, 0, 12],
  [9, 'I', 'n', 1, 6, 0, 3],
  [10, 'II', 'n', 1, 6, 2, 5],
  [11, 'IV-V', 'n', 1, 6, 4, 8],
  [12, 'VII', 'n', 1, 6, 7, 10],
  [13, 'IX-X', 'n', 1, 6, 9, 13],
]);

// The ukulele is played mostly in the first positions: each string to the
// twelfth fret, the pairs of strings, and the positions up to the tenth fret.
const PRESETS_UKULELE = presetRecords([
  [1, [4], 'n', 4, 4, 0, 12],
  [2, [3], 'n', 3, 3, 0, 12],
  [3, [2], 'n', 2, 2, 0, 12],
  [4, [1], 'n', 1, 1, 0, 12],
  [5, [4, 3], 'n', 3, 4, 0, 12],
  [6, [2, 1], 'n', 1, 2, 0, 12],
  [9, 'I', 'n', 1, 4, 0, 3],
  [10, 'II', 'n', 1, 4, 2, 5],
  [11, 'IV-V', 'n', 1, 4, 4, 8],
  [12, 'VII', 'n', 1, 4, 7, 10],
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
