import { test } from 'node:test';
import assert from 'node:assert/strict';
import { resetOctaveFilter, validateFrequency } from '../../../src/pitch/octaveFilter.js';

const EMPTY = Object.freeze({ lastValidFrequency: null, frequencyHistory: Object.freeze([]) });

// The filter after each of `frequencies`, each recorded as it is.
function filterHolding(...frequencies) {
  let state = EMPTY;
  for (const frequency of frequencies) {
    const filtered = validateFrequency(state, frequency);
    assert.equal(filtered.frequency, frequency, `recording ${frequency}`);
    state = filtered.detection;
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
    const { detection, frequency } = validateFrequency(filterHolding(100, 110, 120), heard);
    assert.equal(frequency, returned, `${heard} Hz`);
    assert.deepEqual(detection.frequencyHistory, history, `${heard} Hz`);
    assert.equal(detection.lastValidFrequency, last, `${heard} Hz`);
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
    const { detection, frequency } = validateFrequency(filterHolding(100), heard);
    assert.equal(frequency, returned, `${heard} Hz`);
    assert.deepEqual(detection.frequencyHistory, history ?? [100], `${heard} Hz`);
    assert.equal(detection.lastValidFrequency, history ? history.at(-1) : 100, `${heard} Hz`);
  }
});

test('an even history takes the upper middle value as its median', () => {
  // 179 Hz is 1.49 times the upper middle value 120 (kept) but 1.63 times
  // the lower one and 1.56 times their mean.
  const { detection, frequency } = validateFrequency(filterHolding(130, 100, 120, 110), 179);
  assert.equal(frequency, 179);
  assert.deepEqual(detection.frequencyHistory, [130, 100, 120, 110, 179]);
});

test('the history keeps the five most recent values, oldest first', () => {
  const once = validateFrequency(filterHolding(100, 104, 98, 102, 96), 101).detection;
  assert.deepEqual(once.frequencyHistory, [104, 98, 102, 96, 101]);
  const twice = validateFrequency(once, 206).detection; // folded to 103
  assert.deepEqual(twice.frequencyHistory, [98, 102, 96, 101, 103]);
  assert.deepEqual(once.frequencyHistory, [104, 98, 102, 96, 101], 'the state before is left as it was');
});

test('an empty filter takes the first frequency as it is; no pitch passes untouched', () => {
  assert.deepEqual(validateFrequency(EMPTY, -1), { detection: EMPTY, frequency: -1 });
  const holding = validateFrequency(EMPTY, 440).detection;
  assert.deepEqual(validateFrequency(holding, 0), { detection: holding, frequency: 0 });
  assert.deepEqual(holding, { lastValidFrequency: 440, frequencyHistory: [440] });
  // After a reset nothing is folded: an octave below is taken as it is.
  const afterReset = validateFrequency(resetOctaveFilter(holding), 220);
  assert.equal(afterReset.frequency, 220);
  assert.deepEqual(afterReset.detection.frequencyHistory, [220]);
});
