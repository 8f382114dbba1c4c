import { test } from 'node:test';
import assert from 'node:assert/strict';
import { staffPosition } from '../../../src/display/staffGeometry.js';
import * as notes from '../../../src/music/noteTables.js';

// Each row with the staff position the staff works out for it, as the twelve
// columns of the reference list: string, fret, pitch name, flat-side and
// sharp-side English names, Latin names, staff heights, ledger-line codes and
// the octava flag.
const [COL_CORDE, COL_CASE, COL_NOTE_SYNTH, COL_NOM1, COL_NOM2, COL_NOM1_LAT, COL_NOM2_LAT] = [0, 1, 2, 3, 4, 5, 6];
const [COL_PLACE_PORTEE1, COL_PLACE_PORTEE2, COL_LIGNE_SUPPLEMENT1, COL_LIGNE_SUPPLEMENT2, COL_OCTAVA] = [7, 8, 9, 10, 11];

// The reference list writes ledger lines as a code: "i1" for one below, "s3"
// for three above, empty for none.
const ledgerCode = (ledger) => (ledger ? `${ledger.side === 'below' ? 'i' : 's'}${ledger.count}` : '');

function asColumns(table, instrument) {
  return table.map((row) => {
    const staff = staffPosition(row, instrument);
    return [
      row.string, row.fret, row.pitchName, row.flatName, row.sharpName, row.flatNameLatin, row.sharpNameLatin,
      staff.flatHeight, staff.sharpHeight, ledgerCode(staff.flatLedger), ledgerCode(staff.sharpLedger), staff.octava ? 1 : 0,
    ];
  });
}

const FRETBOARD_NOTES = asColumns(notes.FRETBOARD_NOTES, 'guitare');
const FRETBOARD_BASSE_NOTES = asColumns(notes.FRETBOARD_BASSE_NOTES, 'basse');

const TABLES = [
  { name: 'guitar', table: FRETBOARD_NOTES, strings: 6, rows: 114, pitches: 43 },
  { name: 'bass', table: FRETBOARD_BASSE_NOTES, strings: 4, rows: 76, pitches: 34 },
];

const rowAt = (table, string, fret) =>
  table.find((row) => row[COL_CORDE] === string && row[COL_CASE] === fret);

test('row counts, first and last rows', () => {
  const cases = [
    { table: FRETBOARD_NOTES, count: 114, first: [6, 0, 'E2'], last: [1, 18, 'A#5'] },
    { table: FRETBOARD_BASSE_NOTES, count: 76, first: [4, 0, 'E1'], last: [1, 18, 'C#4'] },
  ];
  for (const { table, count, first, last } of cases) {
    assert.equal(table.length, count);
    assert.deepEqual(table[0].slice(0, 3), first);
    assert.deepEqual(table.at(-1).slice(0, 3), last);
  }
});

test('rows run lowest string first, frets ascending, every row twelve columns', () => {
  for (const { name, table, strings } of TABLES) {
    table.forEach((row, index) => {
      assert.equal(row.length, 12, `${name} row ${index + 1}`);
      const string = row[COL_CORDE];
      const fret = row[COL_CASE];
      assert.ok(string >= 1 && string <= strings && fret >= 0 && fret <= 18);
      assert.equal(index, (strings - string) * 19 + fret, `${name} string ${string} fret ${fret}`);
    });
  }
});

// Rows copied from the reference list of telling rows, columns 1 to 12.
const TELLING_ROWS = [
  [FRETBOARD_NOTES, [6, 0, 'E2', 'E', 'E', 'mi', 'mi', 330, 330, 'i3', 'i3', 0]],
  [FRETBOARD_NOTES, [6, 2, 'F#2', 'Gb', 'F#', 'sol♭', 'fa♯', 300, 315, 'i2', 'i3', 0]],
  [FRETBOARD_NOTES, [6, 9, 'C#3', 'Db', 'C#', 'ré♭', 'do♯', 240, 255, '', 'i1', 0]],
  [FRETBOARD_NOTES, [3, 13, 'G#4', 'Ab', 'G#', 'la♭', 'sol♯', 75, 90, 's1', '', 0]],
  [FRETBOARD_NOTES, [2, 16, 'D#5', 'Eb', 'D#', 'mi♭', 'ré♯', 15, 30, 's3', 's2', 0]],
  [FRETBOARD_NOTES, [1, 13, 'F5', 'F', 'F', 'fa', 'fa', 105, 105, '', '', 1]],
  [FRETBOARD_NOTES, [1, 18, 'A#5', 'Bb', 'A#', 'si♭', 'la♯', 60, 75, 's1', 's1', 1]],
  [FRETBOARD_BASSE_NOTES, [4, 0, 'E1', 'E', 'E', 'mi', 'mi', 255, 255, 'i1', 'i1', 0]],
  [FRETBOARD_BASSE_NOTES, [2, 16, 'F#3', 'Gb', 'F#', 'sol♭', 'fa♯', 15, 30, 's3', 's2', 0]],
  [FRETBOARD_BASSE_NOTES, [1, 13, 'G#3', 'Ab', 'G#', 'la♭', 'sol♯', 105, 120, '', '', 1]],
  [FRETBOARD_BASSE_NOTES, [1, 18, 'C#4', 'Db', 'C#', 'ré♭', 'do♯', 60, 75, 's1', 's1', 1]],
  // Further edge rows: C#3 on string 5, G#4 on its other strings, the
  // highest notes without octava, F5 on string 2.
  [FRETBOARD_NOTES, [5, 4, 'C#3', 'Db', 'C#', 'ré♭', 'do♯', 240, 255, '', 'i1', 0]],
  [FRETBOARD_NOTES, [4, 18, 'G#4', 'Ab', 'G#', 'la♭', 'sol♯', 75, 90, 's1', '', 0]],
  [FRETBOARD_NOTES, [2, 9, 'G#4', 'Ab', 'G#', 'la♭', 'sol♯', 75, 90, 's1', '', 0]],
  [FRETBOARD_NOTES, [1, 4, 'G#4', 'Ab', 'G#', 'la♭', 'sol♯', 75, 90, 's1', '', 0]],
  [FRETBOARD_NOTES, [2, 17, 'E5', 'E', 'E', 'mi', 'mi', 15, 15, 's3', 's3', 0]],
  [FRETBOARD_NOTES, [1, 12, 'E5', 'E', 'E', 'mi', 'mi', 15, 15, 's3', 's3', 0]],
  [FRETBOARD_NOTES, [2, 18, 'F5', 'F', 'F', 'fa', 'fa', 105, 105, '', '', 1]],
  [FRETBOARD_BASSE_NOTES, [2, 17, 'G3', 'G', 'G', 'sol', 'sol', 15, 15, 's3', 's3', 0]],
  [FRETBOARD_BASSE_NOTES, [1, 12, 'G3', 'G', 'G', 'sol', 'sol', 15, 15, 's3', 's3', 0]],
  [FRETBOARD_BASSE_NOTES, [2, 18, 'G#3', 'Ab', 'G#', 'la♭', 'sol♯', 105, 120, '', '', 1]],
];

test('telling rows match column for column', () => {
  for (const [table, expected] of TELLING_ROWS) {
    assert.deepEqual([...rowAt(table, expected[0], expected[1])], expected);
  }
});

test('"ré" uses the precomposed é', () => {
  const d = rowAt(FRETBOARD_NOTES, 4, 0);
  assert.equal(d[COL_NOM1_LAT], 'r\u00e9');
  assert.equal(d[COL_NOM1_LAT].length, 2);
});

// Staff heights by letter and octave, before any octava shift.
const HEIGHTS = {
  guitar: {
    E2: 330, F2: 315, G2: 300, A2: 285, B2: 270, C3: 255, D3: 240, E3: 225, F3: 210, G3: 195,
    A3: 180, B3: 165, C4: 150, D4: 135, E4: 120, F4: 105, G4: 90, A4: 75, B4: 60, C5: 45,
    D5: 30, E5: 15,
  },
  bass: {
    E1: 255, F1: 240, G1: 225, A1: 210, B1: 195, C2: 180, D2: 165, E2: 150, F2: 135, G2: 120,
    A2: 105, B2: 90, C3: 75, D3: 60, E3: 45, F3: 30, G3: 15,
  },
};

const LEDGER_CODES = [
  [15, 's3'], [30, 's2'], [45, 's2'], [60, 's1'], [75, 's1'],
  [90, ''], [105, ''], [165, ''], [240, ''],
  [255, 'i1'], [270, 'i1'], [285, 'i2'], [300, 'i2'], [315, 'i3'], [330, 'i3'],
];
const ledgerCodeFor = (height) => {
  const entry = LEDGER_CODES.find(([h]) => h === height);
  return entry ? entry[1] : '';
};

test('every spelling sits at the height of its letter and octave, with its ledger code', () => {
  for (const { name, table } of TABLES) {
    for (const row of table) {
      const octave = Number(row[COL_NOTE_SYNTH].replace(/\D/g, ''));
      const spellings = [
        [row[COL_NOM1], row[COL_PLACE_PORTEE1], row[COL_LIGNE_SUPPLEMENT1]],
        [row[COL_NOM2], row[COL_PLACE_PORTEE2], row[COL_LIGNE_SUPPLEMENT2]],
      ];
      for (const [english, height, ledger] of spellings) {
        const where = `${name} ${row[COL_CORDE]}/${row[COL_CASE]} ${english}`;
        const written = row[COL_OCTAVA] ? `${english[0]}${octave - 1}` : `${english[0]}${octave}`;
        assert.equal(height, HEIGHTS[name][written], where);
        assert.ok(height >= 15 && height <= 330 && height % 15 === 0, where);
        assert.equal(ledger, ledgerCodeFor(height), where);
      }
    }
  }
});

test('black keys are one staff step apart, flat side higher; naturals spell alike', () => {
  for (const { table } of TABLES) {
    for (const row of table) {
      if (row[COL_NOTE_SYNTH].includes('#')) {
        assert.match(row[COL_NOM1], /^[A-G]b$/);
        assert.match(row[COL_NOM2], /^[A-G]#$/);
        assert.match(row[COL_NOM1_LAT], /♭$/);
        assert.match(row[COL_NOM2_LAT], /♯$/);
        assert.equal(row[COL_PLACE_PORTEE2] - row[COL_PLACE_PORTEE1], 15);
      } else {
        assert.equal(row[COL_NOM1], row[COL_NOM2]);
        assert.equal(row[COL_NOM1_LAT], row[COL_NOM2_LAT]);
        assert.equal(row[COL_PLACE_PORTEE1], row[COL_PLACE_PORTEE2]);
        assert.equal(row[COL_LIGNE_SUPPLEMENT1], row[COL_LIGNE_SUPPLEMENT2]);
      }
      assert.equal(row[COL_NOTE_SYNTH].replace(/\d/g, ''), row[COL_NOM2]);
    }
  }
});

test('exactly seven octava rows per table, at the listed positions', () => {
  const octavaPositions = (table) =>
    table.filter((row) => row[COL_OCTAVA] === 1).map((row) => `${row[COL_CORDE]}/${row[COL_CASE]}`);
  const expected = ['2/18', '1/13', '1/14', '1/15', '1/16', '1/17', '1/18'];
  assert.deepEqual(octavaPositions(FRETBOARD_NOTES), expected);
  assert.deepEqual(octavaPositions(FRETBOARD_BASSE_NOTES), expected);
  const pitches = (table) =>
    table.filter((row) => row[COL_OCTAVA] === 1 && row[COL_CORDE] === 1).map((row) => row[COL_NOTE_SYNTH]);
  assert.deepEqual(pitches(FRETBOARD_NOTES), ['F5', 'F#5', 'G5', 'G#5', 'A5', 'A#5']);
  assert.deepEqual(pitches(FRETBOARD_BASSE_NOTES), ['G#3', 'A3', 'A#3', 'B3', 'C4', 'C#4']);
});

test('every row of one pitch carries the same columns 3 to 12', () => {
  for (const { name, table, pitches } of TABLES) {
    const byPitch = new Map();
    for (const row of table) {
      const tail = JSON.stringify(row.slice(COL_NOTE_SYNTH));
      const seen = byPitch.get(row[COL_NOTE_SYNTH]);
      if (seen) assert.equal(tail, seen, `${name} ${row[COL_NOTE_SYNTH]}`);
      else byPitch.set(row[COL_NOTE_SYNTH], tail);
    }
    assert.equal(byPitch.size, pitches, name);
  }
});

test('a search in table order meets the lowest string first', () => {
  const cases = [
    { table: FRETBOARD_NOTES, pitch: 'E4', positions: [[4, 14], [3, 9], [2, 5], [1, 0]] },
    { table: FRETBOARD_BASSE_NOTES, pitch: 'G#3', positions: [[2, 18], [1, 13]] },
    { table: FRETBOARD_NOTES, pitch: 'C#3', positions: [[6, 9], [5, 4]] },
  ];
  for (const { table, pitch, positions } of cases) {
    const found = table
      .filter((row) => row[COL_NOTE_SYNTH] === pitch)
      .map((row) => [row[COL_CORDE], row[COL_CASE]]);
    assert.deepEqual(found, positions, pitch);
  }
});

test('the tables cannot be changed', () => {
  assert.ok(Object.isFrozen(notes.FRETBOARD_NOTES));
  assert.ok(Object.isFrozen(notes.FRETBOARD_BASSE_NOTES[0]));
  assert.throws(() => {
    notes.FRETBOARD_NOTES[0].pitchName = 'C0';
  }, TypeError);
});

test('a row names its fields and holds nothing else', () => {
  const fields = [
    'string', 'fret', 'midi', 'pitchClass', 'octave', 'pitchName', 'flatName', 'sharpName', 'flatNameLatin', 'sharpNameLatin',
  ];
  for (const table of [notes.FRETBOARD_NOTES, notes.FRETBOARD_BASSE_NOTES]) {
    for (const row of table) assert.deepEqual(Object.keys(row), fields);
  }
});

test('a row\'s numbers agree with its pitch name and its place on the neck', () => {
  const SHARP_NAMES = ['C', 'C#', 'D', 'D#', 'E', 'F', 'F#', 'G', 'G#', 'A', 'A#', 'B'];
  for (const table of [notes.FRETBOARD_NOTES, notes.FRETBOARD_BASSE_NOTES]) {
    for (const row of table) {
      const where = `${row.string}/${row.fret}`;
      assert.equal(row.pitchName, SHARP_NAMES[row.pitchClass] + row.octave, where);
      assert.equal(row.midi, (row.octave + 1) * 12 + row.pitchClass, where);
      const open = table.find((other) => other.string === row.string && other.fret === 0);
      assert.equal(row.midi - open.midi, row.fret, where);
    }
  }
  // Middle C is MIDI 60, C4: on the guitar's string 2, fret 1.
  assert.equal(notes.FRETBOARD_NOTES.find((row) => row.string === 2 && row.fret === 1).midi, 60);
});

test('string counts come only for the two instruments, not for names every object has', () => {
  const cases = [
    ['guitare', 6],
    ['basse', 4],
    ['violon', undefined],
    ['constructor', undefined],
    ['hasOwnProperty', undefined],
    ['toString', undefined],
    ['__proto__', undefined],
  ];
  for (const [instrument, count] of cases) assert.equal(notes.stringCountOf(instrument), count, instrument);
});
