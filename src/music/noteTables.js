// One note row per fingerboard position (open string and frets 1 to 18) of
// the guitar and the bass in standard tuning. Rows are built once from the
// tuning and frozen, each a record:
//   string, fret        the position (string 1 is the highest-pitched)
//   midi                the MIDI note number (60 is middle C, C4)
//   pitchClass, octave  semitones above C (0 to 11), and the octave in scientific pitch notation
//   pitchName           "F#3": letter, "#" for a black key, octave; never a flat
//   flatName, sharpName         English names on the flat and the sharp side ("Gb", "F#")
//   flatNameLatin, sharpNameLatin   Latin names likewise ("sol♭", "fa♯")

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

// Open-string MIDI numbers, string 1 first.
const OPEN_STRINGS = Object.freeze({
  guitare: Object.freeze([64, 59, 55, 50, 45, 40]),
  basse: Object.freeze([43, 38, 33, 28]),
});

// Undefined for anything but `guitare` and `basse`: only the table's own
// keys count, not the names every object inherits ("constructor", "toString").
export function stringCountOf(instrument) {
  return Object.hasOwn(OPEN_STRINGS, instrument) ? OPEN_STRINGS[instrument].length : undefined;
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

// Lowest-pitched string first, frets ascending: a search in table order meets
// the position on the lowest string (highest fret) first.
function buildTable(openMidi) {
  const rows = [];
  for (let string = openMidi.length; string >= 1; string--) {
    for (let fret = 0; fret <= HIGHEST_FRET; fret++) {
      rows.push(buildRow(string, fret, openMidi[string - 1] + fret));
    }
  }
  return Object.freeze(rows);
}

export const FRETBOARD_NOTES = buildTable(OPEN_STRINGS.guitare);
export const FRETBOARD_BASSE_NOTES = buildTable(OPEN_STRINGS.basse);
