import { test } from 'node:test';
import assert from 'node:assert/strict';
import { FRETBOARD_NOTES, FRETBOARD_BASSE_NOTES } from '../../../src/music/noteTables.js';
import {
  formatNoteName,
  freeExplorationSpelling,
  questionSpelling,
  pitchToFrequency,
  frequencyToNote,
} from '../../../src/music/noteNames.js';
import { seededRandom } from '../../../src/practice/rules/random.js';

const guitarRow = (string, fret) =>
  FRETBOARD_NOTES.find((row) => row.string === string && row.fret === fret);

const F_SHARP_3 = guitarRow(4, 4);
const B_FLAT_2 = guitarRow(6, 6);
const E_2 = guitarRow(6, 0);
const B_2 = guitarRow(6, 7);
const C_SHARP_3 = guitarRow(5, 4);

const SHARP = '<span class="music-symbol">♯</span>';
const FLAT = '<span class="music-symbol">♭</span>';
const octaveRun = (digits) => `<span class="octave">(${digits})</span>`;

test('display names in the three notations and both spellings', () => {
  const cases = [
    { row: F_SHARP_3, notation: 'latin', sharpSpelling: true, full: `fa${SHARP}${octaveRun(3)}` },
    { row: F_SHARP_3, notation: 'anglo', sharpSpelling: true, full: `F${SHARP}${octaveRun(3)}` },
    { row: F_SHARP_3, notation: 'both', sharpSpelling: true, full: `F${SHARP} - fa${SHARP}${octaveRun(3)}` },
    { row: F_SHARP_3, notation: 'anglo', sharpSpelling: false, full: `G${FLAT}${octaveRun(3)}` },
    { row: B_FLAT_2, notation: 'latin', sharpSpelling: false, full: `si${FLAT}${octaveRun(2)}` },
    { row: B_FLAT_2, notation: 'anglo', sharpSpelling: false, full: `B${FLAT}${octaveRun(2)}` },
    { row: B_FLAT_2, notation: 'both', sharpSpelling: false, full: `B${FLAT} - si${FLAT}${octaveRun(2)}` },
    { row: C_SHARP_3, notation: 'both', sharpSpelling: false, full: `D${FLAT} - ré${FLAT}${octaveRun(3)}` },
    // Unset or empty notation reads as English; any other value gives both.
    { row: F_SHARP_3, notation: undefined, sharpSpelling: true, full: `F${SHARP}${octaveRun(3)}` },
    { row: F_SHARP_3, notation: '', sharpSpelling: true, full: `F${SHARP}${octaveRun(3)}` },
    { row: E_2, notation: 'autre', sharpSpelling: true, full: `E - mi${octaveRun(2)}` },
    // An unset spelling choice reads as the flat side.
    { row: F_SHARP_3, notation: 'anglo', sharpSpelling: null, full: `G${FLAT}${octaveRun(3)}` },
    { row: F_SHARP_3, notation: 'anglo', sharpSpelling: undefined, full: `G${FLAT}${octaveRun(3)}` },
    // The letter B is not a flat sign.
    { row: B_2, notation: 'both', sharpSpelling: false, full: `B - si${octaveRun(2)}` },
  ];
  for (const { row, notation, sharpSpelling, full } of cases) {
    assert.equal(formatNoteName(row, notation, sharpSpelling).full, full, `${row.pitchName} ${notation} ${sharpSpelling}`);
  }
});

test('the record carries the pieces of the name', () => {
  assert.deepEqual(formatNoteName(B_FLAT_2, 'latin', false), {
    full: `si${FLAT}${octaveRun(2)}`,
    nameAnglo: `B${FLAT}`,
    nameLat: `si${FLAT}`,
    octave: '2',
  });
});

test('a natural note has the same name in either spelling, in every notation', () => {
  for (const row of [...FRETBOARD_NOTES, ...FRETBOARD_BASSE_NOTES]) {
    if (row.pitchName.includes('#')) continue;
    for (const notation of ['latin', 'anglo', 'both']) {
      const sharp = formatNoteName(row, notation, true).full;
      assert.equal(formatNoteName(row, notation, false).full, sharp);
      assert.ok(!sharp.includes('music-symbol'), sharp);
    }
  }
});

test('free exploration spells E flat and B flat, the other black keys sharp', () => {
  const spelled = new Map();
  for (const row of FRETBOARD_NOTES) {
    const pitchLetters = row.pitchName.replace(/\d/g, '');
    spelled.set(pitchLetters, formatNoteName(row, 'anglo', freeExplorationSpelling(row)).nameAnglo);
  }
  assert.deepEqual(Object.fromEntries(spelled), {
    C: 'C', 'C#': `C${SHARP}`, D: 'D', 'D#': `E${FLAT}`, E: 'E', F: 'F',
    'F#': `F${SHARP}`, G: 'G', 'G#': `G${SHARP}`, A: 'A', 'A#': `B${FLAT}`, B: 'B',
  });
  // Guitar string 4 fret 1 is D#3: named E flat.
  assert.equal(freeExplorationSpelling(guitarRow(4, 1)), false);
});

test('question spelling follows the accidental switches', () => {
  const failingRandom = () => assert.fail('no draw expected');
  const cases = [
    { row: F_SHARP_3, sharp: true, flat: true, random: () => 0.49, expected: true },
    { row: F_SHARP_3, sharp: true, flat: true, random: () => 0.5, expected: false },
    { row: F_SHARP_3, sharp: true, flat: true, random: () => 0, expected: true },
    { row: F_SHARP_3, sharp: true, flat: false, random: failingRandom, expected: true },
    { row: F_SHARP_3, sharp: false, flat: true, random: failingRandom, expected: false },
    { row: F_SHARP_3, sharp: false, flat: false, random: failingRandom, expected: false },
    { row: E_2, sharp: true, flat: true, random: failingRandom, expected: false },
    { row: B_2, sharp: true, flat: false, random: failingRandom, expected: false },
  ];
  for (const { row, sharp, flat, random, expected } of cases) {
    assert.equal(questionSpelling(row, sharp, flat, random), expected, `${row.pitchName} ${sharp}/${flat}`);
  }
});

test('after a natural question an altered answer is named with its flat', () => {
  const choice = questionSpelling(E_2, true, true, () => assert.fail('no draw for a natural note'));
  assert.equal(formatNoteName(C_SHARP_3, 'anglo', choice).full, `D${FLAT}${octaveRun(3)}`);
});

test('with both switches on, a uniform draw gives both spellings about half each', () => {
  const random = seededRandom(2024);
  let sharps = 0;
  const draws = 2000;
  for (let i = 0; i < draws; i++) if (questionSpelling(F_SHARP_3, true, true, random)) sharps++;
  assert.ok(sharps > 800 && sharps < 1200, `${sharps} sharp of ${draws}`);
});

test('pitch names to frequencies', () => {
  const cases = [
    ['A4', 440],
    ['E2', 82.4069],
    ['C4', 261.6256],
    ['E1', 41.2034],
    ['A#5', 932.3275],
    ['Bb2', 116.5409],
    ['A#2', 116.5409],
    ['C0', 16.3516],
  ];
  for (const [pitch, frequency] of cases) {
    assert.ok(Math.abs(pitchToFrequency(pitch) - frequency) < 5e-5, `${pitch}: ${pitchToFrequency(pitch)}`);
  }
  assert.equal(pitchToFrequency('A4'), 440);
});

test('each fret raises the open string by one equal-tempered semitone', () => {
  for (const table of [FRETBOARD_NOTES, FRETBOARD_BASSE_NOTES]) {
    for (const row of table) {
      const open = table.find((r) => r.string === row.string && r.fret === 0);
      const ratio = pitchToFrequency(row.pitchName) / pitchToFrequency(open.pitchName);
      assert.ok(Math.abs(ratio - 2 ** (row.fret / 12)) < 1e-12, row.pitchName);
    }
  }
});

test('frequencies to the nearest note', () => {
  const cases = [
    [82.41, 'E2'],
    [110, 'A2'],
    [440, 'A4'],
    [452.893, 'A#4'],
    [440 * 2 ** (0.5 / 12), 'A#4'],
    [440 * 2 ** (-0.5 / 12), 'A4'],
    [452.89, 'A4'],
    [466.16, 'A#4'],
    [16.0, 'C0'],
    [440 * 2 ** -4.75 * 2 ** (-1 / 24), 'C0'],
    [20000, 'D#10'],
  ];
  for (const [frequency, fullName] of cases) {
    assert.equal(frequencyToNote(frequency)?.fullName, fullName, String(frequency));
  }
  assert.deepEqual(frequencyToNote(110), { name: 'A', octave: 2, fullName: 'A2', frequency: 110 });
});

test('no note below half a semitone under C0 or for a non-frequency', () => {
  for (const frequency of [15.88, 10, 0, -440, NaN, Infinity]) {
    assert.equal(frequencyToNote(frequency), null, String(frequency));
  }
});

test('every half-way frequency goes to the higher note', () => {
  for (let midi = 12; midi < 127; midi++) {
    const halfWay = 440 * 2 ** ((midi + 0.5 - 69) / 12);
    const expected = frequencyToNote(440 * 2 ** ((midi + 1 - 69) / 12)).fullName;
    assert.equal(frequencyToNote(halfWay).fullName, expected, `above MIDI ${midi}`);
  }
});

test('every pitch of both tables converts back to its own name', () => {
  for (const row of [...FRETBOARD_NOTES, ...FRETBOARD_BASSE_NOTES]) {
    const pitch = row.pitchName;
    assert.equal(frequencyToNote(pitchToFrequency(pitch)).fullName, pitch);
  }
});
