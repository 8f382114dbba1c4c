import { afterEach, beforeEach, describe, it, mock } from 'node:test';
import assert from 'node:assert/strict';
import { playGameSound } from '../../../src/audio/gameSounds.js';
import { resetPracticeState, state } from '../../../src/practice/state.js';

// Stand-ins for the page's media element and fetch: every player made is
// kept, every fetched path recorded.
let players;
let fetchedPaths;
let playOutcome;
let fetchOutcome;

class FakeAudio {
  constructor(src) {
    this.src = src;
    this.volume = 1;
    this.played = false;
    players.push(this);
  }

  play() {
    this.played = true;
    return playOutcome();
  }
}

function fakeFetch(path) {
  fetchedPaths.push(path);
  return Promise.resolve(fetchOutcome());
}

const MP3_RESPONSE = () => ({ ok: true, blob: async () => new Blob(['mp3'], { type: 'audio/mpeg' }) });

// Every promise callback of the playback chain runs before the next macrotask.
const settle = () => new Promise((resolve) => setImmediate(resolve));

function playedFiles() {
  return players.filter((player) => player.played);
}

beforeEach(() => {
  players = [];
  fetchedPaths = [];
  playOutcome = () => Promise.resolve();
  fetchOutcome = MP3_RESPONSE;
  globalThis.Audio = FakeAudio;
  mock.method(globalThis, 'fetch', fakeFetch);
  mock.timers.enable({ apis: ['setTimeout'] });
  resetPracticeState();
});

afterEach(() => {
  mock.timers.reset();
  mock.restoreAll();
  delete globalThis.Audio;
});

describe('when a game sound plays', () => {
  const CASES = [
    { gameMode: 'score', soundMode: true, delay: 1000 },
    { gameMode: 'score', soundMode: false, delay: 0 },
  ];
  for (const { gameMode, soundMode, delay } of CASES) {
    it(`in score mode with tones ${soundMode ? 'on' : 'off'}: after ${delay} ms`, async () => {
      Object.assign(state, { gameMode, soundMode });
      playGameSound('good.mp3');
      await settle();
      assert.equal(playedFiles().length, 0, 'nothing plays within the call');
      if (delay > 0) {
        mock.timers.tick(delay - 1);
        await settle();
        assert.equal(playedFiles().length, 0, 'nothing plays before the delay');
      }
      mock.timers.tick(1);
      await settle();
      assert.equal(playedFiles().length, 1);
    });
  }

  for (const soundMode of [true, false]) {
    it(`never in free exploration (tones ${soundMode ? 'on' : 'off'})`, async () => {
      Object.assign(state, { gameMode: 'libre', soundMode });
      playGameSound('false.mp3');
      mock.timers.tick(5000);
      await settle();
      assert.equal(players.length, 0);
      assert.equal(fetchedPaths.length, 0);
    });
  }

  it('keeps the mode and delay of the call when both change while it waits', async () => {
    Object.assign(state, { gameMode: 'score', soundMode: true });
    playGameSound('octav.mp3');
    Object.assign(state, { gameMode: 'libre', soundMode: false });
    mock.timers.tick(999);
    await settle();
    assert.equal(playedFiles().length, 0);
    mock.timers.tick(1);
    await settle();
    assert.equal(playedFiles().length, 1);
  });
});

describe('the player of a game sound', () => {
  it('is new for every call, at volume 0.2, on a blob: URL of the file under media/', async () => {
    state.gameMode = 'score';
    playGameSound('coda.mp3');
    playGameSound('coda.mp3');
    mock.timers.tick(0);
    await settle();
    assert.equal(players.length, 2);
    assert.notEqual(players[0], players[1]);
    for (const player of players) {
      assert.equal(player.volume, 0.2);
      assert.equal(player.played, true);
      assert.match(player.src, /^blob:/);
    }
    assert.deepEqual(fetchedPaths, ['media/coda.mp3'], 'the bytes are fetched once per file');
  });

  it('logs a playback failure under "Erreur lecture son:" and lets the next call play', async () => {
    const log = mock.method(console, 'error', () => {});
    const refusal = new Error('NotAllowedError');
    playOutcome = () => Promise.reject(refusal);
    state.gameMode = 'score';
    playGameSound('good.mp3');
    mock.timers.tick(0);
    await settle();
    assert.deepEqual(log.mock.calls.map((call) => call.arguments), [['Erreur lecture son:', refusal]]);

    playOutcome = () => Promise.resolve();
    playGameSound('good.mp3');
    mock.timers.tick(0);
    await settle();
    assert.equal(log.mock.callCount(), 1);
    assert.equal(playedFiles().length, 2);
  });

  it('logs a file that cannot be fetched, and fetches it again at the next call', async () => {
    const log = mock.method(console, 'error', () => {});
    fetchOutcome = () => ({ ok: false, status: 404 });
    state.gameMode = 'score';
    playGameSound('false.mp3');
    mock.timers.tick(0);
    await settle();
    assert.equal(log.mock.callCount(), 1);
    assert.equal(log.mock.calls[0].arguments[0], 'Erreur lecture son:');
    assert.equal(players.length, 0);

    fetchOutcome = MP3_RESPONSE;
    playGameSound('false.mp3');
    mock.timers.tick(0);
    await settle();
    assert.deepEqual(fetchedPaths, ['media/false.mp3', 'media/false.mp3']);
    assert.equal(playedFiles().length, 1);
  });
});
