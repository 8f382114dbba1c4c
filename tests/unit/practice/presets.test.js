import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  PRESETS,
  PRESETS_BASSE,
  presetsFor,
  findPreset,
  presetPlayArea,
  presetAccidentalSwitches,
  clampedHighBound,
} from '../../../src/practice/rules/presets.js';
import { presetLabel } from '../../../src/fingerboard/presetNames.js';
import { FR } from '../../../src/texts/fr.js';

const TABLES = [
  { instrument: 'guitare', presets: PRESETS, strings: 6, ids: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13] },
  { instrument: 'basse', presets: PRESETS_BASSE, strings: 4, ids: [1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13] },
  // The other necks' lists, checked against their own strings.
  { instrument: 'guitare7', presets: presetsFor('guitare7'), strings: 7, ids: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13] },
  { instrument: 'basse5', presets: presetsFor('basse5'), strings: 5, ids: [1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13] },
  { instrument: 'basse6', presets: presetsFor('basse6'), strings: 6, ids: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13] },
  { instrument: 'ukulele', presets: presetsFor('ukulele'), strings: 4, ids: [1, 2, 3, 4, 5, 6, 9, 10, 11, 12] },
];

const range = (low, high) => Array.from({ length: high - low + 1 }, (_, i) => low + i);

test('each instrument has its list, identifiers in order', () => {
  for (const { instrument, presets, ids } of TABLES) {
    assert.equal(presetsFor(instrument), presets);
    assert.deepEqual(presets.map((preset) => preset.id), ids);
  }
});

test('every preset is a naturals-only area inside its neck, matching its label', () => {
  for (const { instrument, presets, strings } of TABLES) {
    for (const preset of presets) {
      const label = presetLabel(FR, preset);
      const where = `${instrument} ${label}`;
      assert.deepEqual(Object.keys(preset), ['id', 'name', 'accidentals', 'strings', 'frets'], where);
      assert.equal(preset.accidentals, 'n', where);
      const low = preset.strings.low;
      const high = preset.strings.high;
      assert.ok(low >= 1 && low <= high && high <= strings, where);
      assert.ok(preset.frets.low >= 0, where);
      assert.ok(preset.frets.low <= preset.frets.high, where);
      assert.ok(preset.frets.high <= 18, where);
      // "sur (6) et (5)" names its strings; "en II" spans the whole neck.
      const named = [...label.matchAll(/\((\d)\)/g)].map((m) => Number(m[1]));
      const expectedStrings = named.length ? named.sort() : range(1, strings);
      assert.deepEqual(range(low, high), expectedStrings, where);
      assert.match(label, /^Notes naturelles (sur \(\d\)(, \(\d\))*( et \(\d\))?|en [IVX-]+)$/, where);
    }
  }
});

test('applying a preset sets the sliders high value on min, and switches accidentals off', () => {
  const cases = [
    { presets: PRESETS, id: 3, label: 'Notes naturelles sur (6) et (5)', area: { strings: { low: 5, high: 6 }, frets: { low: 0, high: 12 } } },
    { presets: PRESETS, id: 13, label: 'Notes naturelles en IX-X', area: { strings: { low: 1, high: 6 }, frets: { low: 9, high: 13 } } },
    { presets: PRESETS, id: 6, label: 'Notes naturelles sur (1)', area: { strings: { low: 1, high: 1 }, frets: { low: 0, high: 12 } } },
    { presets: PRESETS_BASSE, id: 10, label: 'Notes naturelles en II', area: { strings: { low: 1, high: 4 }, frets: { low: 2, high: 5 } } },
    { presets: PRESETS_BASSE, id: 3, label: 'Notes naturelles sur (4) et (3)', area: { strings: { low: 3, high: 4 }, frets: { low: 0, high: 12 } } },
  ];
  for (const { presets, id, label, area } of cases) {
    const preset = findPreset(presets, id);
    assert.equal(presetLabel(FR, preset), label);
    assert.deepEqual(presetPlayArea(preset), area, label);
    assert.deepEqual(presetAccidentalSwitches(preset), { includeSharp: false, includeFlat: false });
  }
});

test('accidental flags switch sharps and flats', () => {
  const withFlags = (accidentals) => ({ id: 99, label: 'x', accidentals, strings: { low: 1, high: 6 }, frets: { low: 0, high: 12 } });
  const cases = [
    ['n', false, false],
    ['n#', true, false],
    ['nb', false, true],
    ['n#b', true, true],
  ];
  for (const [flags, includeSharp, includeFlat] of cases) {
    assert.deepEqual(presetAccidentalSwitches(withFlags(flags)), { includeSharp, includeFlat }, flags);
  }
});

test('an identifier missing from the table finds nothing', () => {
  for (const [presets, id] of [[PRESETS_BASSE, 8], [PRESETS_BASSE, 9], [PRESETS, 0], [PRESETS, 14]]) {
    assert.equal(findPreset(presets, id), null, String(id));
  }
});

// A drag takes the pointer through every step from the thumb's value to `to`;
// at each step the input takes the pointer's value and the pair is clamped,
// as the input handler does.
function drag(pair, input, to) {
  const values = { ...pair };
  const step = Math.sign(to - values[input]);
  for (let pointer = values[input] + step; step !== 0; pointer += step) {
    values[input] = pointer;
    values.min = clampedHighBound(values.min, values.max);
    if (pointer === to) break;
  }
  return values;
}

test('the upper bound stops on the lower bound and is pushed by it', () => {
  const cases = [
    { name: 'lower bound pushed past the upper', from: { min: 12, max: 0 }, input: 'max', to: 15, end: { min: 15, max: 15 } },
    { name: 'upper bound dragged below the lower', from: { min: 18, max: 5 }, input: 'min', to: 3, end: { min: 5, max: 5 } },
    { name: 'overlapping thumbs, lower dragged up', from: { min: 10, max: 10 }, input: 'max', to: 14, end: { min: 14, max: 14 } },
    { name: 'overlapping thumbs, lower dragged down', from: { min: 10, max: 10 }, input: 'max', to: 6, end: { min: 10, max: 6 } },
    { name: 'strings, lower bound pushed to the top', from: { min: 3, max: 1 }, input: 'max', to: 6, end: { min: 6, max: 6 } },
  ];
  for (const { name, from, input, to, end } of cases) {
    assert.deepEqual(drag(from, input, to), end, name);
  }
  // The upper bound follows from 13 on when the lower bound is pushed from 0.
  const trace = [];
  let pair = { min: 12, max: 0 };
  for (let to = 1; to <= 15; to++) {
    pair = drag(pair, 'max', to);
    trace.push(pair.min);
  }
  assert.deepEqual(trace, [12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 13, 14, 15]);
});

test('a pair already in order is left alone', () => {
  for (const [min, max] of [[18, 0], [6, 1], [5, 5], [0, 0]]) {
    assert.equal(clampedHighBound(min, max), min);
  }
});
