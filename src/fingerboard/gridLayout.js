// Which position sits in which row and cell of the fingerboard grid. The
// tablature view puts string 1 on top and the nut on the left; the objective
// view mirrors both.

import { HIGHEST_FRET, stringCountOf } from '../music/noteTables.js';

// Strings from the top row down.
export function stringOrder(instrument, viewMode) {
  const count = stringCountOf(instrument);
  const strings = Array.from({ length: count }, (_, index) => index + 1);
  return viewMode === 'objectif' ? strings.reverse() : strings;
}

// Frets from the left cell to the right.
export function fretOrder(viewMode) {
  const frets = Array.from({ length: HIGHEST_FRET + 1 }, (_, index) => index);
  return viewMode === 'objectif' ? frets.reverse() : frets;
}

export function positionAt(instrument, viewMode, rowIndex, cellIndex) {
  return {
    string: stringOrder(instrument, viewMode)[rowIndex],
    fret: fretOrder(viewMode)[cellIndex],
  };
}
