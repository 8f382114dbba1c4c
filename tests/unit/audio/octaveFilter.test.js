import { test } from 'node:test';
import assert from 'node:assert/strict';
import { resetOctaveFilter, validateFrequency } from '../../../src/audio/pitch/octaveFilter.js';

function filterHolding(...frequencies) {
  const state = { lastValidFrequency: null, frequencyHistory: [] };
  for (const frequency of frequencies) {
    assert.equal(validateFrequency(state, frequency), frequency, `recording ${frequency}`);
  }
  assert.deepEqual(state.frequencyHistory, frequencies);
  return state;
}

test('holding 100, 110 and 120 Hz (median 110): accept, pass, start afresh, fold', () => {
  const cases = [
    { heard: 150, returned: 150, history: [100, 110, 120, 150], last: 150 },
    { heard: 170, returned: 170, history: [100, 110, 120], last: 120 },
    { heard: 190, returned: 190, history: [190], last: 190 },
    { heard: 220, returned: 110, history: [100, 110, 120, 110], last: 110 },
    { heard: 55, returned: 110, history: [100, 110, 120, 110], last: 110 },
  ];
  for (const { heard, returned, history, last } of cases) {
    const state = filterHolding(100, 110, 120);
    assert.equal(validateFrequency(state, heard), returned, `${heard} Hz`);
    assert.deepEqual(state.frequencyHistory, history, `${heard} Hz`);
    assert.equal(state.lastValidFrequency, last, `${heard} Hz`);
  }
});

test('every window bound is excluded', () => {
  // Against a median of 100 Hz the frequency is the ratio in hundredths.
  const UNTOUCHED = null;
  const cases = [
    { heard: 67, returned: 67, history: UNTOUCHED },
    { heard: 68, returned: 68, history: [100, 68] },
    { heard: 149, returned: 149, history: [100, 149] },
    { heard: 150, returned: 150, history: UNTOUCHED },
    { heard: 160, returned: 160, history: UNTOUCHED },
    { heard: 161, returned: 161, history: [161] },
    { heard: 185, returned: 185, history: [185] },
    { heard: 186, returned: 93, history: [100, 93] },
    { heard: 214, returned: 107, history: [100, 107] },
    { heard: 215, returned: 215, history: [215] },
    { heard: 54, returned: 54, history: UNTOUCHED },
    { heard: 53, returned: 106, history: [100, 106] },
    { heard: 47, returned: 94, history: [100, 94] },
    { heard: 46, returned: 46, history: UNTOUCHED },
    { heard: 40, returned: 40, history: UNTOUCHED },
    { heard: 39, returned: 39, history: [39] },
  ];
  for (const { heard, returned, history } of cases) {
    const state = filterHolding(100);
    assert.equal(validateFrequency(state, heard), returned, `${heard} Hz`);
    assert.deepEqual(state.frequencyHistory, history ?? [100], `${heard} Hz`);
    assert.equal(state.lastValidFrequency, history ? history.at(-1) : 100, `${heard} Hz`);
  }
});

test('an even history takes the upper middle value as its median', () => {
  // 179 Hz is 1.49 times the upper middle value 120 (kept) but 1.63 times
  // the lower one and 1.56 times their mean.
  const state = filterHolding(130, 100, 120, 110);
  assert.equal(validateFrequency(state, 179), 179);
  assert.deepEqual(state.frequencyHistory, [130, 100, 120, 110, 179]);
});

test('the history keeps the five most recent values, oldest first', () => {
  const state = filterHolding(100, 104, 98, 102, 96);
  validateFrequency(state, 101);
  assert.deepEqual(state.frequencyHistory, [104, 98, 102, 96, 101]);
  validateFrequency(state, 206); // folded to 103
  assert.deepEqual(state.frequencyHistory, [98, 102, 96, 101, 103]);
});

test('an empty filter takes the first frequency as it is; no pitch passes untouched', () => {
  const state = { lastValidFrequency: null, frequencyHistory: [] };
  assert.equal(validateFrequency(state, -1), -1);
  assert.deepEqual(state, { lastValidFrequency: null, frequencyHistory: [] });
  assert.equal(validateFrequency(state, 440), 440);
  assert.equal(validateFrequency(state, 0), 0);
  assert.deepEqual(state, { lastValidFrequency: 440, frequencyHistory: [440] });
  resetOctaveFilter(state);
  // After a reset nothing is folded: an octave below is taken as it is.
  assert.equal(validateFrequency(state, 220), 220);
  assert.deepEqual(state.frequencyHistory, [220]);
});
