// Lookups and comparisons on the rows of the note tables.

import {
  FRETBOARD_NOTES,
  FRETBOARD_BASSE_NOTES,
  COL_CORDE,
  COL_CASE,
  COL_NOTE_SYNTH,
  COL_NOM1,
  COL_NOM2,
} from './noteTables.js';

export function noteTableFor(instrument) {
  return instrument === 'basse' ? FRETBOARD_BASSE_NOTES : FRETBOARD_NOTES;
}

export function findNoteRow(table, string, fret) {
  return table.find((row) => row[COL_CORDE] === string && row[COL_CASE] === fret) ?? null;
}

export function isSamePitch(rowA, rowB) {
  return rowA[COL_NOTE_SYNTH] === rowB[COL_NOTE_SYNTH];
}

// Pitch names never use flats, so a black key compares by its sharp name and
// the "#" stays part of the note name.
export function isSameNoteNameOtherOctave(rowA, rowB) {
  const pitchA = rowA[COL_NOTE_SYNTH];
  const pitchB = rowB[COL_NOTE_SYNTH];
  return pitchA !== pitchB && pitchA.replace(/[0-9]/g, '') === pitchB.replace(/[0-9]/g, '');
}

export function isNaturalNote(row) {
  return !row[COL_NOM2].includes('#') && !row[COL_NOM1].includes('b');
}
