// On-screen note names, the choice between the sharp and flat spelling of a
// black key, and the conversions between pitch names and frequencies.

import { isNaturalNote } from './noteRows.js';
import { SEMITONES, SHARP_NAMES } from './pitchNames.js';

export const SHARP_RUN = '<span class="music-symbol">♯</span>';
export const FLAT_RUN = '<span class="music-symbol">♭</span>';
export const NAME_SEPARATOR = ' - ';

const withoutDigits = (text) => text.replace(/[0-9]/g, '');
const digitsOf = (text) => text.replace(/[^0-9]/g, '');

// `notation` is `latin`, `anglo` or `both`; empty or missing means `anglo` and
// any other value gives both names. `sharpSpelling` true picks the sharp-side
// columns; false, null or undefined the flat-side ones.
export function formatNoteName(row, notation, sharpSpelling) {
  const choice = notation || 'anglo';
  let nameAnglo;
  let nameLat;
  if (sharpSpelling === true) {
    nameAnglo = row.sharpName.replace('#', SHARP_RUN);
    nameLat = row.sharpNameLatin.replace('♯', SHARP_RUN);
  } else {
    // Only a lower-case b is a flat: the letter B stays as it is.
    nameAnglo = row.flatName.replace('b', FLAT_RUN);
    nameLat = row.flatNameLatin.replace('♭', FLAT_RUN);
  }
  const octave = String(row.octave);
  const octaveRun = `<span class="octave">(${octave})</span>`;
  let full;
  if (choice === 'latin') full = nameLat + octaveRun;
  else if (choice === 'anglo') full = nameAnglo + octaveRun;
  else full = nameAnglo + NAME_SEPARATOR + nameLat + octaveRun;
  return { full, nameAnglo, nameLat, octave };
}

// Free exploration names D#/Eb and A#/Bb with flats and the other black keys
// with sharps. Returns the spelling choice: true for the sharp side.
export function freeExplorationSpelling(row) {
  return row.flatName !== 'Eb' && row.flatName !== 'Bb';
}

// A question on a black key follows the accidental switches; with both on, a
// fresh draw of `random` (uniform on [0, 1), the series' seeded source) picks
// the side. A natural question gives false, so altered answers to it are
// named with flats.
export function questionSpelling(row, includeSharp, includeFlat, random) {
  if (isNaturalNote(row)) return false;
  if (includeSharp && includeFlat) return random() < 0.5;
  return includeSharp;
}

const A4_FREQUENCY = 440;
const A4_MIDI = 69;
const C0_FREQUENCY = A4_FREQUENCY * 2 ** -4.75;

// A frequency computed as exactly half-way between two notes can land a hair
// below the half in floating point; this margin (a billionth of a semitone)
// keeps such halves going up, as intended.
const HALF_STEP_MARGIN = 1e-9;

export function midiToFrequency(midi) {
  return A4_FREQUENCY * 2 ** ((midi - A4_MIDI) / 12);
}

// `pitchName` as in the note tables ("F#3"), or with a flat ("Gb3").
export function pitchToFrequency(pitchName) {
  return midiToFrequency((Number(digitsOf(pitchName)) + 1) * 12 + SEMITONES[withoutDigits(pitchName)]);
}

// Nearest note, halves going to the higher note. Returns null below about
// 15.886 Hz (half a semitone under C0) and for anything that is not a
// positive frequency.
export function frequencyToNote(frequency) {
  const halfSteps = 12 * Math.log2(frequency / C0_FREQUENCY);
  const nearest = Math.floor(halfSteps + 0.5 + HALF_STEP_MARGIN);
  if (!Number.isFinite(nearest) || nearest < 0) return null;
  const octave = Math.floor(nearest / 12);
  const name = SHARP_NAMES[nearest - 12 * octave];
  return { name, octave, fullName: name + octave, frequency };
}
