import { afterEach, beforeEach, describe, it, mock } from 'node:test';
import assert from 'node:assert/strict';
import { createGameSounds } from '../../../src/audio/gameSounds.js';

// Stand-ins for the page's media element and fetch: every player made is
// kept with the times it was played, every fetched path recorded.
let players;
let fetchedPaths;
let playOutcome;
let fetchOutcome;
let errors;
let sounds;

class FakeAudio {
  constructor(src) {
    this.src = src;
    this.volume = 1;
    this.currentTime = 0;
    this.plays = 0;
    this.onended = null;
    this.onerror = null;
    players.push(this);
  }

  play() {
    this.plays += 1;
    return playOutcome();
  }

  // The sound plays to its end.
  finish() {
    this.currentTime = 2.51;
    this.onended();
  }
}

const MP3_RESPONSE = () => ({ ok: true, blob: async () => new Blob(['mp3'], { type: 'audio/mpeg' }) });

// Every promise callback of the playback chain runs before the next macrotask.
const settle = () => new Promise((resolve) => setImmediate(resolve));

function playCount() {
  return players.reduce((count, player) => count + player.plays, 0);
}

const playGameSound = (sound, delayMs = 0) => sounds.playGameSound({ sound, delayMs });

beforeEach(() => {
  players = [];
  fetchedPaths = [];
  errors = [];
  playOutcome = () => Promise.resolve();
  fetchOutcome = MP3_RESPONSE;
  mock.timers.enable({ apis: ['setTimeout'] });
  sounds = createGameSounds({
    fetch: (path) => {
      fetchedPaths.push(path);
      return Promise.resolve(fetchOutcome());
    },
    createObjectURL: () => `blob:toquelin/${fetchedPaths.length}`,
    createPlayer: (url) => new FakeAudio(url),
    setTimeout: (callback, ms) => setTimeout(callback, ms),
    logError: (...parts) => errors.push(parts),
  });
});

afterEach(() => {
  mock.timers.reset();
});

describe('when a game sound plays', () => {
  for (const delay of [0, 1000]) {
    it(`after the ${delay} ms it is given, never within the call`, async () => {
      playGameSound('good.mp3', delay);
      await settle();
      assert.equal(playCount(), 0, 'nothing plays within the call');
      if (delay > 0) {
        mock.timers.tick(delay - 1);
        await settle();
        assert.equal(playCount(), 0, 'nothing plays before the delay');
      }
      mock.timers.tick(1);
      await settle();
      assert.equal(playCount(), 1);
    });
  }
});

describe('the player of a game sound', () => {
  it('plays at volume 0.2 from a blob: URL of the file under media/, fetched once', async () => {
    playGameSound('coda.mp3');
    playGameSound('coda.mp3');
    mock.timers.tick(0);
    await settle();
    assert.equal(playCount(), 2);
    for (const player of players) {
      assert.equal(player.volume, 0.2);
      assert.match(player.src, /^blob:/);
    }
    assert.deepEqual(fetchedPaths, ['media/coda.mp3']);
  });

  it('is made again only while the same sound is still playing', async () => {
    const play = async (file) => {
      playGameSound(file);
      mock.timers.tick(0);
      await settle();
    };
    await play('false.mp3');
    await play('false.mp3');
    await play('good.mp3');
    assert.equal(players.length, 3, 'overlapping sounds each have a player');
    const [first, second] = players;

    first.finish();
    await play('false.mp3');
    assert.equal(players.length, 3, 'an idle player plays again');
    assert.deepEqual([first.plays, second.plays], [2, 1]);
    assert.equal(first.currentTime, 0, 'from the start');
  });

  it('that failed is dropped, and the next call makes another', async () => {
    playGameSound('octav.mp3');
    mock.timers.tick(0);
    await settle();
    players[0].onerror();
    playGameSound('octav.mp3');
    mock.timers.tick(0);
    await settle();
    assert.equal(players.length, 2);
    assert.deepEqual(
      players.map((player) => player.plays),
      [1, 1],
    );
  });

  it('logs a playback failure under "Erreur lecture son:" and lets the next call play', async () => {
    const refusal = new Error('NotAllowedError');
    playOutcome = () => Promise.reject(refusal);
    playGameSound('good.mp3');
    mock.timers.tick(0);
    await settle();
    assert.deepEqual(errors, [['Erreur lecture son:', refusal]]);

    playOutcome = () => Promise.resolve();
    playGameSound('good.mp3');
    mock.timers.tick(0);
    await settle();
    assert.equal(errors.length, 1);
    assert.equal(playCount(), 2);
    assert.equal(players.length, 1, 'a refused player is not busy');
  });

  it('logs a file that cannot be fetched, and fetches it again at the next call', async () => {
    fetchOutcome = () => ({ ok: false, status: 404 });
    playGameSound('false.mp3');
    mock.timers.tick(0);
    await settle();
    assert.equal(errors.length, 1);
    assert.equal(errors[0][0], 'Erreur lecture son:');
    assert.equal(players.length, 0);

    fetchOutcome = MP3_RESPONSE;
    playGameSound('false.mp3');
    mock.timers.tick(0);
    await settle();
    assert.deepEqual(fetchedPaths, ['media/false.mp3', 'media/false.mp3']);
    assert.equal(playCount(), 1);
  });
});
