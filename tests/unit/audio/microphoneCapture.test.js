import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { createMicrophoneCapture } from '../../../src/audio/microphoneCapture.js';
import { FakeStream, createFakePlatform, settle } from './fakeCapturePlatform.js';

const FAILURE = 'failed unavailable';
const refuseWith = (name) => (platform) => platform.lastRequest().refuse(new DOMException(name, name));

function setUp(options) {
  const platform = createFakePlatform(options);
  return { platform, ...createMicrophoneCapture(platform) };
}

// Whether `analyser`, as a tick gets it, reads the channels of `context`: with
// a different level on each, it reads the loudest.
function readsChannelsOf(analyser, context) {
  context.analysers.forEach((channel, index) => (channel.level = 0.25 * (index + 1)));
  const samples = new Float32Array(analyser.fftSize);
  analyser.getFloatTimeDomainData(samples);
  return samples[0] === 0.25 * context.analysers.length;
}

// Starts and lets the platform grant `stream`.
async function listen({ platform, startMicrophone }, stream = new FakeStream()) {
  startMicrophone();
  platform.lastRequest().grant(stream);
  await settle();
  return stream;
}

describe('starting the microphone', () => {
  for (const { instrument, windowLength } of [
    { instrument: 'guitare', windowLength: 2048 },
    { instrument: 'basse', windowLength: 4096 },
  ]) {
    it(`on the ${instrument}: one processed audio-only request, each channel of the source into a ${windowLength}-sample analyser, a tick every 60 ms`, async () => {
      const capture = setUp({ instrument, sampleRate: 44100 });
      const { platform } = capture;
      await listen(capture);

      assert.equal(platform.requests.length, 1);
      assert.deepEqual(platform.requests[0].constraints, {
        audio: { echoCancellation: true, noiseSuppression: true, autoGainControl: false },
        video: false,
      });
      const [context] = platform.contexts;
      assert.deepEqual(context.source.outputs, [context.splitter]);
      assert.equal(context.splitter.numberOfOutputs, 2);
      assert.deepEqual(context.splitter.outputs, context.analysers, 'one analyser per output, in order');
      assert.equal(context.analysers.length, 2);
      for (const analyser of context.analysers) {
        assert.equal(analyser.fftSize, windowLength);
        assert.deepEqual(analyser.outputs, [], 'nothing heard goes on to the loudspeakers');
      }
      assert.deepEqual([...platform.timers.values()].map((timer) => timer.ms), [60]);
      assert.ok(platform.events.includes('Microphone activé'));

      await platform.runTimers();
      assert.equal(platform.ticks.length, 1);
      assert.equal(platform.ticks[0].rate, 44100);
      assert.equal(platform.ticks[0].analyser.fftSize, windowLength);
      assert.ok(readsChannelsOf(platform.ticks[0].analyser, context));
    });
  }

  it("scales the window to the context's rate by the power of two nearest rate / 48000, within the analyser's 32768", async () => {
    const cases = [
      { sampleRate: 16000, guitare: 512, basse: 1024 },
      { sampleRate: 22050, guitare: 1024, basse: 2048 },
      { sampleRate: 32000, guitare: 1024, basse: 2048 },
      { sampleRate: 48000, guitare: 2048, basse: 4096 },
      { sampleRate: 88200, guitare: 4096, basse: 8192 },
      { sampleRate: 96000, guitare: 4096, basse: 8192 },
      { sampleRate: 192000, guitare: 8192, basse: 16384 },
      { sampleRate: 384000, guitare: 16384, basse: 32768 },
      { sampleRate: 768000, guitare: 32768, basse: 32768 },
    ];
    for (const { sampleRate, ...windows } of cases) {
      for (const instrument of ['guitare', 'basse']) {
        const capture = setUp({ instrument, sampleRate });
        await listen(capture);
        const { platform } = capture;
        assert.deepEqual(
          platform.contexts[0].analysers.map((analyser) => analyser.fftSize),
          [windows[instrument], windows[instrument]],
          `${sampleRate} Hz, ${instrument}`,
        );
        assert.ok(platform.events.includes('Microphone activé'), `${sampleRate} Hz, ${instrument}`);
      }
    }
  });

  it('keeps the window it started with when the instrument changes while listening', async () => {
    const capture = setUp({ instrument: 'guitare' });
    await listen(capture);
    capture.platform.instrument = 'basse';
    await capture.platform.runTimers();
    assert.equal(capture.platform.ticks[0].analyser.fftSize, 2048);
  });

  it('does nothing but log "Microphone déjà actif" while a live stream is held', async () => {
    const capture = setUp();
    const { platform } = capture;
    await listen(capture);
    capture.startMicrophone();
    await settle();
    assert.equal(platform.requests.length, 1, 'no second request');
    assert.equal(platform.contexts.length, 1, 'no second context');
    assert.equal(platform.timers.size, 1, 'no second timer');
    assert.equal(platform.events.at(-1), 'Microphone déjà actif');
  });

  it('starts afresh over a held stream whose tracks have all ended, leaving one timer', async () => {
    const capture = setUp();
    const { platform } = capture;
    const first = await listen(capture);
    for (const track of first.getTracks()) track.readyState = 'ended';
    await listen(capture);
    assert.equal(platform.requests.length, 2);
    assert.equal(platform.timers.size, 1);
    assert.equal(platform.contexts[0].state, 'closed');
  });
});

describe('stopping the microphone', () => {
  it('releases timer, source, splitter, analysers, tracks and context in that order', async () => {
    const capture = setUp();
    const { platform } = capture;
    const stream = await listen(capture, new FakeStream(2));
    const [dueTick] = [...platform.timers.values()];
    platform.events.length = 0;

    capture.stopMicrophone();

    assert.deepEqual(platform.events, [
      'clear timer',
      'disconnect source',
      'disconnect splitter',
      'disconnect analyser',
      'disconnect analyser',
      'close context',
      'Microphone désactivé',
    ]);
    assert.ok(stream.released, 'every track stopped');
    assert.equal(platform.timers.size, 0);
    dueTick.callback();
    await settle();
    assert.deepEqual(platform.ticks, [], 'a tick already due does nothing');
  });

  it('is harmless without a start and when called twice', async () => {
    const idle = setUp();
    idle.stopMicrophone();
    assert.deepEqual(idle.platform.events, ['Microphone désactivé']);

    const capture = setUp();
    await listen(capture);
    capture.stopMicrophone();
    capture.platform.events.length = 0;
    capture.stopMicrophone();
    assert.deepEqual(capture.platform.events, ['Microphone désactivé']);
  });

  it('lets a later start listen again', async () => {
    const capture = setUp();
    await listen(capture);
    capture.stopMicrophone();
    await listen(capture);
    assert.equal(capture.platform.contexts.length, 2);
    assert.equal(capture.platform.timers.size, 1);
    await capture.platform.runTimers();
    assert.ok(readsChannelsOf(capture.platform.ticks[0].analyser, capture.platform.contexts[1]));
  });
});

describe('a start that fails', () => {
  const FAILURES = [
    {
      name: 'access refused',
      error: new DOMException('Permission denied', 'NotAllowedError'),
      fail: (platform, error) => platform.lastRequest().refuse(error),
      reported: 'failed permissionDenied',
    },
    {
      name: 'no capture device',
      error: new DOMException('No device', 'OverconstrainedError'),
      fail: (platform, error) => platform.lastRequest().refuse(error),
      reported: 'failed noDevice',
    },
    {
      name: 'a device that cannot be opened',
      error: new DOMException('Busy', 'NotReadableError'),
      fail: (platform, error) => platform.lastRequest().refuse(error),
      reported: FAILURE,
    },
    {
      name: 'a source node that cannot be built on a granted stream',
      error: null,
      prepare: (platform) => {
        platform.failSourceNode = true;
      },
      fail: (platform) => {
        const stream = new FakeStream(2);
        platform.lastRequest().grant(stream);
        return stream;
      },
      reported: FAILURE,
    },
    {
      name: 'no capture context',
      error: null,
      prepare: (platform) => {
        platform.failContext = true;
      },
      fail: () => {},
      reported: FAILURE,
    },
  ];

  for (const { name, error, prepare, fail, reported } of FAILURES) {
    it(`(${name}) logs the error, reports the failure, keeps nothing, and a later start works`, async () => {
      const capture = setUp();
      const { platform } = capture;
      prepare?.(platform);
      capture.startMicrophone();
      const granted = fail(platform, error);
      await settle();

      const logged = platform.events.find(Array.isArray);
      assert.equal(logged[0], 'Erreur microphone:');
      if (error) assert.equal(logged[1], error);
      else assert.ok(logged[1] instanceof Error);
      const afterLog = platform.events.slice(platform.events.indexOf(logged) + 1);
      assert.deepEqual(afterLog, [reported]);
      assert.equal(platform.timers.size, 0, 'no detection runs');
      assert.ok(!platform.events.includes('Microphone activé'));
      if (granted) assert.ok(granted.released, 'the granted stream is stopped');
      for (const context of platform.contexts) assert.equal(context.state, 'closed');

      platform.failSourceNode = false;
      platform.failContext = false;
      await listen(capture);
      assert.equal(platform.timers.size, 1, 'a later start listens');
      assert.ok(platform.events.includes('Microphone activé'));
    });
  }
});

describe('what the platform found, told apart by what the shell says of the sound server', () => {
  // With no sound server the platform finds no capture device at all.
  const CASES = [
    { error: 'NotFoundError', server: null, reported: 'failed noDevice' },
    { error: 'OverconstrainedError', server: 'present', reported: 'failed noDevice' },
    { error: 'NotFoundError', server: 'unknown', reported: 'failed noDevice' },
    { error: 'NotFoundError', server: 'absent', reported: 'failed noSoundServer' },
    { error: 'OverconstrainedError', server: 'absent', reported: 'failed noSoundServer' },
    // A server lost and back, now without a microphone.
    { error: 'NotFoundError', server: ['lost', 'present'], reported: 'failed noDevice' },
    { error: 'NotAllowedError', server: 'absent', reported: 'failed permissionDenied' },
  ];
  for (const { error, server, reported } of CASES) {
    it(`${error} with the server ${server ?? 'never mentioned'}: ${reported}`, async () => {
      const capture = setUp();
      for (const state of [server ?? []].flat()) capture.soundServerChanged(state);
      capture.startMicrophone();
      refuseWith(error)(capture.platform);
      await settle();
      assert.deepEqual(capture.platform.events.filter((event) => String(event).startsWith('failed')), [reported]);
    });
  }
});

describe('the sound server lost', () => {
  const LOST = 'failed soundServerLost';
  const failures = (platform) => platform.events.filter((event) => String(event).startsWith('failed'));

  it('while listening: everything is let go and the loss reported once', async () => {
    const capture = setUp();
    const { platform } = capture;
    const stream = await listen(capture, new FakeStream(2));
    capture.soundServerChanged('lost');

    assert.ok(stream.released, 'the dead stream is stopped');
    assert.equal(platform.timers.size, 0, 'no detection runs');
    assert.equal(platform.contexts[0].state, 'closed');
    assert.deepEqual(failures(platform), [LOST]);
    capture.soundServerChanged('lost');
    assert.deepEqual(failures(platform), [LOST], 'nothing is held the second time');
  });

  it('while a start waits for the platform: the start is dropped and the stream granted afterwards stopped', async () => {
    const capture = setUp();
    const { platform } = capture;
    capture.startMicrophone();
    capture.soundServerChanged('lost');
    assert.equal(platform.contexts[0].state, 'closed');
    const late = new FakeStream();
    platform.lastRequest().grant(late);
    await settle();
    assert.ok(late.released);
    assert.equal(platform.timers.size, 0);
    assert.deepEqual(failures(platform), [LOST]);
  });

  it('until it is back, a start is refused before the platform, which would grant a dead device, is asked', async () => {
    const capture = setUp();
    const { platform } = capture;
    await listen(capture);
    capture.soundServerChanged('lost');
    capture.startMicrophone();
    await settle();
    assert.equal(platform.requests.length, 1, 'the platform is not asked again');
    assert.deepEqual(failures(platform), [LOST, 'failed noSoundServer']);
    assert.equal(platform.contexts.length, 1, 'no capture context is made');

    capture.soundServerChanged('present');
    await listen(capture);
    assert.equal(platform.timers.size, 1, 'once it is back, a start listens');
  });

  it('with the microphone off, or a server there or never seen: a capture is left alone', async () => {
    const capture = setUp();
    const { platform } = capture;
    capture.soundServerChanged('lost');
    capture.soundServerChanged('present');
    await listen(capture);
    for (const state of ['present', 'absent', 'unknown']) capture.soundServerChanged(state);
    assert.equal(platform.timers.size, 1, 'still listening');
    capture.stopMicrophone();
    capture.soundServerChanged('lost');
    assert.deepEqual(failures(platform), []);
  });
});

describe('a device whose rate is too low for the highest notes', () => {
  for (const sampleRate of [8000, 11025, 15999]) {
    it(`(${sampleRate} Hz) is refused before the microphone is asked for, with its own reason`, async () => {
      const capture = setUp({ sampleRate });
      const { platform } = capture;
      capture.startMicrophone();
      await settle();

      assert.equal(platform.requests.length, 0, 'the microphone is not asked for');
      const logged = platform.events.find(Array.isArray);
      assert.equal(logged[0], 'Erreur microphone:');
      assert.match(logged[1].message, new RegExp(`${sampleRate} Hz`));
      const afterLog = platform.events.slice(platform.events.indexOf(logged) + 1);
      assert.deepEqual(afterLog, [`failed sampleRateTooLow ${sampleRate}`]);
      assert.equal(platform.timers.size, 0);
      assert.equal(platform.contexts[0].state, 'closed');

      platform.sampleRate = 16000;
      await listen(capture);
      assert.equal(platform.timers.size, 1, 'a later start at a rate high enough listens');
    });
  }
});

describe('switching off while a start still waits for the platform', () => {
  it('closes the context at once and stops the stream granted afterwards, without listening or alerting', async () => {
    const capture = setUp();
    const { platform } = capture;
    capture.startMicrophone();
    capture.stopMicrophone();
    assert.equal(platform.contexts[0].state, 'closed');

    const late = new FakeStream();
    platform.lastRequest().grant(late);
    await settle();
    assert.ok(late.released, 'no stream stays open');
    assert.equal(platform.timers.size, 0, 'no detection runs');
    assert.equal(platform.contexts[0].source, null, 'no node is built');
    assert.ok(!platform.events.includes('Microphone activé'));
    assert.ok(!platform.events.includes(FAILURE));
  });

  it('ignores a refusal that comes after the switch went off', async () => {
    const capture = setUp();
    capture.startMicrophone();
    capture.stopMicrophone();
    capture.platform.lastRequest().refuse(new DOMException('Permission denied', 'NotAllowedError'));
    await settle();
    assert.ok(!capture.platform.events.includes(FAILURE));
  });

  for (const order of [
    ['first', 'second'],
    ['second', 'first'],
  ]) {
    it(`on, off, on: only the second start listens when the answers come ${order.join(' then ')}`, async () => {
      const capture = setUp();
      const { platform } = capture;
      capture.startMicrophone();
      capture.stopMicrophone();
      capture.startMicrophone();
      const requests = { first: platform.requests[0], second: platform.requests[1] };
      const streams = { first: new FakeStream(), second: new FakeStream() };
      for (const which of order) {
        requests[which].grant(streams[which]);
        await settle();
      }
      assert.ok(streams.first.released);
      assert.ok(!streams.second.released);
      assert.equal(platform.timers.size, 1);
      await platform.runTimers();
      assert.equal(platform.ticks.length, 1);
      assert.ok(readsChannelsOf(platform.ticks[0].analyser, platform.contexts[1]));
      assert.equal(platform.contexts[0].state, 'closed');
    });
  }
});
