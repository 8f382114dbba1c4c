// Names as a screen reader speaks them: signs in words, the octave a plain
// number, the spelling and notation the screen shows.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { findNoteRow } from '../../../src/music/noteRows.js';
import { FRETBOARD_NOTES } from '../../../src/music/noteTables.js';
import { spokenNoteName, spokenSpelledName } from '../../../src/display/spokenNames.js';
import { EN } from '../../../src/texts/en.js';
import { FR } from '../../../src/texts/fr.js';

const guitar = FRETBOARD_NOTES;
const F_SHARP_2 = findNoteRow(guitar, 6, 2);
const B_FLAT_2 = findNoteRow(guitar, 5, 1);
const E_2 = findNoteRow(guitar, 6, 0);

describe('a note row spoken', () => {
  const cases = [
    [F_SHARP_2, 'anglo', true, 'F dièse 2'],
    [F_SHARP_2, 'anglo', false, 'G bémol 2'],
    [F_SHARP_2, 'latin', true, 'fa dièse 2'],
    [B_FLAT_2, 'latin', null, 'si bémol 2'],
    [B_FLAT_2, 'both', true, 'A dièse, la dièse 2'],
    [E_2, 'both', false, 'E, mi 2'],
    [E_2, undefined, null, 'E 2'],
  ];
  for (const [row, notation, sharpSpelling, spoken] of cases) {
    it(`${row.pitchName} in ${notation ?? 'the default notation'}, ${sharpSpelling ? 'sharp' : 'flat'} side: "${spoken}"`, () => {
      const name = spokenNoteName(FR, row, notation, sharpSpelling);
      assert.equal(name, spoken);
      assert.doesNotMatch(name, /[♯♭()]/);
    });
  }
});

describe('a name without octave spoken', () => {
  const cases = [
    [{ letter: 'E', accidental: 'b' }, 'anglo', 'E bémol'],
    [{ letter: 'B', accidental: '' }, 'latin', 'si'],
    [{ letter: 'C', accidental: '#' }, 'both', 'C dièse, do dièse'],
  ];
  for (const [spelled, notation, spoken] of cases) {
    it(`"${spoken}"`, () => assert.equal(spokenSpelledName(FR, spelled, notation), spoken));
  }
});

describe('spoken in English', () => {
  const cases = [
    [spokenNoteName(EN, F_SHARP_2, 'anglo', true), 'F sharp 2'],
    [spokenNoteName(EN, B_FLAT_2, 'both', false), 'B flat, si flat 2'],
    [spokenSpelledName(EN, { letter: 'E', accidental: 'b' }, 'anglo'), 'E flat'],
  ];
  for (const [name, spoken] of cases) it(`"${spoken}"`, () => assert.equal(name, spoken));
});
