// The controller's settings and routing, driven through its intents with
// recording views: the play area and presets, the instrument change, and the
// one path a position takes whether clicked or heard.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { createController } from '../../../src/practice/controller.js';
import { cancelPendingStep } from '../../../src/practice/pendingStep.js';
import { state } from '../../../src/practice/state.js';
import { installFakeClock } from './fakeClock.js';
import { createRecordingPage } from './recordingPage.js';
import { seededRandom } from './seededRandom.js';

function setUp(t) {
  cancelPendingStep();
  const clock = installFakeClock();
  t.after(() => {
    cancelPendingStep();
    clock.uninstall();
  });
  const recording = createRecordingPage();
  const resumed = [];
  recording.effects.resumeOnPositionClick = () => resumed.push('resume');
  const controller = createController({ ...recording, random: seededRandom(3) });
  controller.start();
  return { clock, page: recording.page, controller, resumed };
}

describe('the play area', () => {
  it('moves the upper bound along when the lower one passes it, and leaves the preset', (t) => {
    const { controller } = setUp(t);
    controller.applyPreset(9); // Notes naturelles en I: strings 1 to 6, frets 0 to 3
    assert.equal(state.presetId, 9);
    assert.deepEqual(state.playArea, { strings: { low: 1, high: 6 }, frets: { low: 0, high: 3 } });
    controller.movePlayArea('frets', 3, 7);
    assert.deepEqual(state.playArea, { strings: { low: 1, high: 6 }, frets: { low: 7, high: 7 } });
    assert.equal(state.presetId, 0);
  });

  it('takes a preset whole: area and switches, and a switch by hand leaves it', (t) => {
    const { controller } = setUp(t);
    controller.applyPreset(3); // Notes naturelles sur (6) et (5)
    assert.deepEqual(state.playArea, { strings: { low: 5, high: 6 }, frets: { low: 0, high: 12 } });
    assert.deepEqual(state.accidentals, { includeSharp: false, includeFlat: false });
    controller.toggleAlteration('flat');
    assert.deepEqual(state.accidentals, { includeSharp: false, includeFlat: true });
    assert.equal(state.presetId, 0);
  });

  it('opens the strings to the new instrument and keeps the frets', (t) => {
    const { controller } = setUp(t);
    controller.movePlayArea('frets', 9, 4);
    controller.movePlayArea('strings', 3, 2);
    controller.setInstrument('basse');
    assert.deepEqual(state.playArea, { strings: { low: 1, high: 4 }, frets: { low: 4, high: 9 } });
    controller.resetRange('frets');
    assert.deepEqual(state.playArea, { strings: { low: 1, high: 4 }, frets: { low: 0, high: 18 } });
  });
});

describe('a chosen position', () => {
  it('in free exploration is named and marked inside the play area only', (t) => {
    const { page, controller } = setUp(t);
    controller.movePlayArea('strings', 6, 5);
    controller.choosePosition(6, 5); // A2, also on string 5 open and string 3 fret 14
    assert.equal(page.status, 'free A2');
    assert.deepEqual([...page.marks].sort(), [
      ['5/0', 'active'],
      ['5/12', 'partial'],
      ['6/17', 'partial'],
      ['6/5', 'active'],
    ]);
  });

  it('goes the same way clicked or heard; only a click resumes the output', (t) => {
    const runs = ['clickPosition', 'choosePosition'].map((intent) => {
      const { page, controller, resumed, clock } = setUp(t);
      controller.setMode('score');
      clock.advance(100);
      const question = state.currentNote;
      controller[intent](6, 0);
      return { question, scoreData: state.scoreData.length, status: page.status, resumed };
    });
    assert.equal(runs[0].question, runs[1].question, 'the same seed asks the same question');
    const answered = runs.map(({ scoreData, status, resumed }) => [scoreData, status, resumed.length]);
    assert.deepEqual(answered, [
      [1, runs[0].status, 1],
      [1, runs[0].status, 0],
    ]);
    assert.notEqual(runs[0].status, 'question', 'the answer was judged');
  });

  it('is ignored in the score game while no question waits', (t) => {
    const { page, controller } = setUp(t);
    controller.setMode('score');
    controller.clickPosition(6, 0);
    assert.deepEqual(page.log, []);
    assert.deepEqual(state.scoreData, []);
  });
});
