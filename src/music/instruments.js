// The instruments, their named tunings and the necks they make. A neck is
// { instrument, tuning, capo }: an instrument id, a tuning written as its open
// strings from the highest-numbered string down to string 1 ("D2 A2 D3 G3 B3
// E4", sharps only, one space apart), and the capo's fret (0 for none).
//
// The family (guitare, basse, ukulele) sets the clef and the look of the neck.

import { midiOfPitchName, pitchNameOfMidi } from './pitchNames.js';

export const HIGHEST_CAPO_FRET = 7;

// A custom tuning may take an open string a whole tone past the lowest and the
// highest pitch its presets give it: far enough for the common tunings that
// are not listed (B standard on the guitar, C standard), not so far that a
// steel string is tuned up to breaking or down to a slack buzz. On the
// five-string bass that floor is G0, whose two periods still fit the bass's
// 4096-sample window.
const CUSTOM_REACH = 2;

// Presets, the standard tuning first, as the export writes them. The page names
// the instruments and tunings by their ids in its texts (src/texts/).
const CATALOGUE = [
  ['guitare', 'guitare', [
    ['standard', 'E2 A2 D3 G3 B3 E4'],
    ['dropD', 'D2 A2 D3 G3 B3 E4'],
    ['dStandard', 'D2 G2 C3 F3 A3 D4'],
    ['ebStandard', 'D#2 G#2 C#3 F#3 A#3 D#4'],
    ['dropC', 'C2 G2 C3 F3 A3 D4'],
    ['dadgad', 'D2 A2 D3 G3 A3 D4'],
    ['openG', 'D2 G2 D3 G3 B3 D4'],
    ['openD', 'D2 A2 D3 F#3 A3 D4'],
    ['openE', 'E2 B2 E3 G#3 B3 E4'],
  ]],
  ['guitare7', 'guitare', [
    ['standard', 'B1 E2 A2 D3 G3 B3 E4'],
    ['dropA', 'A1 E2 A2 D3 G3 B3 E4'],
    ['ebStandard', 'A#1 D#2 G#2 C#3 F#3 A#3 D#4'],
  ]],
  ['basse', 'basse', [
    ['standard', 'E1 A1 D2 G2'],
    ['dropD', 'D1 A1 D2 G2'],
    ['ebStandard', 'D#1 G#1 C#2 F#2'],
  ]],
  ['basse5', 'basse', [
    ['standard', 'B0 E1 A1 D2 G2'],
    ['dropA', 'A0 E1 A1 D2 G2'],
    ['ebStandard', 'A#0 D#1 G#1 C#2 F#2'],
  ]],
  ['basse6', 'basse', [
    ['standard', 'B0 E1 A1 D2 G2 C3'],
    ['dropA', 'A0 E1 A1 D2 G2 C3'],
    ['ebStandard', 'A#0 D#1 G#1 C#2 F#2 B2'],
  ]],
  // Re-entrant: string 4 is tuned above string 3.
  ['ukulele', 'ukulele', [
    ['standard', 'G4 C4 E4 A4'],
    ['lowG', 'G3 C4 E4 A4'],
  ]],
];

// The MIDI numbers of a tuning's open strings, string 1 first; null unless
// every part is a pitch name.
export function openStringsOf(tuning) {
  if (typeof tuning !== 'string') return null;
  const midis = tuning.trim().split(/\s+/).map(midiOfPitchName);
  return midis.includes(null) ? null : midis.reverse();
}

// The tuning of open strings given string 1 first, as a neck holds it.
export function tuningText(openStrings) {
  return openStrings.map(pitchNameOfMidi).reverse().join(' ');
}

/** @param {any[]} entry [id, family, presets] */
function describe([id, family, presets]) {
  const tunings = presets.map(([tuningId, text]) => Object.freeze({ id: tuningId, tuning: text }));
  const presetStrings = tunings.map(({ tuning }) => openStringsOf(tuning));
  const openStringRanges = presetStrings[0].map((_, index) => {
    const pitches = presetStrings.map((strings) => strings[index]);
    return Object.freeze({ lowest: Math.min(...pitches) - CUSTOM_REACH, highest: Math.max(...pitches) + CUSTOM_REACH });
  });
  return Object.freeze({
    id,
    family,
    stringCount: presetStrings[0].length,
    tunings: Object.freeze(tunings),
    openStringRanges: Object.freeze(openStringRanges),
  });
}

const INSTRUMENTS = new Map(CATALOGUE.map((entry) => [entry[0], describe(entry)]));

export const INSTRUMENT_IDS = Object.freeze([...INSTRUMENTS.keys()]);

// { id, family, stringCount, tunings: [{ id, tuning }],
// openStringRanges }, or undefined for anything but an instrument's id.
// `openStringRanges[string - 1]` is { lowest, highest }, the MIDI numbers a
// custom tuning may give that open string.
export function instrumentOf(id) {
  return INSTRUMENTS.get(id);
}

export function standardNeck(instrument) {
  return Object.freeze({ instrument, tuning: instrumentOf(instrument).tunings[0].tuning, capo: 0 });
}

// The tuning with open string `string` moved by `step` semitones (1 up, -1
// down), or null when that takes it past the string's range.
export function retunedString(instrument, tuning, string, step) {
  const range = instrumentOf(instrument)?.openStringRanges[string - 1];
  const openStrings = openStringsOf(tuning);
  if (!range || !openStrings) return null;
  const midi = openStrings[string - 1] + step;
  if (midi < range.lowest || midi > range.highest) return null;
  return tuningText(openStrings.map((each, index) => (index === string - 1 ? midi : each)));
}

const BLACK_KEYS = Object.freeze([1, 3, 6, 8, 10]);

// How a tuning's open strings are named: with flats when its lowest string is
// a black key, as E♭ standard is (E♭ A♭ D♭ G♭ B♭ E♭), otherwise with sharps,
// as open D is (D A D F♯ A D). True for the sharp side.
export function tuningSharpSpelling(tuning) {
  const lowest = Math.min(...openStringsOf(tuning));
  return !BLACK_KEYS.includes(lowest % 12);
}

// The preset a tuning is, or undefined for a custom one.
export function tuningPresetOf(instrument, tuning) {
  return instrumentOf(instrument)?.tunings.find((preset) => preset.tuning === tuning);
}

// A neck the model can build: a known instrument, a tuning in the neck's own
// text (so that one neck has one spelling) within each string's range, and
// a capo from 0 to HIGHEST_CAPO_FRET.
export function isValidNeck(neck) {
  const entry = instrumentOf(neck?.instrument);
  const openStrings = openStringsOf(neck?.tuning);
  return (
    entry !== undefined &&
    openStrings !== null &&
    openStrings.length === entry.stringCount &&
    tuningText(openStrings) === neck.tuning &&
    openStrings.every((midi, index) => {
      const { lowest, highest } = entry.openStringRanges[index];
      return midi >= lowest && midi <= highest;
    }) &&
    Number.isInteger(neck.capo) &&
    neck.capo >= 0 &&
    neck.capo <= HIGHEST_CAPO_FRET
  );
}
