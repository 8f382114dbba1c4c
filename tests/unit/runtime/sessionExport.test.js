import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { createSessionExport } from '../../../src/runtime/sessionExport.js';

const ROWS = [
  {
    time: '14:03:07',
    drill: 'score',
    instrument: 'guitare',
    string: 3,
    fret: 5,
    asked: 'C4',
    answered: 'C#4',
    result: 'wrong',
    points: 0,
    milliseconds: 2350,
  },
];

// Every promise callback of the export runs before the next macrotask.
const settle = () => new Promise((resolve) => setImmediate(resolve));

// The page's window.webkit with the shell's handler, answering each message with
// `answer(message)`; every message posted is kept.
function fakeWebkit(answer) {
  const posted = [];
  const webkit = {
    messageHandlers: {
      sessionExport: {
        postMessage(message) {
          posted.push(message);
          return answer(message);
        },
      },
    },
  };
  return { webkit, posted };
}

function exportWith(webkit) {
  const intents = [];
  const errors = [];
  const { exportSession } = createSessionExport({
    webkit,
    dispatch: (intent) => intents.push(intent),
    logError: (...parts) => errors.push(parts),
  });
  return { exportSession, intents, errors };
}

describe('session export', () => {
  it('posts the rows as one sessionCsv message and reports the shell’s answer', async () => {
    const answers = [
      { outcome: 'saved', message: 'Fichier enregistré : /home/a/seance.csv' },
      { outcome: 'cancelled', message: 'Enregistrement annulé.' },
      { outcome: 'failed', message: "Impossible d'enregistrer le fichier : le disque est plein." },
    ];
    for (const answer of answers) {
      const { webkit, posted } = fakeWebkit(async () => answer);
      const { exportSession, intents, errors } = exportWith(webkit);
      exportSession({ type: 'exportSession', rows: ROWS });
      assert.deepEqual(intents, [], 'reported before the shell answered');
      await settle();
      assert.deepEqual(posted, [{ kind: 'sessionCsv', rows: ROWS }]);
      assert.deepEqual(intents, [{ type: 'exportFinished', ...answer }]);
      assert.deepEqual(errors, []);
    }
  });

  it('reports the export unavailable where the page has no handler (older WebKit, a browser)', () => {
    for (const webkit of [undefined, {}, { messageHandlers: {} }]) {
      const { exportSession, intents } = exportWith(webkit);
      exportSession({ type: 'exportSession', rows: ROWS });
      assert.deepEqual(intents, [{ type: 'exportFinished', outcome: 'failed', reason: 'unavailable' }]);
    }
  });

  it('reports a failure, and logs why, when the shell does not answer as agreed', async () => {
    const faults = {
      'rejected promise': () => Promise.reject(new Error('reply dropped')),
      'throws at once': () => {
        throw new Error('DataCloneError');
      },
      'no answer value': async () => undefined,
      'unknown outcome': async () => ({ outcome: 'done', message: 'ok' }),
      'message not text': async () => ({ outcome: 'saved', message: 42 }),
    };
    for (const [name, answer] of Object.entries(faults)) {
      const { webkit } = fakeWebkit(answer);
      const { exportSession, intents, errors } = exportWith(webkit);
      exportSession({ type: 'exportSession', rows: ROWS });
      await settle();
      assert.deepEqual(intents, [{ type: 'exportFinished', outcome: 'failed', reason: 'noAnswer' }], name);
      assert.equal(errors.length, 1, name);
    }
  });
});
