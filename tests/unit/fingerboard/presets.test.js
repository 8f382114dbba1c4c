import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  PRESETS,
  PRESETS_BASSE,
  PRESET_ID,
  PRESET_LABEL,
  PRESET_ACCIDENTALS,
  PRESET_LOWEST_STRING,
  PRESET_HIGHEST_STRING,
  PRESET_LOWEST_FRET,
  PRESET_HIGHEST_FRET,
  presetsFor,
  findPreset,
  presetPlayArea,
  presetAccidentalSwitches,
  clampedMinValue,
} from '../../../src/fingerboard/presets.js';

const TABLES = [
  { instrument: 'guitare', presets: PRESETS, strings: 6, ids: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13] },
  { instrument: 'basse', presets: PRESETS_BASSE, strings: 4, ids: [1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13] },
];

const range = (low, high) => Array.from({ length: high - low + 1 }, (_, i) => low + i);

test('each instrument has its list, identifiers in order', () => {
  for (const { instrument, presets, ids } of TABLES) {
    assert.equal(presetsFor(instrument), presets);
    assert.deepEqual(presets.map((preset) => preset[PRESET_ID]), ids);
  }
});

test('every preset is a naturals-only area inside its neck, matching its label', () => {
  for (const { instrument, presets, strings } of TABLES) {
    for (const preset of presets) {
      const where = `${instrument} ${preset[PRESET_LABEL]}`;
      assert.equal(preset.length, 7, where);
      assert.equal(preset[PRESET_ACCIDENTALS], 'n', where);
      const low = preset[PRESET_LOWEST_STRING];
      const high = preset[PRESET_HIGHEST_STRING];
      assert.ok(low >= 1 && low <= high && high <= strings, where);
      assert.ok(preset[PRESET_LOWEST_FRET] >= 0, where);
      assert.ok(preset[PRESET_LOWEST_FRET] <= preset[PRESET_HIGHEST_FRET], where);
      assert.ok(preset[PRESET_HIGHEST_FRET] <= 18, where);
      // "sur (6) et (5)" names its strings; "en II" spans the whole neck.
      const named = [...preset[PRESET_LABEL].matchAll(/\((\d)\)/g)].map((m) => Number(m[1]));
      const expectedStrings = named.length ? named.sort() : range(1, strings);
      assert.deepEqual(range(low, high), expectedStrings, where);
      assert.match(preset[PRESET_LABEL], /^Notes naturelles (sur \(\d\)(, \(\d\))*( et \(\d\))?|en [IVX-]+)$/, where);
    }
  }
});

test('applying a preset sets the sliders high value on min, and switches accidentals off', () => {
  const cases = [
    { presets: PRESETS, id: 3, label: 'Notes naturelles sur (6) et (5)', area: { minString: 6, maxString: 5, minFret: 12, maxFret: 0 } },
    { presets: PRESETS, id: 13, label: 'Notes naturelles en IX-X', area: { minString: 6, maxString: 1, minFret: 13, maxFret: 9 } },
    { presets: PRESETS, id: 6, label: 'Notes naturelles sur (1)', area: { minString: 1, maxString: 1, minFret: 12, maxFret: 0 } },
    { presets: PRESETS_BASSE, id: 10, label: 'Notes naturelles en II', area: { minString: 4, maxString: 1, minFret: 5, maxFret: 2 } },
    { presets: PRESETS_BASSE, id: 3, label: 'Notes naturelles sur (4) et (3)', area: { minString: 4, maxString: 3, minFret: 12, maxFret: 0 } },
  ];
  for (const { presets, id, label, area } of cases) {
    const preset = findPreset(presets, id);
    assert.equal(preset[PRESET_LABEL], label);
    assert.deepEqual(presetPlayArea(preset), area, label);
    assert.deepEqual(presetAccidentalSwitches(preset), { includeSharp: false, includeFlat: false });
  }
});

test('accidental flags switch sharps and flats', () => {
  const withFlags = (flags) => [99, 'x', flags, 1, 6, 0, 12];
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
    values.min = clampedMinValue(values.min, values.max);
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
    assert.equal(clampedMinValue(min, max), min);
  }
});
