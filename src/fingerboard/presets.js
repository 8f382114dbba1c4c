// Ready-made play areas, one list per instrument, and the rule that keeps
// each double-thumb slider's bounds in order. A preset lists each range low
// value first; the sliders hold the high value in their `min` input.

export const PRESET_ID = 0;
export const PRESET_LABEL = 1;
export const PRESET_ACCIDENTALS = 2;
export const PRESET_LOWEST_STRING = 3;
export const PRESET_HIGHEST_STRING = 4;
export const PRESET_LOWEST_FRET = 5;
export const PRESET_HIGHEST_FRET = 6;

const freezeRows = (rows) => Object.freeze(rows.map((row) => Object.freeze(row)));

export const PRESETS = freezeRows([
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

export const PRESETS_BASSE = freezeRows([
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

export function presetsFor(instrument) {
  return instrument === 'basse' ? PRESETS_BASSE : PRESETS;
}

// An identifier missing from the table gives null: the caller ignores it.
export function findPreset(presets, id) {
  return presets.find((preset) => preset[PRESET_ID] === id) ?? null;
}

// The four slider values a preset sets, named after their inputs.
export function presetPlayArea(preset) {
  return {
    minString: preset[PRESET_HIGHEST_STRING],
    maxString: preset[PRESET_LOWEST_STRING],
    minFret: preset[PRESET_HIGHEST_FRET],
    maxFret: preset[PRESET_LOWEST_FRET],
  };
}

// "n" (naturals) changes nothing: natural notes are always asked.
export function presetAccidentalSwitches(preset) {
  const flags = preset[PRESET_ACCIDENTALS];
  return { includeSharp: flags.includes('#'), includeFlat: flags.includes('b') };
}

// The value the `min` input (upper bound) must hold given the `max` input
// (lower bound). Only the upper bound is ever corrected: it stops on the lower
// bound when dragged below it, and is pushed along when the lower bound passes it.
export function clampedMinValue(minValue, maxValue) {
  return minValue < maxValue ? maxValue : minValue;
}
