import { beforeEach, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { createGameSounds } from '../../../src/audio/gameSounds.js';
import { FakeAudioContext, decodedBuffer } from './fakeAudioContext.js';

// Stand-ins for fetch and the audio context: every fetched path recorded, each
// file's bytes named after it, every buffer source kept with its starts.
let fetchedPaths;
let fetchOutcome;
let errors;
let sounds;
// The context that decodes and plays nothing.
let decoder;
let decodersMade;
// What the page runs once its first frame is shown.
let firstFrameShown;

const MP3_RESPONSE = (path) => ({ ok: true, arrayBuffer: async () => `bytes of ${path}` });

// Every promise callback of the playback chain runs before the next macrotask.
const settle = () => new Promise((resolve) => setImmediate(resolve));

const context = () => FakeAudioContext.created[0];
const ofKind = (kind) => (context()?.nodes ?? []).filter((node) => node.kind === kind);
const sources = () => ofKind('bufferSource');
const startCount = () => sources().reduce((count, source) => count + source.starts.length, 0);

async function play(sound, delayMs = 0) {
  sounds.playGameSound({ sound, delayMs });
  await settle();
}

beforeEach(() => {
  fetchedPaths = [];
  fetchOutcome = MP3_RESPONSE;
  errors = [];
  FakeAudioContext.created = [];
  decoder = { decoded: [], decodeAnswer: null, decodeAudioData: FakeAudioContext.prototype.decodeAudioData };
  decodersMade = 0;
  sounds = createGameSounds({
    createDecodingContext: () => {
      decodersMade += 1;
      return decoder;
    },
    fetch: (path) => {
      fetchedPaths.push(path);
      return Promise.resolve(fetchOutcome(path));
    },
    createAudioContext: (options) => new FakeAudioContext(options),
    afterFirstFrame: (run) => (firstFrameShown = run),
    logError: (...parts) => errors.push(parts),
  });
});

describe('the game sounds made ready', () => {
  it('once: an interactive context of their own, volume 0.2, the four files decoded', async () => {
    sounds.prepareGameSounds();
    sounds.prepareGameSounds();
    await settle();
    assert.equal(FakeAudioContext.created.length, 1);
    assert.deepEqual(context().options, { latencyHint: 'interactive' });
    const [volume] = ofKind('gain');
    assert.equal(volume.gain.value, 0.2);
    assert.deepEqual(volume.outputs, [context().destination]);
    const files = ['media/good.mp3', 'media/octav.mp3', 'media/false.mp3', 'media/coda.mp3'];
    assert.deepEqual(fetchedPaths, files);
    assert.deepEqual(decoder.decoded, files.map((path) => `bytes of ${path}`));
    assert.equal(startCount(), 0, 'nothing plays');
  });

  it('decoded after the first frame with no output made, so the first press makes only the output', async () => {
    firstFrameShown();
    await settle();
    assert.equal(FakeAudioContext.created.length, 0, 'nothing that plays, no output opened');
    assert.equal(decoder.decoded.length, 4);
    sounds.prepareGameSounds();
    await play('good.mp3');
    assert.equal(decodersMade, 1);
    assert.equal(decoder.decoded.length, 4, 'nothing decoded twice');
    assert.equal(FakeAudioContext.created.length, 1);
    assert.equal(startCount(), 1);
  });

  it('on demand when a sound comes first', async () => {
    await play('coda.mp3');
    assert.equal(FakeAudioContext.created.length, 1);
    assert.equal(startCount(), 1);
  });
});

describe('a game sound', () => {
  // The delay runs on the sounds' own clock, from its reading at the call.
  for (const delayMs of [0, 1000]) {
    it(`is placed ${delayMs} ms after the call on the sounds' clock`, async () => {
      sounds.prepareGameSounds();
      context().state = 'running';
      context().currentTime = 3.25;
      await play('good.mp3', delayMs);
      assert.deepEqual(sources().map((source) => source.starts[0][0]), [3.25 + delayMs / 1000]);
    });
  }

  it('keeps the time of the call while its file is still being decoded', async () => {
    sounds.prepareGameSounds();
    let finishDecoding;
    decoder.decodeAnswer = (bytes) =>
      bytes.endsWith('false.mp3')
        ? new Promise((resolve) => (finishDecoding = () => resolve(decodedBuffer(bytes))))
        : Promise.resolve(decodedBuffer(bytes));
    context().state = 'running';
    context().currentTime = 2;
    await play('false.mp3', 1000);
    assert.equal(startCount(), 0);
    // Decoded only now, 0.5 s later on the clock.
    context().currentTime = 2.5;
    finishDecoding();
    await settle();
    assert.deepEqual(sources().map((source) => source.starts[0][0]), [3]);
  });

  it('is a new source of its decoded file through the volume each time, overlapping ones too', async () => {
    await play('false.mp3');
    await play('false.mp3');
    await play('coda.mp3');
    const [volume] = ofKind('gain');
    assert.deepEqual(
      sources().map((source) => [source.buffer.decodedFrom, source.outputs[0] === volume]),
      [
        ['bytes of media/false.mp3', true],
        ['bytes of media/false.mp3', true],
        ['bytes of media/coda.mp3', true],
      ],
    );
    assert.equal(fetchedPaths.length, 4, 'each file fetched once');
  });

  it('plays from the start of its file until the last sample heard in any channel', async () => {
    await play('good.mp3');
    // The stand-in's right channel is heard until 0.75 s, barely (-60 dB): the silence
    // that follows is not played.
    assert.deepEqual(sources()[0].starts, [[0, 0, 0.75]]);
  });

  it('waits for a suspended context to resume', async () => {
    sounds.prepareGameSounds();
    let resumed;
    context().resumeAnswer = new Promise((resolve) => (resumed = resolve));
    await play('good.mp3');
    assert.equal(startCount(), 0, 'waits for the resume');
    context().state = 'running';
    resumed();
    await settle();
    assert.equal(startCount(), 1);
  });

  // Each makes the sounds ready while a file cannot be had, then mends it.
  const FAILURES = [
    {
      name: 'a file that cannot be fetched',
      prepareFailing() {
        fetchOutcome = () => ({ ok: false, status: 404 });
        sounds.prepareGameSounds();
      },
      mend: () => (fetchOutcome = MP3_RESPONSE),
    },
    {
      name: 'a file that cannot be decoded',
      prepareFailing() {
        sounds.prepareGameSounds();
        decoder.decodeAnswer = () => Promise.reject(new Error('EncodingError'));
      },
      mend: () => (decoder.decodeAnswer = null),
    },
  ];
  for (const { name, prepareFailing, mend } of FAILURES) {
    it(`logs ${name} under "Erreur lecture son:" and tries it again at the next call`, async () => {
      prepareFailing();
      await settle();
      assert.deepEqual(errors, [], 'a failure while making ready is not reported');
      await play('false.mp3');
      assert.equal(errors.length, 1);
      assert.equal(errors[0][0], 'Erreur lecture son:');
      assert.equal(startCount(), 0);
      mend();
      await play('false.mp3');
      assert.equal(startCount(), 1);
      assert.equal(errors.length, 1);
    });
  }
});
