import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  INITIAL_DETECTION,
  UNNAMED_PITCH,
  acceptNote,
  detectionTick,
} from '../../../src/pitch/detectionTick.js';
import { NO_PITCH } from '../../../src/pitch/detectorSettings.js';

const A2 = 110;
const A3 = 220;
const SILENCE = NO_PITCH;

const times = (count, frequency) => Array(count).fill(frequency);

// Runs one tick per frequency from `detection`, accepting every steady pitch
// (as the page does when the pitch has a position in play), and sums each
// tick up as "name stability", with " steady" when it hands the name on.
function play(frequencies, { accept = true, from = INITIAL_DETECTION } = {}) {
  let detection = from;
  const ticks = frequencies.map((frequency) => {
    const tick = detectionTick(detection, frequency);
    const steady = tick.steadyPitch !== null;
    detection = steady && accept ? acceptNote(tick.detection, tick.steadyPitch) : tick.detection;
    const heard = tick.pitchName === null ? 'none' : `${tick.pitchName} ${tick.stability}`;
    return steady ? `${heard} steady` : heard;
  });
  return { ticks, detection };
}

test('110, 110, 220, 110 Hz: the octave error is folded and A2 is steady on the fourth tick', () => {
  let detection = INITIAL_DETECTION;
  const outcomes = [A2, A2, A3, A2].map((frequency) => {
    const tick = detectionTick(detection, frequency);
    detection = tick.detection;
    return [tick.frequency, tick.pitchName, tick.stability, tick.steadyPitch];
  });
  assert.deepEqual(outcomes, [
    [110, 'A2', 1, null],
    [110, 'A2', 2, null],
    [110, 'A2', 3, null],
    [110, 'A2', 4, 'A2'],
  ]);
  assert.deepEqual([detection.lastDetectedNote, detection.detectionStability], [null, 0], 'counting starts afresh');
  assert.equal(detection.lastValidatedNote, null, 'accepting is the page’s decision');
  assert.equal(acceptNote(detection, 'A2').lastValidatedNote, 'A2');
});

test('an accepted note held on is not handed on again; after one tick without pitch it is', () => {
  assert.deepEqual(play([...times(10, A2), SILENCE, ...times(4, A2)]).ticks, [
    'A2 1', 'A2 2', 'A2 3', 'A2 4 steady',
    'A2 1', 'A2 2', 'A2 3', 'A2 4', 'A2 5', 'A2 6',
    'none',
    'A2 1', 'A2 2', 'A2 3', 'A2 4 steady',
  ]);
});

test('a steady pitch the page did not accept is handed on again every fourth tick', () => {
  assert.deepEqual(play(times(8, A2), { accept: false }).ticks, [
    'A2 1', 'A2 2', 'A2 3', 'A2 4 steady', 'A2 1', 'A2 2', 'A2 3', 'A2 4 steady',
  ]);
});

test('an octave leap without a gap is heard as the held note until a tick without pitch', () => {
  // Two ticks of A2 after its answer rebuild the history the leap is folded against.
  assert.deepEqual(play([...times(6, A2), ...times(6, A3), SILENCE, ...times(5, A3)]).ticks, [
    'A2 1', 'A2 2', 'A2 3', 'A2 4 steady', 'A2 1', 'A2 2',
    'A2 3', 'A2 4', 'A2 5', 'A2 6', 'A2 7', 'A2 8',
    'none',
    // The first tick after the gap is still folded against the old history.
    'A2 1', 'A3 1', 'A3 2', 'A3 3', 'A3 4 steady',
  ]);
});

test('no pitch, zero and NaN from the detector are silence and clear the repeat rule', () => {
  for (const silent of [NO_PITCH, 0, Number.NaN]) {
    const held = play(times(6, A2)).detection;
    const tick = detectionTick(held, silent);
    assert.deepEqual([tick.pitchName, tick.frequency, tick.steadyPitch], [null, NO_PITCH, null], String(silent));
    const { lastDetectedNote, detectionStability, lastValidatedNote, frequencyHistory } = tick.detection;
    assert.deepEqual([lastDetectedNote, detectionStability, lastValidatedNote], [null, 0, null], String(silent));
    // The filter survives the gap.
    assert.deepEqual(frequencyHistory, [110], String(silent));
  }
});

test('frequencies too low to name are counted under one name', () => {
  assert.deepEqual(play(times(4, 10)).ticks, [1, 2, 3, 4].map((n) => `${UNNAMED_PITCH} ${n}${n === 4 ? ' steady' : ''}`));
});

test('a tick leaves the state it was given as it was', () => {
  const held = play(times(3, A2)).detection;
  const copy = structuredClone(held);
  detectionTick(held, A3);
  detectionTick(held, SILENCE);
  assert.deepEqual(held, copy);
});
