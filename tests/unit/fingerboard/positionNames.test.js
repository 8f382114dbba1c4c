// What a screen reader hears of a position: its place always, its note only
// once the screen shows it, never for the position the drill asks about, and
// how it is marked.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { findNoteRow } from '../../../src/music/noteRows.js';
import { FRETBOARD_NOTES } from '../../../src/music/noteTables.js';
import { positionName } from '../../../src/fingerboard/positionNames.js';
import { FR } from '../../../src/texts/fr.js';

const guitar = FRETBOARD_NOTES;
const G_2 = findNoteRow(guitar, 6, 3);
const OPEN_E_2 = findNoteRow(guitar, 6, 0);
const C_SHARP_4 = findNoteRow(guitar, 2, 2);

const named = (row, mark, extra = {}) =>
  positionName(FR, { string: row.string, fret: row.fret, row, mark, notation: 'latin', sharpSpelling: true, series: false, ...extra });

describe('a position named for a screen reader', () => {
  const cases = [
    ['unmarked: its place only', named(G_2, undefined), 'corde 6, case 3'],
    ['the open string', named(OPEN_E_2, undefined), 'corde 6, à vide'],
    ['under the capo, with no note', named(G_2, undefined, { row: undefined }), 'corde 6, case 3, sous le capodastre'],
    ['a note clicked in free exploration', named(G_2, { mark: 'active' }), 'corde 6, case 3 : sol 2, unisson'],
    ['its other octaves', named(G_2, { mark: 'partial' }), 'corde 6, case 3 : sol 2, octave'],
    ['a right answer in a series', named(G_2, { mark: 'active' }, { series: true }), 'corde 6, case 3 : sol 2, juste'],
    ['a wrong answer', named(C_SHARP_4, { mark: 'wrong' }, { series: true }), 'corde 2, case 2 : do dièse 4, fausse'],
    ['in the spelling shown', named(C_SHARP_4, { mark: 'wrong' }, { sharpSpelling: false }), 'corde 2, case 2 : ré bémol 4, fausse'],
    ['in the notation shown', named(G_2, { mark: 'active' }, { notation: 'anglo' }), 'corde 6, case 3 : G 2, unisson'],
  ];
  for (const [label, name, expected] of cases) it(label, () => assert.equal(name, expected));

  it('never says the note the drill asks the user to name', () => {
    for (const notation of ['latin', 'anglo', 'both']) {
      assert.equal(named(C_SHARP_4, { mark: 'asked' }, { notation, series: true }), 'corde 2, case 2, question');
    }
  });

  it("names a position of the session's picture in its latest answer's spelling, with how it went", () => {
    const answers = (outcome, sharpSpelling) => ({ count: 2, outcome, latest: { sharpSpelling } });
    const cases = [
      ['bilan-fast', true, 'corde 2, case 2 : do dièse 4, juste en moins de 3 secondes'],
      ['bilan-slow', false, 'corde 2, case 2 : ré bémol 4, juste en 3 secondes ou plus'],
      ['bilan-missed', false, 'corde 2, case 2 : ré bémol 4, manquée'],
    ];
    for (const [mark, spelling, expected] of cases) {
      // The state's own spelling is the other one: the answer's wins.
      const name = named(C_SHARP_4, { mark, answers: answers(mark.slice(6), spelling) }, { sharpSpelling: !spelling });
      assert.equal(name, expected);
    }
  });
});
