import { test } from 'node:test';
import assert from 'node:assert/strict';
import { sharedOctava, staffPlacement } from '../../../src/display/staffGeometry.js';
import { findNoteRow } from '../../../src/music/noteRows.js';
import { FRETBOARD_BASSE_NOTES, FRETBOARD_NOTES } from '../../../src/music/noteTables.js';

const GUITAR = FRETBOARD_NOTES;
const BASS = FRETBOARD_BASSE_NOTES;
const INSTRUMENT_OF = new Map([[GUITAR, 'guitare'], [BASS, 'basse']]);
const HEAD = (top) => ({ src: 'media/head.png', left: 120, top });
const SHARP = (top) => ({ src: 'media/alt_sharp.png', left: 100, top });
const FLAT = (top) => ({ src: 'media/alt_flat.png', left: 100, top });
const LEDGER = (file, top) => ({ src: `media/${file}.png`, left: 105, top });
const EIGHT_VA = { src: 'media/octave.png', left: 70, top: 0 };

const CASES = [
  {
    name: 'guitar E2: lowest head, three ledger lines below',
    table: GUITAR, string: 6, fret: 0, sharpSpelling: true,
    head: HEAD(330), alteration: null, ledgerLines: LEDGER('ligne_inf3', 240), octava: null,
  },
  {
    name: 'guitar C#3 sharp-side: on the first ledger line below',
    table: GUITAR, string: 6, fret: 9, sharpSpelling: true,
    head: HEAD(255), alteration: SHARP(240), ledgerLines: LEDGER('ligne_inf1', 240), octava: null,
  },
  {
    name: 'guitar Db3 flat-side: one step higher, no ledger line',
    table: GUITAR, string: 5, fret: 4, sharpSpelling: false,
    head: HEAD(240), alteration: FLAT(225), ledgerLines: null, octava: null,
  },
  {
    name: 'an unset spelling reads as the flat side',
    table: GUITAR, string: 5, fret: 4, sharpSpelling: null,
    head: HEAD(240), alteration: FLAT(225), ledgerLines: null, octava: null,
  },
  {
    name: 'guitar Ab4 flat-side: first ledger line above',
    table: GUITAR, string: 3, fret: 13, sharpSpelling: false,
    head: HEAD(75), alteration: FLAT(60), ledgerLines: LEDGER('ligne_sup1', 0), octava: null,
  },
  {
    name: 'guitar E5: highest note without octava',
    table: GUITAR, string: 1, fret: 12, sharpSpelling: true,
    head: HEAD(15), alteration: null, ledgerLines: LEDGER('ligne_sup3', 0), octava: null,
  },
  {
    name: 'guitar F5: drawn on the top line under the octava sign',
    table: GUITAR, string: 1, fret: 13, sharpSpelling: true,
    head: HEAD(105), alteration: null, ledgerLines: null, octava: EIGHT_VA,
  },
  {
    name: 'guitar A#5 sharp-side: octava with one ledger line',
    table: GUITAR, string: 1, fret: 18, sharpSpelling: true,
    head: HEAD(75), alteration: SHARP(60), ledgerLines: LEDGER('ligne_sup1', 0), octava: EIGHT_VA,
  },
  {
    name: 'guitar Eb5 flat-side: three ledger lines above',
    table: GUITAR, string: 2, fret: 16, sharpSpelling: false,
    head: HEAD(15), alteration: FLAT(0), ledgerLines: LEDGER('ligne_sup3', 0), octava: null,
  },
  {
    name: 'bass E1 on the bass clef',
    table: BASS, string: 4, fret: 0, sharpSpelling: true,
    head: HEAD(255), alteration: null, ledgerLines: LEDGER('ligne_inf1', 240), octava: null,
  },
  {
    name: 'bass G#3: octava row without ledger lines',
    table: BASS, string: 2, fret: 18, sharpSpelling: true,
    head: HEAD(120), alteration: SHARP(105), ledgerLines: null, octava: EIGHT_VA,
  },
];

test('staff placement of telling notes', () => {
  for (const { name, table, string, fret, sharpSpelling, ...expected } of CASES) {
    const row = findNoteRow(table, string, fret);
    assert.deepEqual(staffPlacement(row, sharpSpelling, INSTRUMENT_OF.get(table)), expected, name);
  }
});

// The ledger-line image of every row sits at its fixed top, and its lines fall
// under the head: lines below the staff at 270/300/330, above at 89/59/29
// (a pixel above the centre of a head on them).
test('every row puts its ledger lines under its head', () => {
  const LINES_BELOW = [270, 300, 330];
  const LINES_ABOVE = [89, 59, 29];
  for (const table of [GUITAR, BASS]) {
    for (const row of table) {
      for (const sharpSpelling of [true, false]) {
        const { head, ledgerLines } = staffPlacement(row, sharpSpelling, INSTRUMENT_OF.get(table));
        const centre = head.top + 15;
        if (!ledgerLines) {
          assert.ok(centre >= 105 && centre <= 255, `${row[2]} without lines at ${centre}`);
          continue;
        }
        const [, kind, count] = ledgerLines.src.match(/ligne_(inf|sup)(\d)\.png$/);
        const lines = (kind === 'inf' ? LINES_BELOW : LINES_ABOVE).slice(0, Number(count));
        const outermost = lines.at(-1);
        // The head sits on the outermost line or in the space just beyond it.
        const distance = kind === 'inf' ? centre - outermost : outermost - centre;
        assert.ok(distance >= -1 && distance <= 15, `${row[2]} ${kind}${count} at ${centre}`);
      }
    }
  }
});

// An interval's two notes side by side: if one of them needs an octave sign,
// both are drawn under it, so the pair shows the interval it is.
test('a pair side by side shares the octave sign one of its notes needs', () => {
  const E5 = findNoteRow(GUITAR, 1, 12);
  const F5 = findNoteRow(GUITAR, 1, 13);
  const G4 = findNoteRow(GUITAR, 1, 3);
  assert.equal(sharedOctava([E5, F5], 'guitare'), 1, 'F5 needs 8va, so E5 is drawn under it too');
  assert.equal(sharedOctava([G4, E5], 'guitare'), 0);
  const alone = staffPlacement(E5, false, 'guitare');
  const paired = staffPlacement(E5, false, 'guitare', sharedOctava([E5, F5], 'guitare'));
  assert.equal(alone.octava, null);
  assert.equal(paired.head.top, alone.head.top + 7 * 15, 'an octave lower');
  assert.deepEqual(paired.octava, staffPlacement(F5, false, 'guitare').octava);
  assert.equal(staffPlacement(F5, false, 'guitare', 1).head.top, staffPlacement(F5, false, 'guitare').head.top);
});
