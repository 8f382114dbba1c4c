// Which position sits in which row and cell of the fingerboard grid, and
// where an arrow key leads from a position. The tablature view puts string 1
// on top and the nut on the left; the objective view mirrors both. The
// left-handed view mirrors the whole neck left to right once more on screen,
// without changing the grid's own order.

import { HIGHEST_FRET } from './noteTables.js';

// Strings from the top row down, on a neck of `stringCount` strings.
export function stringOrder(stringCount, viewMode) {
  const strings = Array.from({ length: stringCount }, (_, index) => index + 1);
  return viewMode === 'objectif' ? strings.reverse() : strings;
}

// Frets from the left cell to the right, as the grid lays them out.
export function fretOrder(viewMode) {
  const frets = Array.from({ length: HIGHEST_FRET + 1 }, (_, index) => index);
  return viewMode === 'objectif' ? frets.reverse() : frets;
}

export function positionAt(stringCount, viewMode, rowIndex, cellIndex) {
  return {
    string: stringOrder(stringCount, viewMode)[rowIndex],
    fret: fretOrder(viewMode)[cellIndex],
  };
}

// Frets from left to right as the user sees them.
export function screenFretOrder(viewMode, leftHanded) {
  const frets = fretOrder(viewMode);
  return leftHanded ? frets.reverse() : frets;
}

// The fret sliders run the way the frets do on screen: right to left when
// exactly one of the objective view and the left-handed view mirrors them.
export function slidersRunRightToLeft(viewMode, leftHanded) {
  return (viewMode === 'objectif') !== leftHanded;
}

const STEPS = Object.freeze({
  up: Object.freeze({ rows: -1, columns: 0 }),
  down: Object.freeze({ rows: 1, columns: 0 }),
  left: Object.freeze({ rows: 0, columns: -1 }),
  right: Object.freeze({ rows: 0, columns: 1 }),
});

const clamp = (index, length) => Math.min(Math.max(index, 0), length - 1);

// The position one step from `position` in the on-screen `direction` ('up',
// 'down', 'left', 'right'); the edges of the neck hold it where it is, and so
// does a capo (on fret `capo`, 0 for none), past which no position is played.
// A position off the instrument's strings, or under the capo, starts from the
// nearest one in play.
export function movedPosition(position, direction, { stringCount, viewMode, leftHanded, capo = 0 }) {
  const step = STEPS[direction];
  const rows = stringOrder(stringCount, viewMode);
  const columns = screenFretOrder(viewMode, leftHanded).filter((fret) => fret >= capo);
  const string = Math.min(position.string, rows.length);
  const fret = Math.max(position.fret, capo);
  if (!step) return { string, fret };
  return {
    string: rows[clamp(rows.indexOf(string) + step.rows, rows.length)],
    fret: columns[clamp(columns.indexOf(fret) + step.columns, columns.length)],
  };
}
