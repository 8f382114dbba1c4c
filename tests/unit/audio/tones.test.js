import { beforeEach, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { answerToneSchedule, targetToneSchedule } from '../../../src/audio/toneSchedule.js';
import { TONE_START_LEAD, createTones } from '../../../src/audio/tones.js';
import { FakeAudioContext } from './fakeAudioContext.js';

const settle = () => new Promise((resolve) => setImmediate(resolve));
const A2 = 45;
const E2 = 40;

beforeEach(() => {
  FakeAudioContext.created = [];
});

// Tones on a fake platform, with the errors they log.
function loadTones(AudioContextClass = FakeAudioContext) {
  const errors = [];
  const tones = createTones({
    createAudioContext: (options) => new AudioContextClass(options),
    logError: (...parts) => errors.push(parts),
  });
  return Object.assign(tones, { errors });
}

// A running output whose clock reads `now`, after initAudio.
function runningOutput(now = 4) {
  const tones = loadTones();
  tones.initAudio();
  const context = FakeAudioContext.created[0];
  context.state = 'running';
  context.currentTime = now;
  return { tones, context };
}

const playTargetNote = (tones, midi) => tones.playTone({ tone: 'target', midi });
const playAnswerNote = (tones, midi) => tones.playTone({ tone: 'answer', midi });

const ofKind = (context, kind) => context.nodes.filter((node) => node.kind === kind);
// The oscillators of tones, not the two that initAudio makes only to have their waves ready.
const toneOscillators = (context) => ofKind(context, 'oscillator').filter((node) => node.startTime !== undefined);

describe('output context', () => {
  it('is created once, interactive at 44100 Hz, behind a master gain of 0.5, and resumed', () => {
    const tones = loadTones();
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

  it('has its triangle and sine waves ready before the first tone, from oscillators never played', () => {
    const tones = loadTones();
    tones.initAudio();
    const [context] = FakeAudioContext.created;
    const ready = ofKind(context, 'oscillator');
    assert.deepEqual(ready.map((oscillator) => oscillator.type), ['triangle', 'sine']);
    for (const oscillator of ready) {
      assert.deepEqual(oscillator.outputs, []);
      assert.equal(oscillator.startTime, undefined);
    }
  });

  it('falls back to the device rate when 44100 Hz is refused', () => {
    const attempts = [];
    const tones = loadTones(
      class extends FakeAudioContext {
        constructor(options) {
          attempts.push(options);
          if (options.sampleRate) throw Object.assign(new Error('rate'), { name: 'NotSupportedError' });
          super(options);
        }
      },
    );
    tones.initAudio();
    assert.deepEqual(attempts, [
      { latencyHint: 'interactive', sampleRate: 44100 },
      { latencyHint: 'interactive' },
    ]);
  });
});

describe('tones are dropped silently', () => {
  it('before the output context exists', () => {
    const tones = loadTones();
    playTargetNote(tones, A2);
    playAnswerNote(tones, A2);
    assert.equal(FakeAudioContext.created.length, 0);
  });
});

describe('two outputs made apart', () => {
  it('keep a context each: nothing is shared between them', () => {
    const first = runningOutput();
    const second = loadTones();
    second.initAudio();
    assert.equal(FakeAudioContext.created.length, 2);
    const before = FakeAudioContext.created[1].nodes.length;
    playTargetNote(first.tones, A2);
    assert.equal(FakeAudioContext.created[1].nodes.length, before, 'nothing more than its own output');
  });
});

describe('tone graphs', () => {
  it('question tone: a triangle at the pitch through its envelope into the master gain', async () => {
    const { tones, context } = runningOutput(4);
    playTargetNote(tones, A2);
    const [oscillator] = toneOscillators(context);
    const [master, envelope] = ofKind(context, 'gain');
    // A few milliseconds after the clock's reading, so that its attack is not cut.
    const expected = targetToneSchedule(4 + TONE_START_LEAD, 110);
    assert.equal(oscillator.type, 'triangle');
    assert.ok(Math.abs(oscillator.frequency.value - 110) < 1e-9);
    assert.deepEqual(oscillator.outputs, [envelope]);
    assert.deepEqual(envelope.outputs, [master]);
    assert.deepEqual(envelope.gain.events, expected.envelope);
    assert.equal(oscillator.startTime, expected.start);
    assert.equal(oscillator.stopTime, expected.stop);
  });

  it('answer tone: triangle and quiet octave sine through the low-pass, then the envelope', async () => {
    const { tones, context } = runningOutput(7);
    playAnswerNote(tones, A2);
    const [triangle, sine] = toneOscillators(context);
    const [filter] = ofKind(context, 'filter');
    const [master, envelope, partialGain] = ofKind(context, 'gain');
    const expected = answerToneSchedule(7 + TONE_START_LEAD, 110);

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
      assert.equal(oscillator.startTime, expected.start);
      assert.equal(oscillator.stopTime, expected.stop);
    }
  });
});

describe('the start of a tone', () => {
  for (const [tone, count] of [['target', 1], ['answer', 2]]) {
    it(`${tone}: placed after the clock as read once every node of the tone is made`, () => {
      const { tones, context } = runningOutput(3);
      // The platform renders on while the page builds the tone.
      const track = context.track.bind(context);
      context.track = (node) => {
        context.currentTime += 0.001;
        return track(node);
      };
      tones.playTone({ tone, midi: A2 });
      const madeBy = context.currentTime;
      const oscillators = toneOscillators(context);
      assert.equal(oscillators.length, count);
      for (const oscillator of oscillators) assert.equal(oscillator.startTime, madeBy + TONE_START_LEAD);
    });
  }
});

describe('resuming a suspended output', () => {
  it('a tone waits for the resume, then schedules itself on the clock of that moment', async () => {
    const { tones, context } = runningOutput(1);
    context.state = 'suspended';
    let finishResume;
    context.resumeAnswer = new Promise((resolve) => {
      finishResume = resolve;
    });
    playTargetNote(tones, E2);
    await settle();
    assert.equal(toneOscillators(context).length, 0, 'nothing is scheduled before the resume');

    context.state = 'running';
    context.currentTime = 2.75;
    finishResume();
    await settle();
    const [oscillator] = toneOscillators(context);
    assert.equal(oscillator.startTime, 2.75 + TONE_START_LEAD);
    assert.ok(Math.abs(oscillator.frequency.value - 82.4069) < 1e-4);
  });

  it('a tone whose resume fails is dropped without a trace', async () => {
    const { tones, context } = runningOutput();
    context.state = 'suspended';
    context.resumeAnswer = Promise.reject(new Error('blocked'));
    playAnswerNote(tones, E2);
    await settle();
    assert.equal(toneOscillators(context).length, 0);
    assert.deepEqual(tones.errors, []);
  });

  it('the sound switch logs a failed resume as "Erreur resume audio:"; a click does not', async () => {
    const { tones, context } = runningOutput();
    const failure = new Error('blocked');
    context.state = 'suspended';
    context.resumeAnswer = Promise.reject(failure);

    tones.resumeOutput({ reportFailure: false });
    await settle();
    assert.deepEqual(tones.errors, []);

    tones.resumeOutput({ reportFailure: true });
    await settle();
    assert.deepEqual(tones.errors, [['Erreur resume audio:', failure]]);
    assert.equal(context.resumeCount, 3, 'initAudio, the click and the switch each asked once');
  });

  it('neither resume point asks a running output to resume', async () => {
    const { tones, context } = runningOutput();
    const before = context.resumeCount;
    tones.resumeOutput({ reportFailure: false });
    tones.resumeOutput({ reportFailure: true });
    assert.equal(context.resumeCount, before);
  });
});
