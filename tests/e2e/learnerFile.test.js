// The learner's file in the real window, over two launches: a score series
// with some first answers missed, exported through the save dialog; then,
// after a relaunch, the file opened from the Bilan through the open dialog,
// a series with "Révision espacée" that asks the missed notes first, the
// Bilan with both sessions, and the same file exported again and read back:
// the first session's rows as they were, then the second's.
import assert from 'node:assert/strict';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { describe, test } from 'node:test';

import { audioServerForFile } from './audioServer.js';
import { waitFor, withApp as withAppAlone } from './harness.js';
import { TIMEOUT, clickControl } from './pageHelpers.js';
import { waitForPage } from './scoreGameDriver.js';
import {
  answerTurn,
  captureWindow,
  confirmReplace,
  fileMessage,
  openFile,
  questionOfTurn,
  readCells,
  saveAs,
  secondsOf,
} from './learnerDriver.js';

const audioServer = audioServerForFile();
const withApp = (test) => withAppAlone(test, { env: audioServer.env });

const NBSP = '\u00a0';
const TURNS = 10;
const SLOW_SECONDS = 3;
// The first session misses the first answer of these turns, each on a note not missed before.
const MISSED_TURNS = [1, 4, 7];

// Plays a series of ten score questions; `missTurn(turn, pitch)` says whether
// its first answer is a wrong one. Returns each turn's pitch, whether it was
// missed and its time as its cell shows it.
async function playSeries(driver, missTurn) {
  await clickControl(driver, 'modeScore');
  const turns = [];
  for (let turn = 0; turn < TURNS; turn++) {
    const pitch = await questionOfTurn(driver, turn);
    const missed = missTurn(turn, pitch);
    await answerTurn(driver, pitch, missed ? 'wrong' : 'correct');
    turns.push({ pitch, missed });
  }
  await waitFor(
    () => driver.executeScript(() => getComputedStyle(document.getElementById('endGameMessage')).display !== 'none'),
    'the end of the series',
  );
  const cells = await readCells(driver);
  return turns.map((turn, index) => ({ ...turn, seconds: secondsOf(cells[index].title) }));
}

// The notes due after a session: those whose latest answer was missed or slow.
function dueAfter(turns) {
  const latest = new Map();
  for (const { pitch, missed, seconds } of turns) latest.set(pitch, missed || seconds >= SLOW_SECONDS);
  return [...latest].filter(([, due]) => due).map(([pitch]) => pitch);
}

const rowsOf = async (file) => {
  const [version, header, ...rows] = (await readFile(file, 'utf8')).split('\r\n');
  assert.equal(rows.pop(), '', 'each line ends with CRLF');
  return { version, header, rows };
};

function readHistory(driver) {
  return driver.executeScript(() => ({
    figures: document.getElementById('bilanFigures').textContent,
    session: document.getElementById('bilanSession').textContent,
    marks: document.querySelectorAll('#bilanPlot .plot-dot').length,
    current: document.querySelectorAll('#bilanPlot .plot-current').length,
  }));
}

describe("the learner's file", () => {
  test('exported, opened after a relaunch, drawn from by spaced review, and grown by the next export', TIMEOUT, async () => {
    const folder = await mkdtemp(path.join(os.tmpdir(), 'toquelin-learner-'));
    const file = path.join(folder, 'mes progrès.csv');
    try {
      let first;
      let firstFile;
      await withApp(async (driver, app) => {
        await waitForPage(driver);
        const missed = new Set();
        first = await playSeries(driver, (turn, pitch) => {
          const miss = MISSED_TURNS.includes(turn) && !missed.has(pitch);
          if (miss) missed.add(pitch);
          return miss;
        });
        await clickControl(driver, 'bilanButton');
        await clickControl(driver, 'bilanExport');
        await saveAs(app.display, file);
        assert.equal(await fileMessage(driver, 'Fichier'), `Fichier enregistré : ${file}`);
        firstFile = await rowsOf(file);
        assert.equal(firstFile.rows.length, TURNS);
      });

      const due = dueAfter(first);
      assert.ok(due.length >= 1, `a note missed: ${JSON.stringify(first)}`);
      await withApp(async (driver, app) => {
        await waitForPage(driver);
        await clickControl(driver, 'bilanButton');
        await clickControl(driver, 'bilanOpen');
        await openFile(app.display, file);
        assert.equal(await fileMessage(driver, 'Séance'), `Séance ouverte : ${file} (${TURNS} réponses)`);
        await clickControl(driver, 'bilanClose');

        await clickControl(driver, 'optionsButton');
        await clickControl(driver, 'optionSpacedReview');
        await clickControl(driver, 'optionsClose');
        const second = await playSeries(driver, () => false);
        assert.deepEqual(
          second.slice(0, due.length).map((turn) => turn.pitch).sort(),
          [...due].sort(),
          `the notes missed come first: ${second.map((turn) => turn.pitch).join(' ')}`,
        );

        await clickControl(driver, 'modeLibre');
        await clickControl(driver, 'bilanButton');
        const history = await waitFor(async () => {
          const now = await readHistory(driver);
          return now.marks > 0 ? now : null;
        }, 'the history in the Bilan');
        assert.deepEqual([history.marks, history.current], [2, 1], 'both sessions, this one ringed');
        assert.match(history.figures, new RegExp(`^Séances${NBSP}: 2Positions vues${NBSP}: \\d+`));
        assert.match(history.session, new RegExp(`^Cette séance${NBSP}: ${TURNS}${NBSP}réponses, `));
        // Once the panel and the marks have eased in.
        await waitFor(
          () => driver.executeScript(() => document.getAnimations().every((each) => each.effect.getTiming().iterations === Infinity)),
          'the page settled',
        );
        await captureWindow(app.display, 'learner-history');

        await clickControl(driver, 'bilanExport');
        await saveAs(app.display, file);
        await confirmReplace(app.display);
        assert.equal(await fileMessage(driver, 'Fichier'), `Fichier enregistré : ${file}`);
      });

      const grown = await rowsOf(file);
      assert.deepEqual([grown.version, grown.header], [firstFile.version, firstFile.header]);
      assert.equal(grown.rows.length, 2 * TURNS);
      assert.deepEqual(grown.rows.slice(0, TURNS), firstFile.rows, "the first session's rows as they were");
      assert.deepEqual(
        grown.rows.slice(TURNS).map((line) => line.split(',')[11]),
        Array(TURNS).fill('1'),
        'then the second session, every first answer right',
      );
    } finally {
      await rm(folder, { recursive: true });
    }
  });
});
