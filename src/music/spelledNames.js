// Note names without an octave, as a user gives them: a letter and an
// accidental ('' for none, '#' sharp, 'b' flat). Every spelling names one
// pitch class, so E# is F and Cb is B.
import { FLAT_RUN, NAME_SEPARATOR, SHARP_RUN } from './noteNames.js';

const LETTER_SEMITONES = Object.freeze({ C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 });
export const LATIN_SYLLABLES = Object.freeze({ C: 'do', D: 'ré', E: 'mi', F: 'fa', G: 'sol', A: 'la', B: 'si' });
const ACCIDENTAL_SHIFTS = Object.freeze({ '': 0, '#': 1, b: -1 });
const ACCIDENTAL_RUNS = Object.freeze({ '': '', '#': SHARP_RUN, b: FLAT_RUN });
// The letter under each pitch class on the sharp side (C# is C raised) and
// on the flat side (Db is D lowered); a white key is its own letter on both.
const SHARP_SPELLINGS = Object.freeze(['C', 'C#', 'D', 'D#', 'E', 'F', 'F#', 'G', 'G#', 'A', 'A#', 'B']);
const FLAT_SPELLINGS = Object.freeze(['C', 'Db', 'D', 'Eb', 'E', 'F', 'Gb', 'G', 'Ab', 'A', 'Bb', 'B']);

export const spelling = (letter, accidental = '') => Object.freeze({ letter, accidental });
const fromText = (text) => spelling(text[0], text.slice(1));

export function pitchClassOf({ letter, accidental }) {
  return (LETTER_SEMITONES[letter] + ACCIDENTAL_SHIFTS[accidental] + 12) % 12;
}

export const isBlackKey = (pitchClass) => SHARP_SPELLINGS[pitchClass].length > 1;

// The spelling of `pitchClass` on the sharp side, or on the flat side.
export function spellingOf(pitchClass, sharpSpelling) {
  return fromText((sharpSpelling ? SHARP_SPELLINGS : FLAT_SPELLINGS)[pitchClass]);
}

// The on-screen name in a notation, as formatNoteName writes one without its
// octave: "C♯", "do♯" or "C♯ - do♯".
export function formatSpelledName({ letter, accidental }, notation) {
  const run = ACCIDENTAL_RUNS[accidental];
  const anglo = letter + run;
  const latin = LATIN_SYLLABLES[letter] + run;
  if (!notation || notation === 'anglo') return anglo;
  if (notation === 'latin') return latin;
  return anglo + NAME_SEPARATOR + latin;
}
