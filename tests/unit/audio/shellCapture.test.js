// What the shell's own capture does that the platform's does not: a start with no sound
// server answering falls back to the platform's capture, a start right after the server's
// return is tried rather than refused, a capture that ends on its own says why, and the
// input moves at once.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { createMicrophoneCapture } from '../../../src/audio/microphoneCapture.js';
import { FakeStream, createFakePlatform, createFakeShell, settle } from './fakeCapturePlatform.js';

function setUp() {
  const shell = createFakeShell();
  const platform = createFakePlatform({ captureHandler: shell });
  return { shell, platform, ...createMicrophoneCapture(platform) };
}

async function start(capture) {
  capture.startMicrophone();
  await settle();
}

const failures = (platform) => platform.events.filter((event) => String(event).startsWith('failed'));

describe('a start through the shell', () => {
  it("asks for the input chosen, and reads the shell's frames of each channel, the loudest one", async () => {
    const capture = setUp();
    const { shell, platform } = capture;
    platform.chosenInput = 'usb_interface';
    await start(capture);
    assert.deepEqual(shell.messages, [{ kind: 'open', input: 'usb_interface' }]);
    shell.lastOpen().grant(48000);
    await settle();
    assert.equal(platform.requests.length, 0, "the platform's capture is not asked");
    // A window of the shell's frames: one channel rising, the other silent.
    const frames = Float32Array.from({ length: 4096 }, (_, i) => (i < 2048 ? 0 : (i - 2048) / 4096));
    shell.readAnswer = { outcome: 'samples', sampleRate: '48000', channels: '2', samples: Buffer.from(frames.buffer).toString('base64') };
    await platform.runTimers();
    assert.deepEqual(shell.messages.at(-1), { kind: 'read', frames: 2048 });
    const window = new Float32Array(2048);
    platform.ticks[0].analyser.getFloatTimeDomainData(window);
    assert.deepEqual(window, frames.subarray(2048));
  });

  it('skips a tick whose answer is not a whole window, and one that comes while the last still waits', async () => {
    const capture = setUp();
    const { shell, platform } = capture;
    await start(capture);
    shell.lastOpen().grant();
    await settle();
    shell.readAnswer = { outcome: 'samples', sampleRate: '44100', channels: '2', samples: 'AAAA' };
    await platform.runTimers();
    assert.deepEqual(platform.ticks, []);

    let answer;
    shell.postMessage = () => new Promise((resolve) => (answer = resolve));
    const [tick] = [...platform.timers.values()];
    tick.callback();
    tick.callback();
    await settle();
    answer(shell.samples(2048));
    await settle();
    assert.equal(platform.ticks.length, 1);
  });
});

describe('what the shell says of a start', () => {
  it('no server answers it: the platform capture records instead', async () => {
    const capture = setUp();
    const { shell, platform } = capture;
    await start(capture);
    shell.lastOpen().refuse('noSoundServer');
    await settle();
    assert.equal(platform.requests.length, 1, "the platform's capture is asked");
    assert.equal(shell.kinds().at(-1), 'close');
    platform.lastRequest().grant(new FakeStream(2));
    await settle();
    assert.equal(platform.timers.size, 1);
    assert.ok(platform.events.includes('Microphone activé'));
    // Its failure is told as ever: with the shell saying no server, none answers.
    capture.stopMicrophone();
    capture.soundServerChanged('absent');
    await start(capture);
    shell.lastOpen().refuse('noSoundServer');
    await settle();
    platform.lastRequest().refuse(new DOMException('none', 'OverconstrainedError'));
    await settle();
    assert.deepEqual(failures(platform), ['failed noSoundServer']);
  });

  const REFUSALS = [
    // While lost, the platform would grant a device that records nothing: it is not asked.
    { reason: 'soundServerLost', reported: 'failed noSoundServer' },
    { reason: 'noDevice', reported: 'failed noDevice' },
    { reason: 'unavailable', reported: 'failed unavailable' },
  ];
  for (const { reason, reported } of REFUSALS) {
    it(`${reason}: ${reported}, and the platform is not asked`, async () => {
      const capture = setUp();
      const { shell, platform } = capture;
      await start(capture);
      shell.lastOpen().refuse(reason);
      await settle();
      assert.deepEqual(failures(platform), [reported]);
      assert.equal(platform.requests.length, 0);
      assert.equal(platform.timers.size, 0);
    });
  }

  it('the first press after the server is back is tried, whatever the page last heard of it', async () => {
    const capture = setUp();
    const { shell, platform } = capture;
    await start(capture);
    shell.lastOpen().grant();
    await settle();
    capture.soundServerChanged('lost');
    // The server is back, and the shell has not said so yet.
    await start(capture);
    assert.equal(shell.opens.length, 2, 'the shell is asked');
    shell.lastOpen().grant();
    await settle();
    assert.equal(platform.timers.size, 1);
    assert.deepEqual(failures(platform), ['failed soundServerLost']);
  });
});

describe('a capture that ends on its own', () => {
  for (const { reason, reported } of [
    { reason: 'soundServerLost', reported: 'failed soundServerLost' },
    { reason: 'noDevice', reported: 'failed noDevice' },
  ]) {
    it(`(${reason}) is let go at the next tick, with ${reported}`, async () => {
      const capture = setUp();
      const { shell, platform } = capture;
      await start(capture);
      shell.lastOpen().grant();
      await settle();
      shell.readAnswer = { outcome: 'ended', reason };
      await platform.runTimers();
      assert.deepEqual(failures(platform), [reported]);
      assert.equal(platform.timers.size, 0);
      assert.deepEqual(platform.ticks, []);
      // The shell's own word on the server, coming after, says nothing more.
      capture.soundServerChanged('lost');
      assert.deepEqual(failures(platform), [reported]);
    });
  }
});

describe('the input', () => {
  it('moves a listening capture at once; a capture that does not listen takes it at its next start', async () => {
    const capture = setUp();
    const { shell, platform } = capture;
    capture.useInput('line');
    assert.deepEqual(shell.messages, [], 'nothing records');
    await start(capture);
    capture.useInput('line');
    assert.deepEqual(shell.kinds(), ['open'], 'nothing to move while it opens');
    shell.lastOpen().grant();
    await settle();
    capture.useInput('line');
    await settle();
    assert.deepEqual(shell.messages.at(-1), { kind: 'input', input: 'line' });

    shell.postMessage = () => Promise.resolve({ outcome: 'failed', reason: 'noDevice' });
    capture.useInput('gone');
    await settle();
    assert.equal(platform.events.at(-1)[0], 'Erreur microphone:', 'a move refused is logged');
  });
});
