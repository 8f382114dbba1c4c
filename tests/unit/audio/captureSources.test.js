// The microphone's two capture sources, the shell's and the platform's, behind the one
// lifecycle: each case runs on both, driven by the same steps.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { createMicrophoneCapture } from '../../../src/audio/microphoneCapture.js';
import { FakeStream, createFakePlatform, createFakeShell, settle } from './fakeCapturePlatform.js';

// What a test does to each source, and what it reads of it.
const SOURCES = [
  {
    name: "the platform's capture",
    make: (options) => createFakePlatform(options),
    opensAsked: (platform) => platform.requests.length,
    grant: (platform, rate) => {
      if (rate) platform.contexts.at(-1).sampleRate = rate;
      platform.lastRequest().grant(new FakeStream(2));
    },
    // Each channel of the capture at its level.
    setLevels: (platform, levels) => platform.contexts.at(-1).analysers.forEach((a, i) => (a.level = levels[i])),
    holdsNothing: (platform) => platform.contexts.every((context) => context.state === 'closed'),
  },
  {
    name: "the shell's capture",
    make: (options) => {
      const shell = createFakeShell({ sampleRate: options?.sampleRate ?? 48000 });
      return Object.assign(createFakePlatform({ ...options, captureHandler: shell }), { shell });
    },
    opensAsked: (platform) => platform.shell.opens.length,
    grant: (platform, rate) => platform.shell.lastOpen().grant(rate),
    setLevels: (platform, levels) => (platform.shell.levels = levels),
    holdsNothing: (platform) => !platform.shell.listening && platform.shell.opens.every((open) => open.settled),
  },
];

function read(analyser) {
  const samples = new Float32Array(analyser.fftSize);
  analyser.getFloatTimeDomainData(samples);
  return samples;
}

const failures = (platform) => platform.events.filter((event) => String(event).startsWith('failed'));

for (const source of SOURCES) {
  describe(source.name, () => {
    function setUp(options) {
      const platform = source.make(options);
      return { platform, ...createMicrophoneCapture(platform) };
    }

    async function listen(capture, rate) {
      capture.startMicrophone();
      await settle();
      source.grant(capture.platform, rate);
      await settle();
    }

    for (const { instrument, windowLength } of [
      { instrument: 'guitare', windowLength: 2048 },
      { instrument: 'basse', windowLength: 4096 },
    ]) {
      it(`on the ${instrument}: a tick every 60 ms reads a ${windowLength}-sample window of the loudest channel at the capture's rate`, async () => {
        const capture = setUp({ instrument, sampleRate: 44100 });
        const { platform } = capture;
        await listen(capture);
        assert.deepEqual([...platform.timers.values()].map((timer) => timer.ms), [60]);
        assert.ok(platform.events.includes('Microphone activé'));
        source.setLevels(platform, [0.25, 0.5]);
        await platform.runTimers();
        assert.equal(platform.ticks.length, 1);
        assert.equal(platform.ticks[0].rate, 44100);
        const samples = read(platform.ticks[0].analyser);
        assert.equal(samples.length, windowLength);
        assert.ok(samples.every((sample) => sample === 0.5), 'the louder channel');
      });
    }

    it('stops: no tick runs, not even one already due, and nothing is held', async () => {
      const capture = setUp();
      const { platform } = capture;
      await listen(capture);
      const [dueTick] = [...platform.timers.values()];
      capture.stopMicrophone();
      dueTick.callback();
      await settle();
      assert.deepEqual(platform.ticks, []);
      assert.equal(platform.timers.size, 0);
      assert.ok(source.holdsNothing(platform));
      assert.equal(platform.events.at(-1), 'Microphone désactivé');
    });

    it('does nothing but log "Microphone déjà actif" while it listens', async () => {
      const capture = setUp();
      const { platform } = capture;
      await listen(capture);
      capture.startMicrophone();
      await settle();
      assert.equal(source.opensAsked(platform), 1);
      assert.equal(platform.timers.size, 1);
      assert.equal(platform.events.at(-1), 'Microphone déjà actif');
    });

    it('on, off, on: only the last start listens, and a stop while a start waits keeps nothing', async () => {
      const capture = setUp();
      const { platform } = capture;
      capture.startMicrophone();
      await settle();
      capture.stopMicrophone();
      await settle();
      assert.ok(source.holdsNothing(platform));
      await listen(capture);
      assert.equal(source.opensAsked(platform), 2);
      assert.equal(platform.timers.size, 1);
      assert.deepEqual(failures(platform), [], 'an overtaken start says nothing');
      await platform.runTimers();
      assert.equal(platform.ticks.length, 1);
    });

    it('the sound server lost while listening: let go, and the loss reported once', async () => {
      const capture = setUp();
      const { platform } = capture;
      await listen(capture);
      capture.soundServerChanged('lost');
      assert.equal(platform.timers.size, 0);
      await settle();
      assert.ok(source.holdsNothing(platform));
      capture.soundServerChanged('lost');
      assert.deepEqual(failures(platform), ['failed soundServerLost']);
    });

    it('a rate too low for the highest notes is refused with its own reason, holding nothing', async () => {
      const capture = setUp({ sampleRate: 11025 });
      const { platform } = capture;
      capture.startMicrophone();
      await settle();
      if (source.opensAsked(platform) > 0) source.grant(platform, 11025);
      await settle();
      assert.deepEqual(failures(platform), ['failed sampleRateTooLow 11025']);
      assert.equal(platform.timers.size, 0);
      assert.ok(source.holdsNothing(platform));
    });

    it('takes a new period and window at once while it listens', async () => {
      const capture = setUp({ instrument: 'basse' });
      const { platform } = capture;
      await listen(capture);
      platform.detectionIntervalMs = 40;
      platform.windowSamples = 2048;
      capture.setPace();
      capture.windowChanged();
      assert.deepEqual([...platform.timers.values()].map((timer) => timer.ms), [40]);
      await platform.runTimers();
      assert.equal(read(platform.ticks[0].analyser).length, 2048, 'the quick window');
      capture.setPace();
      assert.equal(platform.timers.size, 1, 'the same period leaves the timer alone');
      capture.stopMicrophone();
      capture.setPace();
      capture.windowChanged();
      assert.equal(platform.timers.size, 0, 'no timer without a capture');
    });

    it('reads the window once it records: a neck chosen while the start waits is heard with its own', async () => {
      const capture = setUp({ instrument: 'guitare' });
      const { platform } = capture;
      capture.startMicrophone();
      await settle();
      platform.windowSamples = 4096;
      capture.windowChanged();
      source.grant(platform);
      await settle();
      await platform.runTimers();
      assert.equal(read(platform.ticks[0].analyser).length, 4096);
    });
  });
}
