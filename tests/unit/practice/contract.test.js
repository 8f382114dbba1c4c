// The contract as written (src/practice/contract.js) against the code: every
// kind of intent has a handler in the update's table, and every kind of command
// an effect among those the page makes, with nothing left over on either side.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { createGameSounds } from '../../../src/audio/gameSounds.js';
import { createMicrophone } from '../../../src/audio/microphone.js';
import { createTones } from '../../../src/audio/tones.js';
import { HANDLERS } from '../../../src/practice/update.js';
import { createSessionExport } from '../../../src/runtime/sessionExport.js';
import { createSessionFile } from '../../../src/runtime/sessionFile.js';
import { createTimers } from '../../../src/runtime/timers.js';
import { createFakePlatform } from '../audio/fakeCapturePlatform.js';

const CONTRACT = new URL('../../../src/practice/contract.js', import.meta.url);

// The `type` names listed in the JSDoc typedef that ends with `name`.
async function typesOf(name) {
  const text = await readFile(CONTRACT, 'utf8');
  const end = text.indexOf(`}} ${name}\n`);
  assert.ok(end > 0, `the contract defines ${name}`);
  const start = text.lastIndexOf('@typedef', end);
  return new Set([...text.slice(start, end).matchAll(/type: ('[a-zA-Z]+'(?: \| '[a-zA-Z]+')*)/g)].flatMap((match) =>
    match[1].split(' | ').map((quoted) => quoted.slice(1, -1)),
  ));
}

const sorted = (names) => [...names].sort();

// The effects main.js spreads into its table, made with stand-ins for the platform.
function pageEffects() {
  const dispatch = () => {};
  const logError = () => {};
  return {
    ...createTimers({ setTimeout: () => 0, clearTimeout: () => {}, dispatch }),
    ...createTones({ createAudioContext: () => ({}), logError }),
    ...createGameSounds({
      fetch: () => Promise.reject(new Error('offline')),
      createAudioContext: () => ({}),
      afterFirstFrame: () => {},
      logError,
    }),
    ...createMicrophone({ ...createFakePlatform(), dispatch, onSoundServer: () => {} }),
    ...createSessionExport({ webkit: undefined, dispatch, logError }),
    ...createSessionFile({ webkit: undefined, dispatch, logError }),
    alert: () => {},
  };
}

describe('the contract', () => {
  it('has a handler for every intent, and no handler for an intent it does not list', async () => {
    assert.deepEqual(sorted(Object.keys(HANDLERS)), sorted(await typesOf('Intent')));
  });

  it('has an effect for every command, and every effect carries out a command it lists', async () => {
    const effects = pageEffects();
    for (const [type, effect] of Object.entries(effects)) assert.equal(typeof effect, 'function', type);
    assert.deepEqual(sorted(Object.keys(effects)), sorted(await typesOf('Command')));
  });
});
