// The session's export in the real window: the page posts its answers, the user answers
// the save dialog (GTK's own here: Xvfb has no portal), and the file is read back.
import assert from 'node:assert/strict';
import { chmod, mkdir, mkdtemp, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { describe, test } from 'node:test';

import { findWindows, sleep, typeText, waitFor, waitForTitle, waitForWindows, withApp } from './harness.js';
import { runProgram as run } from './programs.js';

const TIMEOUT = { timeout: 120000 };
const DIALOG_TITLE = 'Enregistrer la séance';

const ROWS = [
  {
    date: '2025-03-07',
    time: '09:15:02',
    drill: 'score',
    instrument: 'guitare',
    tuning: 'E2 A2 D3 G3 B3 E4',
    capo: 0,
    string: 6,
    fret: 3,
    asked: 'G2',
    answered: 'G2',
    result: 'correct',
    points: 1,
    milliseconds: 1840,
  },
  {
    date: '2025-03-07',
    time: '09:15:09',
    drill: 'nommer',
    instrument: 'basse',
    tuning: 'E1 A1 D2 G2',
    capo: 0,
    string: 4,
    fret: 18,
    asked: 'Bb',
    answered: 'A#3',
    result: 'partial',
    points: 0.5,
    milliseconds: 86400000,
  },
  {
    date: '2025-03-08',
    time: '23:59:59',
    drill: 'score',
    instrument: 'guitare',
    tuning: 'D2 A2 D3 G3 B3 E4',
    capo: 2,
    string: 1,
    fret: 0,
    asked: 'E4',
    answered: '',
    result: 'timeout',
    points: 0,
    milliseconds: 0,
  },
];
// As the page's effect sends it: the JSON text of the message.
const MESSAGE = JSON.stringify({ kind: 'sessionCsv', language: 'fr', rows: ROWS });
const EXPECTED_CSV =
  '#toquelin-seance-v2\r\n' +
  'date,heure,exercice,instrument,accordage,capodastre,corde,case,demandée,répondue,résultat,points,millisecondes\r\n' +
  '2025-03-07,09:15:02,score,guitare,E2 A2 D3 G3 B3 E4,0,6,3,G2,G2,juste,1,1840\r\n' +
  '2025-03-07,09:15:09,nommer,basse,E1 A1 D2 G2,0,4,18,Bb,A#3,mauvaise octave,0.5,86400000\r\n' +
  '2025-03-08,23:59:59,score,guitare,D2 A2 D3 G3 B3 E4,2,1,0,E4,,temps écoulé,0,0\r\n';

const xdotool = (display, ...args) => run('xdotool', args, { env: { ...process.env, DISPLAY: display } });

// Posts `message` as the page's export effect does, without waiting: the answer comes only
// once the dialog is answered, and WebDriver runs one script at a time.
function startExport(driver, message) {
  return driver.executeScript((message) => {
    window.exportAnswer = undefined;
    window.webkit.messageHandlers.sessionExport
      .postMessage(message)
      .then((answer) => (window.exportAnswer = answer), (error) => (window.exportAnswer = { error: String(error) }));
  }, message);
}

function exportAnswer(driver) {
  return waitFor(() => driver.executeScript(() => window.exportAnswer), 'the answer to the export', 20000);
}

// Posts `message` and waits for the answer, for messages refused without a dialog.
function postExport(driver, message) {
  return driver.executeScript((message) => window.webkit.messageHandlers.sessionExport.postMessage(message), message);
}

// The application's visible windows: the main one, the dialog, a confirmation over it.
async function appWindows(display) {
  const { stdout } = await xdotool(display, 'search', '--onlyvisible', '--classname', '^toquelin$').catch((error) =>
    error.code === 1 ? { stdout: '' } : Promise.reject(error),
  );
  return stdout.split('\n').filter(Boolean);
}

// Types `filePath` over the suggested name and presses Return, as a user would.
async function chooseFile(display, filePath) {
  const [dialog] = await waitForWindows(display, DIALOG_TITLE);
  await xdotool(display, 'windowfocus', '--sync', dialog);
  if (filePath) {
    await xdotool(display, 'key', '--clearmodifiers', 'ctrl+a');
    await typeText(display, filePath);
  }
  await xdotool(display, 'key', '--clearmodifiers', 'Return');
}

// Every file under the throw-away home's lasting folders (the runtime folder holds only the
// session's sockets), apart from the two the harness puts there itself and what every
// desktop program shares: the graphics driver's shader cache, GStreamer's registry of its
// plugins, and the recent files GTK's file dialogs note (turning that off in GTK empties the
// list of every program).
async function filesWritten(dirs) {
  const harnessOwn = [
    path.join('XDG_DATA_HOME', 'applications', 'toquelin-test-opener.desktop'),
    path.join('XDG_CONFIG_HOME', 'mimeapps.list'),
  ];
  const written = [];
  for (const [name, dir] of Object.entries(dirs)) {
    if (name === 'XDG_RUNTIME_DIR') continue;
    for (const entry of await readdir(dir, { recursive: true, withFileTypes: true })) {
      const relative = path.join(name, path.relative(dir, path.join(entry.parentPath ?? entry.path, entry.name)));
      const shared =
        relative.startsWith(path.join('XDG_CACHE_HOME', 'mesa_shader_cache')) ||
        relative.startsWith(path.join('XDG_CACHE_HOME', 'gstreamer-1.0')) ||
        relative === path.join('XDG_DATA_HOME', 'recently-used.xbel');
      if (!entry.isDirectory() && !harnessOwn.includes(relative) && !shared) written.push(relative);
    }
  }
  return written.sort();
}

function today() {
  const now = new Date();
  const pad = (n) => String(n).padStart(2, '0');
  return `${now.getFullYear()}-${pad(now.getMonth() + 1)}-${pad(now.getDate())}`;
}

// A folder holding "ancienne.csv" that the program cannot write to. It runs as root in CI,
// where permissions do not hold it back, so there the folder is a read-only file system.
async function readOnlyFolder() {
  const base = await mkdtemp(path.join(os.tmpdir(), 'toquelin-export-'));
  const folder = path.join(base, 'lecture');
  await mkdir(folder);
  const asRoot = process.getuid() === 0;
  if (asRoot) await run('mount', ['-t', 'tmpfs', '-o', 'size=1m', 'tmpfs', folder]);
  await writeFile(path.join(folder, 'ancienne.csv'), 'ancienne séance\r\n');
  if (asRoot) await run('mount', ['-o', 'remount,ro', folder]);
  else await chmod(folder, 0o555);
  return {
    folder,
    reason: asRoot ? 'le dossier est en lecture seule' : "vous n'avez pas le droit d'écrire dans ce dossier",
    // Nothing is removed while the file system is still mounted.
    async remove() {
      if (asRoot) await run('umount', [folder]);
      else await chmod(folder, 0o755);
      await rm(base, { recursive: true });
    },
  };
}

describe('session export', () => {
  test('saves the answers as CSV where the user types, replacing a file only once confirmed', TIMEOUT, async () => {
    const folder = await mkdtemp(path.join(os.tmpdir(), 'toquelin-export-'));
    const target = path.join(folder, 'ma séance.csv');
    await writeFile(target, 'ancienne séance\r\n');
    try {
      await withApp(async (driver, app) => {
        await waitForTitle(driver);
        await startExport(driver, MESSAGE);
        await chooseFile(app.display, target);
        // GTK asks before replacing: a third window, over the dialog.
        await waitFor(async () => (await appWindows(app.display)).length === 3, 'the confirmation');
        assert.equal(await readFile(target, 'utf8'), 'ancienne séance\r\n', 'replaced before the confirmation');
        await xdotool(app.display, 'key', '--clearmodifiers', 'Return');
        assert.deepEqual(await exportAnswer(driver), {
          outcome: 'saved',
          message: `Fichier enregistré : ${target}`,
        });
        assert.equal(await readFile(target, 'utf8'), EXPECTED_CSV);
        assert.deepEqual(await readdir(folder), ['ma séance.csv']);
        assert.deepEqual(await findWindows(app.display, DIALOG_TITLE), []);
      });
    } finally {
      await rm(folder, { recursive: true });
    }
  });

  test(`suggests "toquelin-seance-<today>.csv" in the home folder`, TIMEOUT, async () => {
    await withApp(async (driver, app) => {
      await waitForTitle(driver);
      const date = today();
      await startExport(driver, MESSAGE);
      await chooseFile(app.display, null);
      const saved = path.join(app.home.dirs.HOME, `toquelin-seance-${date}.csv`);
      assert.deepEqual(await exportAnswer(driver), { outcome: 'saved', message: `Fichier enregistré : ${saved}` });
      assert.equal(await readFile(saved, 'utf8'), EXPECTED_CSV);
      // The chosen file is the only one the program writes.
      assert.deepEqual(await filesWritten(app.home.dirs), [path.join('HOME', path.basename(saved))]);
    });
  });

  test('in a read-only folder, says so in French and leaves the folder as it was', TIMEOUT, async () => {
    const readOnly = await readOnlyFolder();
    try {
      await withApp(async (driver, app) => {
        await waitForTitle(driver);
        await startExport(driver, MESSAGE);
        await chooseFile(app.display, path.join(readOnly.folder, 'seance.csv'));
        assert.deepEqual(await exportAnswer(driver), {
          outcome: 'failed',
          message: `Impossible d'enregistrer le fichier : ${readOnly.reason}.`,
        });
        assert.deepEqual(await readdir(readOnly.folder), ['ancienne.csv']);
        assert.equal(await readFile(path.join(readOnly.folder, 'ancienne.csv'), 'utf8'), 'ancienne séance\r\n');
      });
    } finally {
      await readOnly.remove();
    }
  });

  test('cancelled, writes nothing; a second request while the dialog is open is refused', TIMEOUT, async () => {
    await withApp(async (driver, app) => {
      await waitForTitle(driver);
      await startExport(driver, MESSAGE);
      const [dialog] = await waitForWindows(app.display, DIALOG_TITLE);
      assert.deepEqual(await postExport(driver, MESSAGE), {
        outcome: 'failed',
        message: 'Export refusé : un enregistrement est déjà en cours.',
      });
      await xdotool(app.display, 'windowfocus', '--sync', dialog);
      await xdotool(app.display, 'key', '--clearmodifiers', 'Escape');
      assert.deepEqual(await exportAnswer(driver), { outcome: 'cancelled', message: 'Enregistrement annulé.' });
      assert.deepEqual(await readdir(app.home.dirs.HOME), []);
    });
  });

  test('refuses, without a dialog, what is not a session of valid answers after WebKit converts it', TIMEOUT, async () => {
    await withApp(async (driver, app) => {
      await waitForTitle(driver);
      const refused = await driver.executeScript(async () => {
        const handler = window.webkit.messageHandlers.sessionExport;
        const row = {
          date: '2025-03-07',
          time: '12:00:00',
          drill: 'score',
          instrument: 'guitare',
          tuning: 'E2 A2 D3 G3 B3 E4',
          capo: 0,
          string: 1,
          fret: 0,
          asked: 'E4',
          answered: '',
          result: 'timeout',
          points: 0,
          milliseconds: 3000,
        };
        const message = (rows) => ({ kind: 'sessionCsv', language: 'fr', rows });
        const messages = [
          undefined,
          'sessionCsv',
          message([{ ...row, milliseconds: NaN }]),
          message([{ ...row, fret: Infinity }]),
          message([{ ...row, answered: undefined }]),
          message([{ ...row, asked: 'A'.repeat(1 << 20) }]),
          message([{ ...row, answered: '=1+1' }]),
          { ...message([row]), path: '/etc/passwd' },
        ];
        const answers = [];
        for (const message of messages) answers.push(await handler.postMessage(message));
        return answers;
      });
      assert.equal(refused.length, 8);
      for (const answer of refused) {
        assert.equal(answer.outcome, 'failed');
        assert.match(answer.message, /^Export refusé : /);
      }
      assert.equal(refused[2].message, 'Export refusé : ligne 1 : « milliseconds » doit être un entier de 0 à 86 400 000.');
      await sleep(500);
      assert.deepEqual(await findWindows(app.display, DIALOG_TITLE), []);
    });
  });
});
