import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { followShellLanguage } from '../../../src/runtime/shellLanguage.js';

// The shell's side: the language set before the page's script ran, and a switch to send.
function follow(launchLanguage) {
  const intents = [];
  let switchTo = null;
  followShellLanguage({
    launchLanguage,
    onSwitch: (listener) => {
      switchTo = listener;
    },
    dispatch: (intent) => intents.push(intent),
  });
  return { intents, switchTo: (language) => switchTo(language) };
}

describe('the language the shell gives', () => {
  it('is reported at once from what the shell set, then at every switch', () => {
    const { intents, switchTo } = follow('en');
    assert.deepEqual(intents, [{ type: 'setLanguage', language: 'en' }]);
    switchTo('fr');
    switchTo('en');
    assert.deepEqual(intents.slice(1), [
      { type: 'setLanguage', language: 'fr' },
      { type: 'setLanguage', language: 'en' },
    ]);
  });

  it('is not reported where the shell set none, as in a plain browser, until a switch', () => {
    const { intents, switchTo } = follow(undefined);
    assert.deepEqual(intents, []);
    switchTo('en');
    assert.deepEqual(intents, [{ type: 'setLanguage', language: 'en' }]);
  });
});
