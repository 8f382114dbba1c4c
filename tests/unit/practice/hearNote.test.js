// Notes heard by the microphone, through the update: where a steady pitch
// answers, when it is ignored, and the level meter.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { EMPTY_METER, METER_COLOURS } from '../../../src/pitch/levelMeter.js';
import { NO_PITCH } from '../../../src/pitch/detectorSettings.js';
import { createSession } from './session.js';

const A2 = 110;
const A3 = 220;
const C3 = 130.81;
const E4 = 329.63;
const B5 = 987.77;
const LEVEL = 0.06;

function hear(session, frequencies) {
  for (const frequency of frequencies) session.send({ type: 'hearNote', frequency, level: LEVEL });
}

const times = (count, frequency) => Array(count).fill(frequency);
const shownAt = (session) => {
  const row = session.state.currentNote;
  return row && [row.string, row.fret];
};

test('a steady note answers at the first row of its pitch in table order inside the play area', () => {
  const cases = [
    { name: 'E4, whole guitar', frequency: E4, setup: [], position: [4, 14] },
    { name: 'E4, strings 1 and 2', frequency: E4, setup: [{ type: 'movePlayArea', range: 'strings', high: 2, low: 1 }], position: [2, 5] },
    { name: 'E4, frets 0 to 4', frequency: E4, setup: [{ type: 'movePlayArea', range: 'frets', high: 4, low: 0 }], position: [1, 0] },
    { name: 'A2, whole bass', frequency: A2, setup: [{ type: 'setInstrument', instrument: 'basse' }], position: [4, 17] },
  ];
  for (const { name, frequency, setup, position } of cases) {
    const session = createSession();
    for (const intent of setup) session.send(intent);
    hear(session, times(3, frequency));
    assert.equal(session.state.currentNote, null, `${name}: nothing before the fourth tick`);
    hear(session, [frequency]);
    assert.deepEqual(shownAt(session), position, name);
  }
});

test('a pitch with no position in play changes nothing and is tried again every fourth tick', () => {
  const cases = [
    { name: 'B5 above the guitar table', frequency: B5, setup: [] },
    { name: 'A2 outside strings 1 to 3', frequency: A2, setup: [{ type: 'movePlayArea', range: 'strings', high: 3, low: 1 }] },
    {
      name: 'A3 outside the bass frets 0 to 5',
      frequency: A3,
      setup: [{ type: 'setInstrument', instrument: 'basse' }, { type: 'movePlayArea', range: 'frets', high: 5, low: 0 }],
    },
  ];
  for (const { name, frequency, setup } of cases) {
    const session = createSession();
    for (const intent of setup) session.send(intent);
    hear(session, times(8, frequency));
    assert.equal(session.state.currentNote, null, name);
    assert.equal(session.state.detection.lastValidatedNote, null, name);
    assert.equal(session.state.detection.lastDetectedNote, null, `${name}: counted afresh after the eighth tick`);
  }
});

const frequencyOf = (row) => 440 * 2 ** ((row.midi - 69) / 12);

test('score game: notes are ignored while no question waits, and a held answer does not answer the next', () => {
  const session = createSession({ seed: 5 });
  session.send({ type: 'movePlayArea', range: 'strings', high: 6, low: 6 });
  session.send({ type: 'movePlayArea', range: 'frets', high: 8, low: 5 }); // A2 to C3
  session.send({ type: 'toggleAlteration', kind: 'sharp' });
  session.send({ type: 'toggleAlteration', kind: 'flat' });
  session.send({ type: 'setMode', mode: 'score' });
  hear(session, times(6, C3));
  assert.deepEqual(session.state.scoreData, [], 'before the first question');
  assert.equal(session.state.detection.lastValidatedNote, null, 'a dropped note keeps nothing');
  session.advance(100);
  const asked = frequencyOf(session.state.currentNote);
  hear(session, [NO_PITCH, ...times(4, asked)]);
  assert.deepEqual(session.state.scoreData.map((entry) => entry.result), ['correct']);
  // Held through the wait and into the next question, another pitch.
  hear(session, times(5, asked));
  session.advance(2000);
  assert.equal(session.state.questionOpen, true);
  assert.notEqual(frequencyOf(session.state.currentNote), asked);
  hear(session, times(8, asked));
  assert.equal(session.state.scoreData.length, 1);
  assert.equal(session.state.questionOpen, true);
});

test('the level meter follows the ticks in free exploration only', () => {
  const session = createSession();
  hear(session, [A2]);
  assert.deepEqual(session.state.meter, { widthPercent: 60, colour: METER_COLOURS.good });
  hear(session, [NO_PITCH]);
  assert.deepEqual(session.state.meter, EMPTY_METER);
  hear(session, [A2]);
  const shown = session.state.meter;
  session.send({ type: 'setMode', mode: 'score' });
  hear(session, [A2, NO_PITCH]);
  assert.equal(session.state.meter, shown);
});

test('the sensitivity of the moment sets the meter’s colour, and a stop resets only the octave filter', () => {
  const session = createSession();
  session.send({ type: 'setSensitivity', sensitivity: 100 }); // gate 0.001: 0.06 is strong
  hear(session, times(2, A2));
  assert.equal(session.state.meter.colour, METER_COLOURS.strong);
  session.send({ type: 'toggleMicro' });
  session.send({ type: 'toggleMicro' });
  const { lastDetectedNote, detectionStability, frequencyHistory } = session.state.detection;
  assert.deepEqual([lastDetectedNote, detectionStability, frequencyHistory], ['A2', 2, []]);
});
