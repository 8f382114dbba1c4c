// One row per fingerboard position (open string and frets 1 to 18) of the
// guitar and the bass in standard tuning. Rows are built once from the tuning,
// then frozen: every other module reads them in place, by column index.

export const COL_CORDE = 0;
export const COL_CASE = 1;
export const COL_NOTE_SYNTH = 2;
export const COL_NOM1 = 3;
export const COL_NOM2 = 4;
export const COL_NOM1_LAT = 5;
export const COL_NOM2_LAT = 6;
export const COL_PLACE_PORTEE1 = 7;
export const COL_PLACE_PORTEE2 = 8;
export const COL_LIGNE_SUPPLEMENT1 = 9;
export const COL_LIGNE_SUPPLEMENT2 = 10;
export const COL_OCTAVA = 11;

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

const LETTER_NUMBERS = { C: 0, D: 1, E: 2, F: 3, G: 4, A: 5, B: 6 };

// Staff heights are in pixels from the top of the staff area; one diatonic
// step is 15 px and the middle line's note head sits at 165.
const STAFF_STEP = 15;
const MIDDLE_LINE_HEIGHT = 165;
const HIGHEST_STAFF_HEIGHT = 15;
const OCTAVE_HEIGHT = 7 * STAFF_STEP;

// Open-string MIDI numbers, string 1 first, and the diatonic number of the
// note drawn on the middle line (B3 on the treble staff, D2 on the bass staff;
// both staffs sound an octave below what they show).
const GUITAR = { openMidi: [64, 59, 55, 50, 45, 40], middleLineDiatonic: 27 };
const BASS = { openMidi: [43, 38, 33, 28], middleLineDiatonic: 15 };

function staffHeight(englishName, octave, middleLineDiatonic) {
  const diatonic = 7 * octave + LETTER_NUMBERS[englishName[0]];
  return MIDDLE_LINE_HEIGHT - STAFF_STEP * (diatonic - middleLineDiatonic);
}

function ledgerLineCode(height) {
  if (height <= 15) return 's3';
  if (height <= 45) return 's2';
  if (height <= 75) return 's1';
  if (height <= 240) return '';
  if (height <= 270) return 'i1';
  if (height <= 300) return 'i2';
  return 'i3';
}

function buildRow(string, fret, midi, middleLineDiatonic) {
  const [pitchLetters, nom1, nom2, nom1Lat, nom2Lat] = SPELLINGS[midi % 12];
  const octave = Math.floor(midi / 12) - 1;
  let flatHeight = staffHeight(nom1, octave, middleLineDiatonic);
  let sharpHeight = staffHeight(nom2, octave, middleLineDiatonic);
  // Above the third ledger line the note is drawn an octave lower under 8va.
  const octava = flatHeight < HIGHEST_STAFF_HEIGHT ? 1 : 0;
  if (octava) {
    flatHeight += OCTAVE_HEIGHT;
    sharpHeight += OCTAVE_HEIGHT;
  }
  return Object.freeze([
    string,
    fret,
    pitchLetters + octave,
    nom1,
    nom2,
    nom1Lat,
    nom2Lat,
    flatHeight,
    sharpHeight,
    ledgerLineCode(flatHeight),
    ledgerLineCode(sharpHeight),
    octava,
  ]);
}

// Lowest-pitched string first, frets ascending: a search in table order meets
// the position on the lowest string (highest fret) first.
function buildTable({ openMidi, middleLineDiatonic }) {
  const rows = [];
  for (let string = openMidi.length; string >= 1; string--) {
    for (let fret = 0; fret <= HIGHEST_FRET; fret++) {
      rows.push(buildRow(string, fret, openMidi[string - 1] + fret, middleLineDiatonic));
    }
  }
  return Object.freeze(rows);
}

export const FRETBOARD_NOTES = buildTable(GUITAR);
export const FRETBOARD_BASSE_NOTES = buildTable(BASS);
