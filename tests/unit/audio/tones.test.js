import { afterEach, beforeEach, describe, it, mock } from 'node:test';
import assert from 'node:assert/strict';
import { answerToneSchedule, targetToneSchedule } from '../../../src/audio/toneSchedule.js';
import { resetPracticeState, state } from '../../../src/practice/state.js';
import { FakeAudioContext } from './fakeAudioContext.js';

// The output context lives as long as its module: each test loads its own copy.
let instance = 0;
const loadTones = () => import(`../../../src/audio/tones.js?instance=${(instance += 1)}`);
const settle = () => new Promise((resolve) => setImmediate(resolve));

beforeEach(() => {
  FakeAudioContext.created = [];
  globalThis.AudioContext = FakeAudioContext;
  resetPracticeState();
});

afterEach(() => {
  mock.restoreAll();
  delete globalThis.AudioContext;
});

// A running output whose clock reads `now`, after initAudio.
async function runningOutput(now = 4) {
  const tones = await loadTones();
  tones.initAudio();
  const context = FakeAudioContext.created[0];
  context.state = 'running';
  context.currentTime = now;
  state.soundMode = true;
  return { tones, context };
}

const ofKind = (context, kind) => context.nodes.filter((node) => node.kind === kind);

describe('output context', () => {
  it('is created once, interactive at 44100 Hz, behind a master gain of 0.5, and resumed', async () => {
    const tones = await loadTones();
    tones.initAudio();
    tones.initAudio();
    assert.equal(FakeAudioContext.created.length, 1);
    const [context] = FakeAudioContext.created;
    assert.deepEqual(context.options, { latencyHint: 'interactive', sampleRate: 44100 });
    const [master] = context.nodes;
    assert.equal(master.gain.value, 0.5);
    assert.deepEqual(master.outputs, [context.destination]);
    assert.equal(context.resumeCount, 1);
  });

  it('falls back to the device rate when 44100 Hz is refused', async () => {
    const attempts = [];
    globalThis.AudioContext = class extends FakeAudioContext {
      constructor(options) {
        attempts.push(options);
        if (options.sampleRate) throw Object.assign(new Error('rate'), { name: 'NotSupportedError' });
        super(options);
      }
    };
    const tones = await loadTones();
    tones.initAudio();
    assert.deepEqual(attempts, [
      { latencyHint: 'interactive', sampleRate: 44100 },
      { latencyHint: 'interactive' },
    ]);
  });
});

describe('tones are dropped silently', () => {
  it('before the output context exists', async () => {
    const tones = await loadTones();
    state.soundMode = true;
    tones.playTargetNote('A2');
    tones.playAnswerNote('A2');
    assert.equal(FakeAudioContext.created.length, 0);
  });

  it('when tones are off, though the context exists', async () => {
    const { tones, context } = await runningOutput();
    state.soundMode = false;
    const nodesBefore = context.nodes.length;
    tones.playTargetNote('A2');
    tones.playAnswerNote('A2');
    assert.equal(context.nodes.length, nodesBefore);
  });
});

describe('tone graphs', () => {
  it('question tone: a triangle at the pitch through its envelope into the master gain', async () => {
    const { tones, context } = await runningOutput(4);
    tones.playTargetNote('A2');
    const [oscillator] = ofKind(context, 'oscillator');
    const [master, envelope] = ofKind(context, 'gain');
    const expected = targetToneSchedule(4, 110);
    assert.equal(oscillator.type, 'triangle');
    assert.ok(Math.abs(oscillator.frequency.value - 110) < 1e-9);
    assert.deepEqual(oscillator.outputs, [envelope]);
    assert.deepEqual(envelope.outputs, [master]);
    assert.deepEqual(envelope.gain.events, expected.envelope);
    assert.equal(oscillator.startTime, 4);
    assert.equal(oscillator.stopTime, expected.stop);
  });

  it('answer tone: triangle and quiet octave sine through the low-pass, then the envelope', async () => {
    const { tones, context } = await runningOutput(7);
    tones.playAnswerNote('A2');
    const [triangle, sine] = ofKind(context, 'oscillator');
    const [filter] = ofKind(context, 'filter');
    const [master, envelope, partialGain] = ofKind(context, 'gain');
    const expected = answerToneSchedule(7, 110);

    assert.equal(triangle.type, 'triangle');
    assert.ok(Math.abs(triangle.frequency.value - 110) < 1e-9);
    assert.equal(sine.type, 'sine');
    assert.ok(Math.abs(sine.frequency.value - 220) < 1e-9);
    assert.equal(partialGain.gain.value, 0.15);
    assert.deepEqual(triangle.outputs, [filter]);
    assert.deepEqual(sine.outputs, [partialGain]);
    assert.deepEqual(partialGain.outputs, [filter]);
    assert.deepEqual(filter.outputs, [envelope]);
    assert.deepEqual(envelope.outputs, [master]);

    assert.equal(filter.type, 'lowpass');
    assert.equal(filter.Q.value, 0.5);
    assert.deepEqual(filter.frequency.events, expected.filter.cutoff);
    assert.deepEqual(envelope.gain.events, expected.envelope);
    for (const oscillator of [triangle, sine]) {
      assert.equal(oscillator.startTime, 7);
      assert.equal(oscillator.stopTime, expected.stop);
    }
  });
});

describe('resuming a suspended output', () => {
  it('a tone waits for the resume, then schedules itself on the clock of that moment', async () => {
    const { tones, context } = await runningOutput(1);
    context.state = 'suspended';
    let finishResume;
    context.resumeAnswer = new Promise((resolve) => {
      finishResume = resolve;
    });
    tones.playTargetNote('E2');
    await settle();
    assert.equal(ofKind(context, 'oscillator').length, 0, 'nothing is scheduled before the resume');

    context.state = 'running';
    context.currentTime = 2.75;
    finishResume();
    await settle();
    const [oscillator] = ofKind(context, 'oscillator');
    assert.equal(oscillator.startTime, 2.75);
    assert.ok(Math.abs(oscillator.frequency.value - 82.4069) < 1e-4);
  });

  it('a tone whose resume fails is dropped without a trace', async () => {
    const { tones, context } = await runningOutput();
    context.state = 'suspended';
    context.resumeAnswer = Promise.reject(new Error('blocked'));
    const log = mock.method(console, 'error', () => {});
    tones.playAnswerNote('E2');
    await settle();
    assert.equal(ofKind(context, 'oscillator').length, 0);
    assert.equal(log.mock.callCount(), 0);
  });

  it('the sound switch logs a failed resume as "Erreur resume audio:"; a click does not', async () => {
    const { tones, context } = await runningOutput();
    const failure = new Error('blocked');
    context.state = 'suspended';
    context.resumeAnswer = Promise.reject(failure);
    const log = mock.method(console, 'error', () => {});

    tones.resumeOnPositionClick();
    await settle();
    assert.equal(log.mock.callCount(), 0);

    tones.resumeOnSoundSwitch();
    await settle();
    assert.deepEqual(log.mock.calls.map((call) => call.arguments), [['Erreur resume audio:', failure]]);
    assert.equal(context.resumeCount, 3, 'initAudio, the click and the switch each asked once');
  });

  it('neither resume point asks a running output to resume', async () => {
    const { tones, context } = await runningOutput();
    const before = context.resumeCount;
    tones.resumeOnPositionClick();
    tones.resumeOnSoundSwitch();
    assert.equal(context.resumeCount, before);
  });
});
