// Pitch names as the note tables write them ("F#3": letter, "#" for a black
// key, octave in scientific pitch notation) and as a user may write them, with
// a flat ("Gb3"), and their MIDI numbers (60 is middle C, C4).

export const SEMITONES = Object.freeze({
  C: 0, 'C#': 1, Db: 1, D: 2, 'D#': 3, Eb: 3, E: 4, F: 5, 'F#': 6, Gb: 6,
  G: 7, 'G#': 8, Ab: 8, A: 9, 'A#': 10, Bb: 10, B: 11,
});
export const SHARP_NAMES = Object.freeze(['C', 'C#', 'D', 'D#', 'E', 'F', 'F#', 'G', 'G#', 'A', 'A#', 'B']);

export function pitchNameOfMidi(midi) {
  return SHARP_NAMES[midi % 12] + (Math.floor(midi / 12) - 1);
}

// A letter, an optional "#" or "b" and one octave digit; null for anything else.
export function midiOfPitchName(text) {
  const match = /^([A-G][#b]?)(\d)$/.exec(text);
  // "Cb", "E#" and the like are not among the names.
  if (!match || !Object.hasOwn(SEMITONES, match[1])) return null;
  return (Number(match[2]) + 1) * 12 + SEMITONES[match[1]];
}
