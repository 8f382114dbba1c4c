import { test } from 'node:test';
import assert from 'node:assert/strict';
import { FRETBOARD_NOTES, FRETBOARD_BASSE_NOTES } from '../../../src/music/noteTables.js';
import { noteTable } from '../../../src/practice/neck.js';
import { initialState } from '../../../src/practice/state.js';
import {
  findNoteRow,
  isSamePitch,
  isSameNoteNameOtherOctave,
  isNaturalNote,
} from '../../../src/music/noteRows.js';

const pitchAt = (table, string, fret) => findNoteRow(table, string, fret)?.pitchName;

test('the default necks in use get the specified tables and every grid position has a row', () => {
  const cases = [
    { instrument: 'guitare', tuning: 'E2 A2 D3 G3 B3 E4', table: FRETBOARD_NOTES, strings: 6 },
    { instrument: 'basse', tuning: 'E1 A1 D2 G2', table: FRETBOARD_BASSE_NOTES, strings: 4 },
  ];
  for (const { instrument, tuning, table, strings } of cases) {
    assert.equal(noteTable({ ...initialState(1), instrument, tuning }), table);
    for (let string = 1; string <= strings; string++) {
      for (let fret = 0; fret <= 18; fret++) assert.ok(findNoteRow(table, string, fret), `${instrument} ${string}/${fret}`);
    }
  }
});

test('row at a position', () => {
  const cases = [
    [FRETBOARD_NOTES, 4, 1, 'D#3'],
    [FRETBOARD_NOTES, 1, 0, 'E4'],
    [FRETBOARD_BASSE_NOTES, 3, 5, 'D2'],
    [FRETBOARD_BASSE_NOTES, 5, 0, undefined],
    [FRETBOARD_NOTES, 1, 19, undefined],
  ];
  for (const [table, string, fret, pitch] of cases) assert.equal(pitchAt(table, string, fret), pitch, `${string}/${fret}`);
});

test('same pitch and same note name in another octave', () => {
  const row = (pitch) => FRETBOARD_NOTES.find((r) => r.pitchName === pitch);
  const cases = [
    { a: 'A#2', b: 'A#3', samePitch: false, sameName: true },
    { a: 'A2', b: 'A#2', samePitch: false, sameName: false },
    { a: 'A2', b: 'A#3', samePitch: false, sameName: false },
    { a: 'C#3', b: 'C#4', samePitch: false, sameName: true },
    { a: 'E2', b: 'E5', samePitch: false, sameName: true },
    { a: 'E4', b: 'E4', samePitch: true, sameName: false },
  ];
  for (const { a, b, samePitch, sameName } of cases) {
    assert.equal(isSamePitch(row(a), row(b)), samePitch, `${a} ${b}`);
    assert.equal(isSameNoteNameOtherOctave(row(a), row(b)), sameName, `${a} ${b}`);
  }
  // Different positions, same pitch.
  assert.ok(isSamePitch(findNoteRow(FRETBOARD_NOTES, 4, 14), findNoteRow(FRETBOARD_NOTES, 1, 0)));
});

test('natural notes are the white keys; the letter B is no flat', () => {
  const cases = [
    [6, 7, true], // B2
    [6, 6, false], // A#2 / Bb2
    [6, 0, true], // E2
    [6, 2, false], // F#2 / Gb2
    [5, 3, true], // C3
  ];
  for (const [string, fret, natural] of cases) {
    assert.equal(isNaturalNote(findNoteRow(FRETBOARD_NOTES, string, fret)), natural, `${string}/${fret}`);
  }
  const naturalNames = new Set(FRETBOARD_NOTES.filter(isNaturalNote).map((r) => r.pitchName.replace(/\d/g, '')));
  assert.deepEqual([...naturalNames].sort(), ['A', 'B', 'C', 'D', 'E', 'F', 'G']);
});
