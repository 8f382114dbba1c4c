// Lookups and comparisons on the rows of the note tables.

export function findNoteRow(table, string, fret) {
  return table.find((row) => row.string === string && row.fret === fret) ?? null;
}

export function isSamePitch(rowA, rowB) {
  return rowA.midi === rowB.midi;
}

// Enharmonic spellings share their pitch class, so C# and Db are one note name.
export function isSameNoteNameOtherOctave(rowA, rowB) {
  return rowA.midi !== rowB.midi && rowA.pitchClass === rowB.pitchClass;
}

// A white key is spelled the same way on both sides.
export function isNaturalNote(row) {
  return row.sharpName === row.flatName;
}
