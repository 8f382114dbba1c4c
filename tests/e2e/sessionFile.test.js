// Opening a session file in the real window: the page posts its request as its effect does,
// the user picks the file in the open dialog (GTK's own here: Xvfb has no portal), and the
// reply that reaches the page is read back. A session exported through the save dialog opens
// as the rows it was made of; a file of the first format, a damaged one, a cancelled dialog
// and requests beyond the limits each get their own answer.
import assert from 'node:assert/strict';
import { copyFile, mkdtemp, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, test } from 'node:test';

import { findWindows, sleep, typeText, waitFor, waitForTitle, waitForWindows, withApp } from './harness.js';
import { runProgram as run } from './programs.js';

const TIMEOUT = { timeout: 180000 };
const OPEN_TITLE = 'Ouvrir une séance';
// GTK's open dialog takes a path typed in its location entry only once a timer of its own
// has run after the last key (Return within 100 ms of it was ignored, from 200 ms on taken,
// in every try); nothing on screen tells when, so the test pauses as a typist would.
const LOCATION_SETTLE_MS = 500;
const SAVE_TITLE = 'Enregistrer la séance';
const FIRST_FORMAT_EXPORT = path.resolve(
  path.dirname(fileURLToPath(import.meta.url)),
  '../shell/corpus/session_file/v1-guitare-toquelin-seance-2027-01-03.csv',
);

const row = (date, time, drill, instrument, tuning, capo, string, fret, asked, answered, result, points, milliseconds) => ({
  date,
  time,
  drill,
  instrument,
  tuning,
  capo,
  string,
  fret,
  asked,
  answered,
  result,
  points,
  milliseconds,
});
const ROWS = [
  row('2025-03-07', '09:15:02', 'score', 'guitare', 'D2 A2 D3 G3 B3 E4', 2, 6, 3, 'G2', 'G2', 'correct', 1, 1840),
  row('2025-03-07', '09:15:09', 'nommer', 'basse5', 'B0 E1 A1 D2 G2', 0, 5, 18, 'Bb', 'A#3', 'partial', 0.5, 86400000),
  row('2025-03-08', '23:59:59', 'ecoute', 'ukulele', 'G4 C4 E4 A4', 7, 4, 0, 'G4', '', 'timeout', 0, 0),
];
// As the page's effects send them: the JSON text of each message.
const EXPORT_MESSAGE = JSON.stringify({ kind: 'sessionCsv', language: 'en', rows: ROWS });
const OPEN_MESSAGE = JSON.stringify({ kind: 'openSessionFile' });

const xdotool = (display, ...args) => run('xdotool', args, { env: { ...process.env, DISPLAY: display } });

// What the page's promise resolved to, as the page's effects read it: the export's answer is
// a value, the opening's the JSON text of one.
function readAnswer(handler, answer) {
  if (handler === 'sessionExport' || answer?.error) return answer;
  assert.equal(typeof answer, 'string', `the answer to an opening comes as text: ${JSON.stringify(answer)}`);
  return JSON.parse(answer);
}

// Posts `message` under `handler` without waiting: the answer comes once the dialog is
// answered, and WebDriver runs one script at a time.
let lastHandler = null;
function startRequest(driver, handler, message) {
  lastHandler = handler;
  return driver.executeScript(
    (handler, message) => {
      window.shellAnswer = undefined;
      window.webkit.messageHandlers[handler]
        .postMessage(message)
        .then((answer) => (window.shellAnswer = answer), (error) => (window.shellAnswer = { error: String(error) }));
    },
    handler,
    message,
  );
}

async function shellAnswer(driver) {
  const answer = await waitFor(() => driver.executeScript(() => window.shellAnswer), 'the answer to the request', 20000);
  return readAnswer(lastHandler, answer);
}

// Posts each message under `handler` and waits for the answers, for requests refused
// without a dialog.
async function postEach(driver, handler, messages) {
  const answers = await driver.executeScript(
    async (handler, messages) => {
      const answers = [];
      for (const message of messages) answers.push(await window.webkit.messageHandlers[handler].postMessage(message));
      return answers;
    },
    handler,
    messages,
  );
  return answers.map((answer) => readAnswer(handler, answer));
}

// Types `filePath` in the dialog titled `title` (in the location entry of an open dialog,
// over the suggested name in a save dialog) and presses Return, as a user would.
async function choose(display, title, filePath) {
  const [dialog] = await waitForWindows(display, title);
  await xdotool(display, 'windowfocus', '--sync', dialog);
  await xdotool(display, 'key', '--clearmodifiers', title === OPEN_TITLE ? 'ctrl+l' : 'ctrl+a');
  await typeText(display, filePath);
  if (title === OPEN_TITLE) await sleep(LOCATION_SETTLE_MS);
  await xdotool(display, 'key', '--clearmodifiers', 'Return');
}

async function openFile(driver, display, filePath) {
  await startRequest(driver, 'sessionFile', OPEN_MESSAGE);
  await choose(display, OPEN_TITLE, filePath);
  return shellAnswer(driver);
}

// A file of the second format whose twelfth line asks for a fret the neck does not have.
function damagedFile() {
  const lines = ['#toquelin-seance-v2', 'date,heure,exercice,instrument,accordage,capodastre,corde,case,demandée,répondue,résultat,points,millisecondes'];
  for (let turn = 0; turn < 9; turn++) lines.push(`2025-03-07,09:15:0${turn},score,guitare,E2 A2 D3 G3 B3 E4,0,6,3,G2,G2,juste,1,1840`);
  lines.push('2025-03-07,09:15:10,score,guitare,E2 A2 D3 G3 B3 E4,0,6,23,G2,G2,juste,1,1840');
  return `${lines.join('\r\n')}\r\n`;
}

describe('opening a session file', () => {
  test('opens what the export saved, a file of the first format, refuses a damaged one, and answers every request', TIMEOUT, async () => {
    const folder = await mkdtemp(path.join(os.tmpdir(), 'toquelin-open-'));
    const saved = path.join(folder, 'ma séance.csv');
    const firstFormat = path.join(folder, 'toquelin-seance-2027-01-03.csv');
    const damaged = path.join(folder, 'abîmée.csv');
    await copyFile(FIRST_FORMAT_EXPORT, firstFormat);
    await writeFile(damaged, damagedFile());
    try {
      await withApp(async (driver, app) => {
        await waitForTitle(driver);

        // Exported in English, then opened: the rows the page sent.
        await startRequest(driver, 'sessionExport', EXPORT_MESSAGE);
        await choose(app.display, SAVE_TITLE, saved);
        assert.deepEqual(await shellAnswer(driver), { outcome: 'saved', message: `Fichier enregistré : ${saved}` });
        assert.match(await readFile(saved, 'utf8'), /^#toquelin-seance-v2\r\ndate,time,drill,/);
        assert.deepEqual(await openFile(driver, app.display, saved), {
          outcome: 'opened',
          rows: ROWS,
          message: `Séance ouverte : ${saved} (3 réponses)`,
        });

        // The first format: dated by the name the export suggested, in standard tuning.
        const opened = await openFile(driver, app.display, firstFormat);
        assert.equal(opened.outcome, 'opened');
        assert.equal(opened.message, `Séance ouverte : ${firstFormat} (9 réponses)`);
        assert.deepEqual(
          opened.rows[0],
          row('2027-01-03', '21:57:52', 'score', 'guitare', 'E2 A2 D3 G3 B3 E4', 0, 3, 15, 'A#4', 'A#4', 'correct', 1, 60),
        );

        assert.deepEqual(await openFile(driver, app.display, damaged), {
          outcome: 'failed',
          message: "Impossible d'ouvrir « abîmée.csv » : ligne 12 : la case « 23 » n'existe pas.",
        });

        // While the dialog is open, no other; cancelled, it opens nothing.
        await startRequest(driver, 'sessionFile', OPEN_MESSAGE);
        const [dialog] = await waitForWindows(app.display, OPEN_TITLE);
        assert.deepEqual(await postEach(driver, 'sessionFile', [OPEN_MESSAGE]), [
          { outcome: 'failed', message: 'Ouverture refusée : une ouverture de séance est déjà en cours.' },
        ]);
        assert.deepEqual(await postEach(driver, 'sessionExport', [EXPORT_MESSAGE]), [
          { outcome: 'failed', message: 'Export refusé : une ouverture de séance est déjà en cours.' },
        ]);
        await xdotool(app.display, 'windowfocus', '--sync', dialog);
        await xdotool(app.display, 'key', '--clearmodifiers', 'Escape');
        assert.deepEqual(await shellAnswer(driver), { outcome: 'cancelled' });

        // Requests nested or sized beyond the limits are answered at once, without a dialog.
        const hostile = await driver.executeScript(() => {
          const deep = '['.repeat(100000) + ']'.repeat(100000);
          const long = ' '.repeat(32 * 1024 * 1024 + 1);
          const { sessionFile, sessionExport } = window.webkit.messageHandlers;
          return Promise.all([
            sessionFile.postMessage(deep),
            sessionFile.postMessage(long),
            sessionFile.postMessage(JSON.stringify({ kind: 'openSessionFile', path: '/etc/shadow' })),
            sessionExport.postMessage(deep),
          ]);
        });
        assert.deepEqual(
          hostile.map((answer, index) => readAnswer(index < 3 ? 'sessionFile' : 'sessionExport', answer)),
          [
            { outcome: 'failed', message: "Ouverture refusée : le message n'est pas du JSON valide." },
            { outcome: 'failed', message: 'Ouverture refusée : le message est trop long.' },
            { outcome: 'failed', message: "Ouverture refusée : dans le message, un champ inconnu s'y trouve." },
            { outcome: 'failed', message: "Export refusé : le message n'est pas du JSON valide." },
          ],
        );
        assert.deepEqual(await findWindows(app.display, OPEN_TITLE), []);
      });
      assert.deepEqual((await readdir(folder)).sort(), ['abîmée.csv', 'ma séance.csv', 'toquelin-seance-2027-01-03.csv']);
    } finally {
      await rm(folder, { recursive: true });
    }
  });
});
