import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { staffPlacement, staffPosition } from '../../../src/display/staffGeometry.js';
import { INSTRUMENT_IDS, instrumentOf, tuningText } from '../../../src/music/instruments.js';
import { findNoteRow } from '../../../src/music/noteRows.js';
import { noteTableOf } from '../../../src/music/noteTables.js';

const neck = (instrument, tuning, capo = 0) => ({ instrument, tuning, capo });
const HEAD = (top) => ({ src: 'media/head.png', left: 120, top });
const SHARP = (top) => ({ src: 'media/alt_sharp.png', left: 100, top });
const FLAT = (top) => ({ src: 'media/alt_flat.png', left: 100, top });
const LEDGER = (file, top) => ({ src: `media/${file}.png`, left: 105, top });
const EIGHT_VA = { src: 'media/octave.png', left: 70, top: 0 };
const FIFTEEN_MA = { src: 'media/octave-15ma.png', left: 70, top: 0 };
const EIGHT_VB = { src: 'media/octave-8vb.png', left: 70, top: 289 };

const DROP_D = neck('guitare', 'D2 A2 D3 G3 B3 E4');
const SEVEN = neck('guitare7', 'B1 E2 A2 D3 G3 B3 E4');
const FIVE = neck('basse5', 'B0 E1 A1 D2 G2');
const SIX = neck('basse6', 'B0 E1 A1 D2 G2 C3');
const UKULELE = neck('ukulele', 'G4 C4 E4 A4');

const CASES = [
  {
    name: 'drop-D D2: under the third ledger line, so an octave higher under 8vb',
    neck: DROP_D, string: 6, fret: 0, sharpSpelling: true,
    head: HEAD(240), alteration: null, ledgerLines: null, octava: EIGHT_VB,
  },
  {
    name: 'D#2 sharp-side is written a step under E2: 8vb for both spellings',
    neck: DROP_D, string: 6, fret: 1, sharpSpelling: true,
    head: HEAD(240), alteration: SHARP(225), ledgerLines: null, octava: EIGHT_VB,
  },
  {
    name: 'Eb2 flat-side, the same row, one step higher',
    neck: DROP_D, string: 6, fret: 1, sharpSpelling: false,
    head: HEAD(225), alteration: FLAT(210), ledgerLines: null, octava: EIGHT_VB,
  },
  {
    name: 'E2 stays at the foot of the guitar staff without a sign',
    neck: DROP_D, string: 6, fret: 2, sharpSpelling: true,
    head: HEAD(330), alteration: null, ledgerLines: LEDGER('ligne_inf3', 240), octava: null,
  },
  {
    name: 'seven-string B1 under 8vb, on the first ledger line',
    neck: SEVEN, string: 7, fret: 0, sharpSpelling: true,
    head: HEAD(270), alteration: null, ledgerLines: LEDGER('ligne_inf1', 240), octava: EIGHT_VB,
  },
  {
    name: 'seven-string E4 where the guitar draws it',
    neck: SEVEN, string: 1, fret: 0, sharpSpelling: true,
    head: HEAD(120), alteration: null, ledgerLines: null, octava: null,
  },
  {
    name: 'five-string B0 on the bass clef, two ledger lines below',
    neck: FIVE, string: 5, fret: 0, sharpSpelling: true,
    head: HEAD(300), alteration: null, ledgerLines: LEDGER('ligne_inf2', 240), octava: null,
  },
  {
    name: 'six-string D4 an octave lower under 8va, on the ledger line the sign leaves free',
    neck: SIX, string: 1, fret: 14, sharpSpelling: true,
    head: HEAD(60), alteration: null, ledgerLines: LEDGER('ligne_sup1', 0), octava: EIGHT_VA,
  },
  {
    name: 'six-string F#4 sharp-side: an octave lower would lie under the 8va, so two under 15ma',
    neck: SIX, string: 1, fret: 18, sharpSpelling: true,
    head: HEAD(135), alteration: SHARP(120), ledgerLines: null, octava: FIFTEEN_MA,
  },
  {
    name: 'six-string raised a tone, Ab4 at fret 18: two octaves lower under 15ma',
    neck: neck('basse6', 'B0 E1 A1 D2 G2 D3'), string: 1, fret: 18, sharpSpelling: false,
    head: HEAD(105), alteration: FLAT(90), ledgerLines: null, octava: FIFTEEN_MA,
  },
  {
    name: 'ukulele C4 on the first ledger line below a treble clef without 8',
    neck: UKULELE, string: 3, fret: 0, sharpSpelling: true,
    head: HEAD(255), alteration: null, ledgerLines: LEDGER('ligne_inf1', 240), octava: null,
  },
  {
    name: 'ukulele G4 on the second line',
    neck: UKULELE, string: 4, fret: 0, sharpSpelling: true,
    head: HEAD(195), alteration: null, ledgerLines: null, octava: null,
  },
  {
    name: 'ukulele D#6 sharp-side, its highest note, without a sign',
    neck: UKULELE, string: 1, fret: 18, sharpSpelling: true,
    head: HEAD(30), alteration: SHARP(15), ledgerLines: LEDGER('ligne_sup2', 0), octava: null,
  },
  {
    name: 'ukulele raised to B4, F6 at fret 18 under 8va',
    neck: neck('ukulele', 'G4 C4 E4 B4'), string: 1, fret: 18, sharpSpelling: true,
    head: HEAD(105), alteration: null, ledgerLines: null, octava: EIGHT_VA,
  },
  {
    name: 'low-G ukulele G3, two ledger lines below',
    neck: neck('ukulele', 'G3 C4 E4 A4'), string: 4, fret: 0, sharpSpelling: true,
    head: HEAD(300), alteration: null, ledgerLines: LEDGER('ligne_inf2', 240), octava: null,
  },
];

test('staff placement of telling notes of the other necks', () => {
  for (const { name, neck: at, string, fret, sharpSpelling, ...expected } of CASES) {
    const row = findNoteRow(noteTableOf(at), string, fret);
    assert.deepEqual(staffPlacement(row, sharpSpelling, at.instrument), expected, name);
  }
});

// Every preset, and the tunings that reach furthest: the lowest and highest
// each string may take.
function necksToDraw() {
  const necks = [];
  for (const id of INSTRUMENT_IDS) {
    const { tunings, openStringRanges } = instrumentOf(id);
    for (const { tuning } of tunings) necks.push(neck(id, tuning));
    for (const side of ['lowest', 'highest']) necks.push(neck(id, tuningText(openStringRanges.map((range) => range[side]))));
  }
  return necks;
}

describe('every pitch any neck can sound', () => {
  test('is drawn between the third ledger lines, with a sign only where it must', () => {
    const signs = new Set();
    for (const at of necksToDraw()) {
      for (const row of noteTableOf(at)) {
        const where = `${at.instrument} ${at.tuning} ${row.pitchName}`;
        const position = staffPosition(row, at.instrument);
        for (const sharpSpelling of [true, false]) {
          const { head, octava } = staffPlacement(row, sharpSpelling, at.instrument);
          assert.ok(head.top >= 15 && head.top <= 330, `${where} at ${head.top}`);
          assert.equal(octava === null, position.octava === 0, where);
        }
        if (position.octava !== 0) {
          signs.add(position.octava);
          // Clear of the sign above, and one octave nearer the written place
          // would not fit, or would lie under the sign's lettering.
          if (position.octava > 0) assert.ok(position.flatHeight >= 60, `${where}: under the sign`);
          const nearer = position.octava > 0 ? position.flatHeight - 105 : position.sharpHeight + 105;
          assert.ok(nearer < 60 || nearer > 330, `${where}: a sign it does not need`);
        }
      }
    }
    assert.deepEqual([...signs].sort(), [-1, 1, 2], 'every sign is used');
  });
});
