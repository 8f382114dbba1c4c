// One note row per fingerboard position (open string and frets 1 to 18) of a
// neck: an instrument in a tuning, with or without a capo. Rows are built
// from the open strings and frozen, each a record:
//   string, fret        the position (string 1 is the top string of the tablature view)
//   midi                the MIDI note number (60 is middle C, C4)
//   pitchClass, octave  semitones above C (0 to 11), and the octave in scientific pitch notation
//   pitchName           "F#3": letter, "#" for a black key, octave; never a flat
//   flatName, sharpName         English names on the flat and the sharp side ("Gb", "F#")
//   flatNameLatin, sharpNameLatin   Latin names likewise ("sol♭", "fa♯")

import { instrumentOf, isValidNeck, openStringsOf, standardNeck } from './instruments.js';

export const HIGHEST_FRET = 18;

// By semitone from C: pitch name, English flat-side, English sharp-side,
// Latin flat-side, Latin sharp-side.
const SPELLINGS = [
  ['C', 'C', 'C', 'do', 'do'],
  ['C#', 'Db', 'C#', 'r\u00e9\u266d', 'do\u266f'],
  ['D', 'D', 'D', 'r\u00e9', 'r\u00e9'],
  ['D#', 'Eb', 'D#', 'mi\u266d', 'r\u00e9\u266f'],
  ['E', 'E', 'E', 'mi', 'mi'],
  ['F', 'F', 'F', 'fa', 'fa'],
  ['F#', 'Gb', 'F#', 'sol\u266d', 'fa\u266f'],
  ['G', 'G', 'G', 'sol', 'sol'],
  ['G#', 'Ab', 'G#', 'la\u266d', 'sol\u266f'],
  ['A', 'A', 'A', 'la', 'la'],
  ['A#', 'Bb', 'A#', 'si\u266d', 'la\u266f'],
  ['B', 'B', 'B', 'si', 'si'],
];

// Undefined for anything but an instrument's id: only the catalogue's own
// ids count, not the names every object inherits ("constructor", "toString").
export function stringCountOf(instrument) {
  return instrumentOf(instrument)?.stringCount;
}

function buildRow(string, fret, midi) {
  const pitchClass = midi % 12;
  const [pitchLetters, flatName, sharpName, flatNameLatin, sharpNameLatin] = SPELLINGS[pitchClass];
  const octave = Math.floor(midi / 12) - 1;
  return Object.freeze({
    string,
    fret,
    midi,
    pitchClass,
    octave,
    pitchName: pitchLetters + octave,
    flatName,
    sharpName,
    flatNameLatin,
    sharpNameLatin,
  });
}

// The strings by open pitch, lowest first; strings tuned alike go
// highest-numbered first. On the guitar and the bass in standard tuning that
// is string 6 (or 4) down to string 1. On the re-entrant ukulele (G4 C4 E4
// A4) it is 3, 2, 4, 1: the order keeps its promise that a search in table
// order meets a pitch first on the lowest-pitched string, at its highest
// fret, which is where the microphone answers a heard note. Ordered by number
// instead, it would answer an open A4 at string 4 fret 2 before string 3 fret
// 9, and G4 at the open string 4: each instrument would have its own rule.
function stringsLowestFirst(openMidi) {
  const strings = openMidi.map((_, index) => index + 1);
  return strings.sort((a, b) => openMidi[a - 1] - openMidi[b - 1] || b - a);
}

// Lowest-pitched string first, frets ascending; frets under the capo have no
// row (they are out of play), and the capo's fret sounds the open string
// raised, so a row's fret is always the neck's own.
function buildTable(openMidi, capo) {
  const rows = [];
  for (const string of stringsLowestFirst(openMidi)) {
    for (let fret = capo; fret <= HIGHEST_FRET; fret++) {
      rows.push(buildRow(string, fret, openMidi[string - 1] + fret));
    }
  }
  return Object.freeze(rows);
}

const tableOfNeck = ({ tuning, capo }) => buildTable(openStringsOf(tuning), capo);

export const FRETBOARD_NOTES = tableOfNeck(standardNeck('guitare'));
export const FRETBOARD_BASSE_NOTES = tableOfNeck(standardNeck('basse'));

const keyOf = (neck) => JSON.stringify([neck?.instrument, neck?.tuning, neck?.capo]);
const DEFAULT_TABLES = new Map([
  [keyOf(standardNeck('guitare')), FRETBOARD_NOTES],
  [keyOf(standardNeck('basse')), FRETBOARD_BASSE_NOTES],
]);
// Views tell an unchanged table by identity, so a neck gives back the same
// table; the most recent necks are kept, the oldest dropped past this many,
// so that stepping through custom tunings does not pile tables up.
const REMEMBERED_NECKS = 32;
const recentTables = new Map();

// The note table of a neck ({ instrument, tuning, capo }, see instruments.js).
// Throws a RangeError for a neck that isValidNeck refuses.
export function noteTableOf(neck) {
  const key = keyOf(neck);
  const table = DEFAULT_TABLES.get(key) ?? recentTables.get(key);
  if (table) {
    if (recentTables.delete(key)) recentTables.set(key, table);
    return table;
  }
  if (!isValidNeck(neck)) throw new RangeError(`not a neck: ${JSON.stringify(neck)}`);
  const built = tableOfNeck(neck);
  recentTables.set(key, built);
  if (recentTables.size > REMEMBERED_NECKS) recentTables.delete(recentTables.keys().next().value);
  return built;
}
