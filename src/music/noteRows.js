// Lookups and comparisons on the rows of the note tables.

import { FRETBOARD_NOTES, FRETBOARD_BASSE_NOTES } from './noteTables.js';

export function noteTableFor(instrument) {
  return instrument === 'basse' ? FRETBOARD_BASSE_NOTES : FRETBOARD_NOTES;
}

export function findNoteRow(table, string, fret) {
  return table.find((row) => row.string === string && row.fret === fret) ?? null;
}

export function isSamePitch(rowA, rowB) {
  return rowA.pitchName === rowB.pitchName;
}

// Pitch names never use flats, so a black key compares by its sharp name and
// the "#" stays part of the note name.
export function isSameNoteNameOtherOctave(rowA, rowB) {
  const pitchA = rowA.pitchName;
  const pitchB = rowB.pitchName;
  return pitchA !== pitchB && pitchA.replace(/[0-9]/g, '') === pitchB.replace(/[0-9]/g, '');
}

export function isNaturalNote(row) {
  return !row.sharpName.includes('#') && !row.flatName.includes('b');
}
