import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  UNNAMED_PITCH,
  createDetectionState,
  detectionTick,
} from '../../../src/audio/pitch/detectionTick.js';
import { EMPTY_METER, METER_COLOURS } from '../../../src/audio/pitch/levelMeter.js';
import { NO_PITCH } from '../../../src/audio/pitch/detectorSettings.js';

const A2 = 110;
const A3 = 220;
const C3 = 130.81;
const E4 = 329.63;
const B5 = 987.77;
const SILENCE = NO_PITCH;

const WHOLE_GUITAR = { strings: { low: 1, high: 6 }, frets: { low: 0, high: 18 } };
const WHOLE_BASS = { strings: { low: 1, high: 4 }, frets: { low: 0, high: 18 } };
const FREE = {
  gameMode: 'libre',
  gameActive: false,
  instrument: 'guitare',
  playArea: WHOLE_GUITAR,
  rmsThreshold: 0.0505,
};
const LEVEL = 0.06;

// Runs one tick per frequency and sums each up as "name stability" with
// " -> string/fret" when the tick routes a position.
function play(state, frequencies, context = FREE) {
  return frequencies.map((frequency) => {
    const { pitchName, stability, route } = detectionTick(state, frequency, LEVEL, context);
    const heard = pitchName === null ? 'none' : `${pitchName} ${stability}`;
    return route ? `${heard} -> ${route.string}/${route.fret}` : heard;
  });
}

const times = (count, frequency) => Array(count).fill(frequency);

test('110, 110, 220, 110 Hz: the octave error is folded and A2 is routed on the fourth tick', () => {
  const state = createDetectionState();
  const outcomes = [A2, A2, A3, A2].map((frequency) => detectionTick(state, frequency, LEVEL, FREE));
  assert.deepEqual(
    outcomes.map(({ frequency, pitchName, stability }) => [frequency, pitchName, stability]),
    [
      [110, 'A2', 1],
      [110, 'A2', 2],
      [110, 'A2', 3],
      [110, 'A2', 4],
    ],
  );
  assert.deepEqual(outcomes[3].route, { string: 6, fret: 5, pitchName: 'A2' });
  assert.equal(state.lastValidatedNote, 'A2');
  assert.equal(state.lastDetectedNote, null);
  assert.equal(state.detectionStability, 0);
});

test('a held note answers once; after one tick without pitch it answers again', () => {
  const state = createDetectionState();
  assert.deepEqual(play(state, [...times(10, A2), SILENCE, ...times(4, A2)]), [
    'A2 1', 'A2 2', 'A2 3', 'A2 4 -> 6/5',
    'A2 1', 'A2 2', 'A2 3', 'A2 4', 'A2 5', 'A2 6',
    'none',
    'A2 1', 'A2 2', 'A2 3', 'A2 4 -> 6/5',
  ]);
});

test('an octave leap without a gap is heard as the held note until a tick without pitch', () => {
  const state = createDetectionState();
  // Two ticks of A2 after its answer rebuild the history the leap is folded against.
  assert.deepEqual(play(state, [...times(6, A2), ...times(6, A3), SILENCE, ...times(5, A3)]), [
    'A2 1', 'A2 2', 'A2 3', 'A2 4 -> 6/5', 'A2 1', 'A2 2',
    'A2 3', 'A2 4', 'A2 5', 'A2 6', 'A2 7', 'A2 8',
    'none',
    // The first tick after the gap is still folded against the old history.
    'A2 1', 'A3 1', 'A3 2', 'A3 3', 'A3 4 -> 6/17',
  ]);
});

test('a routed note goes to the first row of its pitch in table order inside the play area', () => {
  const cases = [
    { name: 'E4, whole guitar', frequency: E4, context: FREE, position: [4, 14] },
    {
      name: 'E4, strings 1 and 2',
      frequency: E4,
      context: { ...FREE, playArea: { ...WHOLE_GUITAR, strings: { low: 1, high: 2 } } },
      position: [2, 5],
    },
    {
      name: 'E4, frets 0 to 4',
      frequency: E4,
      context: { ...FREE, playArea: { ...WHOLE_GUITAR, frets: { low: 0, high: 4 } } },
      position: [1, 0],
    },
    {
      name: 'A2, whole bass',
      frequency: A2,
      context: { ...FREE, instrument: 'basse', playArea: WHOLE_BASS },
      position: [4, 17],
    },
  ];
  for (const { name, frequency, context, position } of cases) {
    const state = createDetectionState();
    const routes = times(4, frequency).map((f) => detectionTick(state, f, LEVEL, context).route);
    assert.deepEqual(routes.slice(0, 3), [null, null, null], name);
    assert.deepEqual([routes[3].string, routes[3].fret], position, name);
  }
});

test('a pitch with no position in play routes nothing, keeps lastValidatedNote and is tried every fourth tick', () => {
  const cases = [
    { name: 'B5 above the guitar table', frequency: B5, context: FREE },
    {
      name: 'A2 outside strings 1 to 3',
      frequency: A2,
      context: { ...FREE, playArea: { ...WHOLE_GUITAR, strings: { low: 1, high: 3 } } },
    },
    {
      name: 'A3 outside the bass frets 0 to 5',
      frequency: A3,
      context: { ...FREE, instrument: 'basse', playArea: { ...WHOLE_BASS, frets: { low: 0, high: 5 } } },
    },
  ];
  for (const { name, frequency, context } of cases) {
    const state = createDetectionState();
    state.lastValidatedNote = 'C3';
    const heard = play(state, times(8, frequency), context);
    assert.deepEqual(heard.map((tick) => tick.split(' ')[1]), ['1', '2', '3', '4', '1', '2', '3', '4'], name);
    assert.ok(heard.every((tick) => !tick.includes('->')), name);
    assert.equal(state.lastValidatedNote, 'C3', name);
  }
});

test('score game: notes are ignored while no question waits, even one that would answer the next', () => {
  const asking = { ...FREE, gameMode: 'score', gameActive: true };
  const pausing = { ...asking, gameActive: false };
  const state = createDetectionState();
  // A2 answers through the microphone, then is held through the pause and
  // into the next question.
  assert.deepEqual(play(state, times(4, A2), asking), ['A2 1', 'A2 2', 'A2 3', 'A2 4 -> 6/5']);
  assert.deepEqual(play(state, times(5, A2), pausing), ['A2 1', 'A2 2', 'A2 3', 'A2 4', 'A2 5']);
  assert.deepEqual(play(state, times(2, A2), asking), ['A2 6', 'A2 7']);
  // A new note during a pause is dropped on each attempt and keeps nothing.
  assert.deepEqual(play(state, [SILENCE, ...times(5, C3)], pausing), [
    'none', 'C3 1', 'C3 2', 'C3 3', 'C3 4', 'C3 1',
  ]);
  assert.equal(state.lastValidatedNote, null);
  assert.deepEqual(play(state, times(3, C3), asking), ['C3 2', 'C3 3', 'C3 4 -> 6/8']);
});

test('the level meter follows pitched ticks in free exploration only', () => {
  const state = createDetectionState();
  const free = [A2, SILENCE].map((frequency) => detectionTick(state, frequency, LEVEL, FREE).meter);
  assert.deepEqual(free, [{ widthPercent: 60, colour: METER_COLOURS.good }, EMPTY_METER]);
  const score = { ...FREE, gameMode: 'score', gameActive: true };
  const scored = [A2, SILENCE].map((frequency) => detectionTick(state, frequency, LEVEL, score).meter);
  assert.deepEqual(scored, [null, null]);
});

test('no pitch, zero and NaN from the detector are silence and clear the repeat rule', () => {
  for (const silent of [NO_PITCH, 0, Number.NaN]) {
    const state = createDetectionState();
    play(state, times(6, A2));
    const outcome = detectionTick(state, silent, LEVEL, FREE);
    assert.equal(outcome.pitchName, null, String(silent));
    assert.equal(outcome.frequency, NO_PITCH, String(silent));
    assert.deepEqual(
      [state.lastDetectedNote, state.detectionStability, state.lastValidatedNote],
      [null, 0, null],
      String(silent),
    );
    // The filter survives the gap.
    assert.deepEqual(state.frequencyHistory, [110], String(silent));
  }
});

test('frequencies too low to name are counted under one name that matches no row', () => {
  const state = createDetectionState();
  const outcomes = times(4, 10).map((frequency) => detectionTick(state, frequency, LEVEL, FREE));
  assert.deepEqual(
    outcomes.map(({ pitchName, stability, route }) => [pitchName, stability, route]),
    [1, 2, 3, 4].map((stability) => [UNNAMED_PITCH, stability, null]),
  );
});
