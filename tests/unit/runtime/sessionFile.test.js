import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { createSessionFile } from '../../../src/runtime/sessionFile.js';
import { EXPORT_ROW, fakeWebkit, settle } from './fakeShell.js';

const ROW = EXPORT_ROW;

// What the page says when no shell answers the opening, in each language.
const FAILURES = {
  fr: {
    unavailable: "Impossible d'ouvrir une séance : l'ouverture demande WebKitGTK 2.40 ou plus récent.",
    noAnswer: "Impossible d'ouvrir une séance : le programme n'a pas répondu.",
  },
  en: {
    unavailable: 'Could not open a session: opening one needs WebKitGTK 2.40 or newer.',
    noAnswer: 'Could not open a session: the program did not answer.',
  },
};

function openWith(webkit) {
  const intents = [];
  const errors = [];
  const { openSessionFile } = createSessionFile({
    webkit,
    dispatch: (intent) => intents.push(intent),
    logError: (...parts) => errors.push(parts),
  });
  return { openSessionFile, intents, errors };
}

describe('opening a session file', () => {
  it('posts the request as JSON text and reports each of the shell’s answers as sessionFileOpened', async () => {
    const cases = [
      {
        answer: { outcome: 'opened', rows: [ROW, { ...ROW, fret: 6 }], message: 'Séance ouverte : /a.csv (2 réponses)' },
        intent: { outcome: 'opened', rows: [ROW, { ...ROW, fret: 6 }], message: 'Séance ouverte : /a.csv (2 réponses)' },
      },
      {
        answer: { outcome: 'opened', rows: [], message: 'Séance ouverte : /a.csv (0 réponse)' },
        intent: { outcome: 'opened', rows: [], message: 'Séance ouverte : /a.csv (0 réponse)' },
      },
      { answer: { outcome: 'cancelled' }, intent: { outcome: 'cancelled', rows: [], message: '' } },
      {
        answer: { outcome: 'failed', message: "Impossible d'ouvrir « a.csv » : ligne 12 : la case « 23 » n'existe pas." },
        intent: {
          outcome: 'failed',
          rows: [],
          message: "Impossible d'ouvrir « a.csv » : ligne 12 : la case « 23 » n'existe pas.",
        },
      },
    ];
    for (const { answer, intent } of cases) {
      const { webkit, posted } = fakeWebkit('sessionFile', async () => JSON.stringify(answer));
      const { openSessionFile, intents, errors } = openWith(webkit);
      openSessionFile({ type: 'openSessionFile', language: 'fr' });
      assert.deepEqual(intents, [], 'reported before the shell answered');
      await settle();
      assert.deepEqual(posted, ['{"kind":"openSessionFile"}']);
      assert.deepEqual(intents, [{ type: 'sessionFileOpened', ...intent }]);
      assert.deepEqual(errors, []);
    }
  });

  it('reports the opening unavailable, in the command’s language, where the page has no handler (older WebKit, a browser)', () => {
    const export_only = { messageHandlers: { sessionExport: { postMessage: async () => ({}) } } };
    for (const [language, { unavailable }] of Object.entries(FAILURES)) {
      for (const webkit of [undefined, {}, { messageHandlers: {} }, export_only]) {
        const { openSessionFile, intents } = openWith(webkit);
        openSessionFile({ type: 'openSessionFile', language });
        assert.deepEqual(intents, [{ type: 'sessionFileOpened', outcome: 'failed', rows: [], message: unavailable }]);
      }
    }
  });

  it('reports a failure, and logs why, when the shell does not answer as agreed', async () => {
    const faults = {
      'rejected promise': () => Promise.reject(new Error('reply dropped')),
      'throws at once': () => {
        throw new Error('DataCloneError');
      },
      'no answer value': async () => undefined,
      'a value rather than its text': async () => ({ outcome: 'cancelled' }),
      'text that is not JSON': async () => '{"outcome":"cancelled"',
      'JSON of no object': async () => 'null',
      'unknown outcome': async () => JSON.stringify({ outcome: 'saved', message: 'ok' }),
      'opened without rows': async () => JSON.stringify({ outcome: 'opened', message: 'ok' }),
      'rows not a list': async () => JSON.stringify({ outcome: 'opened', rows: { 0: ROW }, message: 'ok' }),
      'a row not an object': async () => JSON.stringify({ outcome: 'opened', rows: [ROW, 'x'], message: 'ok' }),
      'failed without a message': async () => JSON.stringify({ outcome: 'failed' }),
      'message not text': async () => JSON.stringify({ outcome: 'opened', rows: [], message: 42 }),
    };
    for (const [language, { noAnswer }] of Object.entries(FAILURES)) {
      for (const [name, answer] of Object.entries(faults)) {
        const { webkit } = fakeWebkit('sessionFile', answer);
        const { openSessionFile, intents, errors } = openWith(webkit);
        openSessionFile({ type: 'openSessionFile', language });
        await settle();
        assert.deepEqual(intents, [{ type: 'sessionFileOpened', outcome: 'failed', rows: [], message: noAnswer }], name);
        assert.equal(errors.length, 1, name);
      }
    }
  });
});
