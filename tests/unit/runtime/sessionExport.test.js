import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { createSessionExport } from '../../../src/runtime/sessionExport.js';
import { EXPORT_ROW, fakeWebkit, settle } from './fakeShell.js';

const ROWS = [EXPORT_ROW];

// What the page says when no shell takes the answers, in each language.
const FAILURES = {
  fr: {
    unavailable: "Impossible d'enregistrer le fichier : l'export demande WebKitGTK 2.40 ou plus récent.",
    noAnswer: "Impossible d'enregistrer le fichier : le programme n'a pas répondu.",
  },
  en: {
    unavailable: 'Could not save the file: exporting needs WebKitGTK 2.40 or newer.',
    noAnswer: 'Could not save the file: the program did not answer.',
  },
};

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
  it('posts the rows as the JSON text of one sessionCsv message and reports the shell’s answer', async () => {
    const answers = [
      { outcome: 'saved', message: 'Fichier enregistré : /home/a/seance.csv' },
      { outcome: 'cancelled', message: 'Enregistrement annulé.' },
      { outcome: 'failed', message: "Impossible d'enregistrer le fichier : le disque est plein." },
    ];
    for (const answer of answers) {
      const { webkit, posted } = fakeWebkit('sessionExport', async () => answer);
      const { exportSession, intents, errors } = exportWith(webkit);
      exportSession({ type: 'exportSession', rows: ROWS, language: 'fr' });
      assert.deepEqual(intents, [], 'reported before the shell answered');
      await settle();
      assert.deepEqual(posted, [JSON.stringify({ kind: 'sessionCsv', language: 'fr', rows: ROWS })]);
      assert.deepEqual(intents, [{ type: 'exportFinished', ...answer }]);
      assert.deepEqual(errors, []);
    }
  });

  it('has the file written in the language the command comes with', async () => {
    const { webkit, posted } = fakeWebkit('sessionExport', async () => ({ outcome: 'cancelled', message: 'Export cancelled.' }));
    const { exportSession } = exportWith(webkit);
    exportSession({ type: 'exportSession', rows: ROWS, language: 'en' });
    exportSession({ type: 'exportSession', rows: ROWS, language: 'fr' });
    await settle();
    assert.deepEqual(
      posted.map((text) => JSON.parse(text).language),
      ['en', 'fr'],
    );
  });

  it('reports the export unavailable, in the command’s language, where the page has no handler (older WebKit, a browser)', () => {
    for (const [language, { unavailable }] of Object.entries(FAILURES)) {
      for (const webkit of [undefined, {}, { messageHandlers: {} }]) {
        const { exportSession, intents } = exportWith(webkit);
        exportSession({ type: 'exportSession', rows: ROWS, language });
        assert.deepEqual(intents, [{ type: 'exportFinished', outcome: 'failed', message: unavailable }]);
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
      'unknown outcome': async () => ({ outcome: 'done', message: 'ok' }),
      'message not text': async () => ({ outcome: 'saved', message: 42 }),
    };
    for (const [language, { noAnswer }] of Object.entries(FAILURES)) {
      for (const [name, answer] of Object.entries(faults)) {
        const { webkit } = fakeWebkit('sessionExport', answer);
        const { exportSession, intents, errors } = exportWith(webkit);
        exportSession({ type: 'exportSession', rows: ROWS, language });
        await settle();
        assert.deepEqual(intents, [{ type: 'exportFinished', outcome: 'failed', message: noAnswer }], name);
        assert.equal(errors.length, 1, name);
      }
    }
  });

  it('posts nothing, and says so, for rows it cannot write as JSON', async () => {
    let nested = [];
    for (let depth = 0; depth < 100_000; depth++) nested = [nested];
    const { webkit, posted } = fakeWebkit('sessionExport', async () => ({ outcome: 'saved', message: 'x' }));
    const { exportSession, intents, errors } = exportWith(webkit);
    exportSession({ type: 'exportSession', rows: [nested], language: 'fr' });
    await settle();
    assert.deepEqual(posted, []);
    assert.deepEqual(intents, [{ type: 'exportFinished', outcome: 'failed', message: FAILURES.fr.noAnswer }]);
    assert.equal(errors.length, 1);
  });
});
