import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import {
  INSTRUMENT_IDS,
  instrumentOf,
  isValidNeck,
  openStringsOf,
  retunedString,
  standardNeck,
  tuningPresetOf,
  tuningSharpSpelling,
  tuningText,
} from '../../../src/music/instruments.js';
import { FRETBOARD_BASSE_NOTES, FRETBOARD_NOTES, noteTableOf, stringCountOf } from '../../../src/music/noteTables.js';
import { findNoteRow } from '../../../src/music/noteRows.js';

const neck = (instrument, tuning = standardNeck(instrument).tuning, capo = 0) => ({ instrument, tuning, capo });
const presetNeck = (instrument, presetId) =>
  neck(instrument, instrumentOf(instrument).tunings.find((preset) => preset.id === presetId).tuning);
const positionsOf = (table, pitchName) =>
  table.filter((row) => row.pitchName === pitchName).map((row) => [row.string, row.fret]);

describe('the catalogue', () => {
  test('six instruments, each with its family, strings and standard tuning first', () => {
    const expected = [
      ['guitare', 'guitare', 6, 'E2 A2 D3 G3 B3 E4'],
      ['guitare7', 'guitare', 7, 'B1 E2 A2 D3 G3 B3 E4'],
      ['basse', 'basse', 4, 'E1 A1 D2 G2'],
      ['basse5', 'basse', 5, 'B0 E1 A1 D2 G2'],
      ['basse6', 'basse', 6, 'B0 E1 A1 D2 G2 C3'],
      ['ukulele', 'ukulele', 4, 'G4 C4 E4 A4'],
    ];
    assert.deepEqual(INSTRUMENT_IDS, expected.map(([id]) => id));
    for (const [id, family, strings, tuning] of expected) {
      const entry = instrumentOf(id);
      assert.deepEqual([entry.family, entry.stringCount, stringCountOf(id)], [family, strings, strings], id);
      assert.deepEqual(standardNeck(id), { instrument: id, tuning, capo: 0 });
    }
  });

  test('names every object has are no instrument', () => {
    for (const name of ['violon', 'constructor', 'toString', '__proto__', 'hasOwnProperty', undefined]) {
      assert.equal(instrumentOf(name), undefined, String(name));
      assert.equal(stringCountOf(name), undefined, String(name));
    }
  });

  test('the presets asked for are there, each with a tuning of its string count', () => {
    const required = {
      guitare: ['standard', 'dropD', 'dStandard', 'ebStandard', 'dropC', 'dadgad', 'openG', 'openD', 'openE'],
      guitare7: ['standard', 'dropA', 'ebStandard'],
      basse: ['standard', 'dropD', 'ebStandard'],
      basse5: ['standard', 'dropA', 'ebStandard'],
      basse6: ['standard', 'dropA', 'ebStandard'],
      ukulele: ['standard', 'lowG'],
    };
    for (const id of INSTRUMENT_IDS) {
      const { tunings, stringCount } = instrumentOf(id);
      assert.deepEqual(tunings.map((preset) => preset.id), required[id], id);
      for (const preset of tunings) {
        assert.ok(isValidNeck(neck(id, preset.tuning)), `${id} ${preset.id}: ${preset.tuning}`);
        assert.equal(openStringsOf(preset.tuning).length, stringCount);
        assert.equal(tuningPresetOf(id, preset.tuning), preset);
      }
    }
    assert.equal(tuningPresetOf('guitare', 'F2 A2 D3 G3 B3 E4'), undefined, 'a custom tuning is no preset');
    assert.equal(tuningPresetOf('basse', 'E2 A2 D3 G3 B3 E4'), undefined, "another instrument's tuning");
  });

  test('a custom tuning may take each open string a whole tone past its presets', () => {
    // string: [lowest, highest]
    const cases = [
      ['guitare', 6, 'A#1', 'F#2'],
      ['guitare', 5, 'F2', 'C#3'],
      ['guitare', 1, 'C4', 'F#4'],
      ['guitare7', 7, 'G1', 'C#2'],
      ['basse', 4, 'C1', 'F#1'],
      ['basse5', 5, 'G0', 'C#1'],
      ['basse6', 1, 'A2', 'D3'],
      // Both standard tunings of string 4, re-entrant G4 and low G3, and all between.
      ['ukulele', 4, 'F3', 'A4'],
      ['ukulele', 3, 'A#3', 'D4'],
    ];
    for (const [id, string, lowest, highest] of cases) {
      const range = instrumentOf(id).openStringRanges[string - 1];
      assert.deepEqual(
        [range.lowest, range.highest].map((midi) => tuningText([midi])),
        [lowest, highest],
        `${id} string ${string}`,
      );
    }
  });
});

describe('tunings as text', () => {
  test('read from the highest-numbered string down to string 1, sharps or flats', () => {
    assert.deepEqual(openStringsOf('D2 A2 D3 G3 B3 E4'), [64, 59, 55, 50, 45, 38]);
    assert.deepEqual(openStringsOf('  Eb2 Ab2  Db3 '), [49, 44, 39]);
    assert.equal(tuningText([64, 59, 55, 50, 45, 38]), 'D2 A2 D3 G3 B3 E4');
    assert.equal(tuningText(openStringsOf('Eb2 Ab2 Db3 Gb3 Bb3 Eb4')), 'D#2 G#2 C#3 F#3 A#3 D#4');
  });

  test('anything that is not a pitch name reads as no tuning', () => {
    for (const text of ['', 'H2 A2', 'E A2', 'E10', 'Cb3', 'E#2', 'e2', 'E2,A2', 'E-1', null, 42]) {
      assert.equal(openStringsOf(text), null, String(text));
    }
  });
});

describe('necks the model refuses', () => {
  const cases = [
    { why: 'unknown instrument', tweak: { instrument: 'banjo' } },
    { why: 'one string short', tweak: { tuning: 'A2 D3 G3 B3 E4' } },
    { why: 'one string too many', tweak: { tuning: 'B1 E2 A2 D3 G3 B3 E4' } },
    { why: 'string 6 below its range', tweak: { tuning: 'A1 A2 D3 G3 B3 E4' } },
    { why: 'string 1 above its range', tweak: { tuning: 'E2 A2 D3 G3 B3 G4' } },
    { why: 'a flat where the neck writes a sharp', tweak: { tuning: 'Eb2 A2 D3 G3 B3 E4' } },
    { why: 'two spaces', tweak: { tuning: 'E2  A2 D3 G3 B3 E4' } },
    { why: 'a capo past fret 7', tweak: { capo: 8 } },
    { why: 'a capo below the nut', tweak: { capo: -1 } },
    { why: 'a capo between frets', tweak: { capo: 1.5 } },
    { why: 'a capo as text', tweak: { capo: '2' } },
    { why: 'no tuning', tweak: { tuning: undefined } },
  ];
  for (const { why, tweak } of cases) {
    test(why, () => {
      const refused = { ...neck('guitare'), ...tweak };
      assert.equal(isValidNeck(refused), false);
      assert.throws(() => noteTableOf(refused), RangeError);
    });
  }

  test('nothing at all', () => {
    assert.equal(isValidNeck(null), false);
    assert.throws(() => noteTableOf(null), RangeError);
  });
});

describe('note tables built from the open strings', () => {
  test('the default necks give exactly the two tables of today, the very same values', () => {
    assert.equal(noteTableOf(standardNeck('guitare')), FRETBOARD_NOTES);
    assert.equal(noteTableOf(standardNeck('basse')), FRETBOARD_BASSE_NOTES);
    // Built afresh from another object, and after many other necks.
    for (let capo = 1; capo <= 7; capo++) for (const id of INSTRUMENT_IDS) noteTableOf(neck(id, undefined, capo));
    assert.equal(noteTableOf({ instrument: 'guitare', tuning: 'E2 A2 D3 G3 B3 E4', capo: 0 }), FRETBOARD_NOTES);
  });

  test('known positions of every instrument and tuning, with both spellings', () => {
    // neck, string, fret, pitch name, flat-side and sharp-side English and Latin names
    const cases = [
      [neck('guitare7'), 7, 0, 'B1', 'B', 'B', 'si', 'si'],
      [neck('guitare7'), 7, 12, 'B2', 'B', 'B', 'si', 'si'],
      [neck('guitare7'), 7, 18, 'F3', 'F', 'F', 'fa', 'fa'],
      [neck('guitare7'), 1, 18, 'A#5', 'Bb', 'A#', 'si♭', 'la♯'],
      [presetNeck('guitare7', 'dropA'), 7, 0, 'A1', 'A', 'A', 'la', 'la'],
      [presetNeck('guitare', 'dropD'), 6, 0, 'D2', 'D', 'D', 'ré', 'ré'],
      [presetNeck('guitare', 'dropD'), 6, 2, 'E2', 'E', 'E', 'mi', 'mi'],
      [presetNeck('guitare', 'dropD'), 6, 18, 'G#3', 'Ab', 'G#', 'la♭', 'sol♯'],
      [presetNeck('guitare', 'dropD'), 5, 0, 'A2', 'A', 'A', 'la', 'la'],
      [presetNeck('guitare', 'ebStandard'), 6, 0, 'D#2', 'Eb', 'D#', 'mi♭', 'ré♯'],
      [presetNeck('guitare', 'ebStandard'), 1, 12, 'D#5', 'Eb', 'D#', 'mi♭', 'ré♯'],
      [presetNeck('guitare', 'dropC'), 6, 0, 'C2', 'C', 'C', 'do', 'do'],
      [presetNeck('guitare', 'dadgad'), 2, 0, 'A3', 'A', 'A', 'la', 'la'],
      [presetNeck('guitare', 'dadgad'), 1, 18, 'G#5', 'Ab', 'G#', 'la♭', 'sol♯'],
      [presetNeck('guitare', 'openE'), 3, 0, 'G#3', 'Ab', 'G#', 'la♭', 'sol♯'],
      [presetNeck('guitare', 'openD'), 3, 1, 'G3', 'G', 'G', 'sol', 'sol'],
      [neck('basse'), 4, 0, 'E1', 'E', 'E', 'mi', 'mi'],
      [presetNeck('basse', 'dropD'), 4, 0, 'D1', 'D', 'D', 'ré', 'ré'],
      [neck('basse5'), 5, 0, 'B0', 'B', 'B', 'si', 'si'],
      [neck('basse5'), 5, 12, 'B1', 'B', 'B', 'si', 'si'],
      [neck('basse5'), 5, 18, 'F2', 'F', 'F', 'fa', 'fa'],
      [presetNeck('basse5', 'dropA'), 5, 0, 'A0', 'A', 'A', 'la', 'la'],
      [presetNeck('basse5', 'ebStandard'), 5, 1, 'B0', 'B', 'B', 'si', 'si'],
      [neck('basse6'), 1, 0, 'C3', 'C', 'C', 'do', 'do'],
      [neck('basse6'), 1, 18, 'F#4', 'Gb', 'F#', 'sol♭', 'fa♯'],
      [neck('ukulele'), 4, 0, 'G4', 'G', 'G', 'sol', 'sol'],
      [neck('ukulele'), 3, 0, 'C4', 'C', 'C', 'do', 'do'],
      [neck('ukulele'), 3, 1, 'C#4', 'Db', 'C#', 'ré♭', 'do♯'],
      [neck('ukulele'), 4, 12, 'G5', 'G', 'G', 'sol', 'sol'],
      [neck('ukulele'), 1, 18, 'D#6', 'Eb', 'D#', 'mi♭', 'ré♯'],
      [presetNeck('ukulele', 'lowG'), 4, 0, 'G3', 'G', 'G', 'sol', 'sol'],
      [presetNeck('ukulele', 'lowG'), 4, 18, 'C#5', 'Db', 'C#', 'ré♭', 'do♯'],
    ];
    for (const [at, string, fret, ...expected] of cases) {
      const row = findNoteRow(noteTableOf(at), string, fret);
      const where = `${at.instrument} ${at.tuning} ${string}/${fret}`;
      assert.deepEqual(
        [row.pitchName, row.flatName, row.sharpName, row.flatNameLatin, row.sharpNameLatin],
        expected,
        where,
      );
    }
  });

  test('every preset gives a row per position, each fret its open string raised', () => {
    for (const id of INSTRUMENT_IDS) {
      for (const { tuning } of instrumentOf(id).tunings) {
        const table = noteTableOf(neck(id, tuning));
        const { stringCount } = instrumentOf(id);
        assert.equal(table.length, stringCount * 19, `${id} ${tuning}`);
        const open = [];
        for (let string = stringCount; string >= 1; string--) open.push(findNoteRow(table, string, 0).pitchName);
        assert.equal(open.join(' '), tuning);
        for (const row of table) {
          assert.equal(row.midi, findNoteRow(table, row.string, 0).midi + row.fret, `${id} ${tuning} ${row.string}/${row.fret}`);
        }
      }
    }
  });

  test('rows run from the lowest-pitched open string, frets ascending', () => {
    const stringOrder = (table) => [...new Set(table.map((row) => row.string))];
    const cases = [
      { name: 'seven strings', neck: neck('guitare7'), order: [7, 6, 5, 4, 3, 2, 1] },
      { name: 'six-string bass', neck: neck('basse6'), order: [6, 5, 4, 3, 2, 1] },
      // Re-entrant: string 4 (G4) lies between string 2 (E4) and string 1 (A4).
      { name: 're-entrant ukulele', neck: neck('ukulele'), order: [3, 2, 4, 1] },
      { name: 'low-G ukulele', neck: presetNeck('ukulele', 'lowG'), order: [4, 3, 2, 1] },
      { name: 'strings 6 and 5 tuned alike', neck: neck('guitare', 'F2 F2 D3 G3 B3 E4'), order: [6, 5, 4, 3, 2, 1] },
      { name: 'string 5 tuned under string 6', neck: neck('guitare', 'F#2 F2 D3 G3 B3 E4'), order: [5, 6, 4, 3, 2, 1] },
    ];
    for (const { name, neck: at, order } of cases) {
      const table = noteTableOf(at);
      assert.deepEqual(stringOrder(table), order, name);
      table.forEach((row, index) => assert.equal(row.fret, index % 19, `${name} row ${index + 1}`));
    }
  });

  test('a search in table order meets a pitch first at its highest fret', () => {
    const cases = [
      { neck: neck('ukulele'), pitch: 'A4', positions: [[3, 9], [2, 5], [4, 2], [1, 0]] },
      { neck: neck('ukulele'), pitch: 'G4', positions: [[3, 7], [2, 3], [4, 0]] },
      { neck: presetNeck('guitare', 'dropD'), pitch: 'D3', positions: [[6, 12], [5, 5], [4, 0]] },
      { neck: neck('basse5'), pitch: 'E1', positions: [[5, 5], [4, 0]] },
    ];
    for (const { neck: at, pitch, positions } of cases) {
      assert.deepEqual(positionsOf(noteTableOf(at), pitch), positions, `${at.instrument} ${pitch}`);
    }
  });
});

describe('the capo', () => {
  test('takes the frets under it out of play on every string; its own fret sounds the open string raised', () => {
    const table = noteTableOf(neck('guitare', undefined, 2));
    assert.equal(table.length, 6 * 17);
    for (let string = 1; string <= 6; string++) {
      assert.equal(findNoteRow(table, string, 0), null, `string ${string} open`);
      assert.equal(findNoteRow(table, string, 1), null, `string ${string} fret 1`);
    }
    assert.deepEqual([table[0].string, table[0].fret, table[0].pitchName], [6, 2, 'F#2']);
    assert.equal(findNoteRow(table, 1, 2).pitchName, 'F#4');
    // Fret numbers stay the neck's: fret 5 is still A2 on string 6.
    assert.equal(findNoteRow(table, 6, 5).pitchName, 'A2');
    assert.equal(findNoteRow(table, 1, 18).pitchName, 'A#5');
    assert.deepEqual(positionsOf(table, 'E2'), [], 'the open low E is gone');
    assert.deepEqual(positionsOf(table, 'E4'), [[4, 14], [3, 9], [2, 5]]);
  });

  test('on every fret from 1 to 7, on any neck', () => {
    for (const id of INSTRUMENT_IDS) {
      for (let capo = 1; capo <= 7; capo++) {
        const table = noteTableOf(neck(id, undefined, capo));
        assert.equal(table.length, instrumentOf(id).stringCount * (19 - capo), `${id} capo ${capo}`);
        assert.equal(Math.min(...table.map((row) => row.fret)), capo);
      }
    }
    // A capo on a re-entrant ukulele keeps the order by open pitch.
    const ukulele = noteTableOf(neck('ukulele', undefined, 7));
    assert.deepEqual([...new Set(ukulele.map((row) => row.string))], [3, 2, 4, 1]);
  });
});

describe('one neck, one table', () => {
  test('the same neck gives the same frozen table; another capo or tuning another one', () => {
    const first = noteTableOf(neck('basse5', undefined, 3));
    assert.equal(noteTableOf({ capo: 3, instrument: 'basse5', tuning: 'B0 E1 A1 D2 G2' }), first);
    assert.notEqual(noteTableOf(neck('basse5', undefined, 4)), first);
    assert.notEqual(noteTableOf(presetNeck('basse5', 'dropA')), noteTableOf(neck('basse5')));
    assert.ok(Object.isFrozen(first));
    assert.ok(first.every(Object.isFrozen));
  });

  test('the neck in use keeps its table however many others are built', () => {
    const inUse = neck('guitare', 'E2 A2 D3 G3 B3 E4', 1);
    const kept = noteTableOf(inUse);
    const { lowest, highest } = instrumentOf('ukulele').openStringRanges[3];
    for (let capo = 0; capo <= 7; capo++) {
      for (let midi = lowest; midi <= highest; midi++) {
        noteTableOf(neck('ukulele', tuningText([69, 64, 60, midi]), capo));
        assert.equal(noteTableOf(inUse), kept, `after ukulele string 4 at ${midi}, capo ${capo}`);
      }
    }
  });
});

describe('a custom tuning, one string at a time', () => {
  test('moves one open string a semitone, and stops at the ends of its range', () => {
    const cases = [
      ['guitare', 'E2 A2 D3 G3 B3 E4', 6, -1, 'D#2 A2 D3 G3 B3 E4'],
      ['guitare', 'E2 A2 D3 G3 B3 E4', 1, 1, 'E2 A2 D3 G3 B3 F4'],
      ['guitare', 'A#1 A2 D3 G3 B3 E4', 6, -1, null],
      ['guitare', 'E2 A2 D3 G3 B3 F#4', 1, 1, null],
      ['basse5', 'B0 E1 A1 D2 G2', 5, -1, 'A#0 E1 A1 D2 G2'],
      // The re-entrant string 4 goes down to F3, past the low-G tuning.
      ['ukulele', 'G3 C4 E4 A4', 4, -1, 'F#3 C4 E4 A4'],
      ['ukulele', 'F3 C4 E4 A4', 4, -1, null],
      ['guitare', 'E2 A2 D3 G3 B3 E4', 7, 1, null],
      ['guitare', 'E2 A2 D3 G3 B3 E4', 0, 1, null],
      ['violon', 'G3 D4 A4 E5', 1, 1, null],
    ];
    for (const [instrument, tuning, string, step, expected] of cases) {
      assert.equal(retunedString(instrument, tuning, string, step), expected, `${instrument} ${tuning}: string ${string} ${step}`);
    }
  });

  test('names the open strings with flats when the lowest is a black key, otherwise with sharps', () => {
    const cases = [
      ['D#2 G#2 C#3 F#3 A#3 D#4', false],
      ['A#0 D#1 G#1 C#2 F#2 B2', false],
      ['D2 A2 D3 F#3 A3 D4', true],
      ['E2 B2 E3 G#3 B3 E4', true],
      // The ukulele's lowest string is its third, C4, not its fourth.
      ['G#4 C#4 F4 A#4', false],
      ['G4 C4 E4 A4', true],
    ];
    for (const [tuning, sharp] of cases) assert.equal(tuningSharpSpelling(tuning), sharp, tuning);
  });
});
