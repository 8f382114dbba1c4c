// The session's picture in the real window, after a mixed session (score
// turns right at once, slow and wrong, then turns of the drill "name the
// note"): the colours on the neck read back from the position buttons, the
// figures and the plot, Escape back to the neck as it was, and the export
// saved through the native dialog, read back and compared.
import assert from 'node:assert/strict';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { describe, test } from 'node:test';

import { Key } from 'selenium-webdriver';

import { audioServerForFile } from './audioServer.js';
import { sleep, waitFor, withApp as withAppAlone } from './harness.js';
import { TIMEOUT, clickControl } from './pageHelpers.js';
import { readGame, waitForPage, watchPage } from './scoreGameDriver.js';
import { askedPosition, pitchClassOf } from './drillDriver.js';
import { answerTurn, captureWindow, questionOfTurn, readCells, saveAs, secondsOf } from './learnerDriver.js';

const audioServer = audioServerForFile();
const withApp = (test) => withAppAlone(test, { env: audioServer.env });

const NBSP = '\u00a0';
const CSV_VERSION = '#toquelin-seance-v2';
const CSV_HEADER =
  'date,heure,exercice,instrument,accordage,capodastre,corde,case,demandée,répondue,résultat,points,millisecondes';
const RESULT_WORDS = { correct: 'juste', wrong: 'fausse' };
const COLOURS = Object.freeze({
  'bilan-fast': 'rgb(46, 158, 34)',
  'bilan-slow': 'rgb(242, 176, 30)',
  'bilan-missed': 'rgb(226, 84, 44)',
});

// "G♭(3)" → "Gb3", "D♭" → "Db": a name on screen as the export writes it.
const exportedName = (shown) => shown.trim().replace('♯', '#').replace('♭', 'b').replace(/[()]/g, '');

// The positions the picture colours: their class, title and background.
function readPicture(driver) {
  return driver.executeScript(() =>
    [...document.querySelectorAll('#fretboard .fret-button')]
      .map((button) => ({
        position: `${button.dataset.string}/${button.dataset.fret}`,
        mark: [...button.classList].find((name) => name.startsWith('bilan-')) ?? null,
        title: button.getAttribute('title'),
        colour: getComputedStyle(button).backgroundColor,
      }))
      .filter((each) => each.mark || each.title),
  );
}

function readBilan(driver) {
  return driver.executeScript(() => ({
    shown: getComputedStyle(document.getElementById('bilanModal')).display !== 'none',
    figures: document.getElementById('bilanFigures').textContent,
    dots: document.querySelectorAll('#bilanPlot circle').length,
    goals: document.querySelectorAll('#bilanPlot .plot-goal').length,
    message: document.getElementById('bilanExportMessage').textContent,
    exportDisabled: document.getElementById('bilanExport').disabled,
  }));
}

const twoDigits = (value) => String(value).padStart(2, '0');
const timeNow = () => {
  const now = new Date();
  return [now.getHours(), now.getMinutes(), now.getSeconds()].map(twoDigits).join(':');
};
const dateNow = () => {
  const now = new Date();
  return [now.getFullYear(), twoDigits(now.getMonth() + 1), twoDigits(now.getDate())].join('-');
};

// Score turns: how each is answered, and the outcome the picture gives it.
const SCORE_TURNS = [
  { first: 'correct', waitMs: 0, mark: 'bilan-fast' },
  { first: 'correct', waitMs: 3300, mark: 'bilan-slow' },
  { first: 'wrong', waitMs: 0, mark: 'bilan-missed' },
  { first: 'correct', waitMs: 0, mark: 'bilan-fast' },
];

async function playScoreTurns(driver) {
  const played = [];
  await clickControl(driver, 'modeScore');
  for (const [turn, how] of SCORE_TURNS.entries()) {
    const pitch = await questionOfTurn(driver, turn);
    const asked = exportedName(await driver.findElement({ id: 'headerQuestion' }).getText());
    assert.equal(await driver.executeScript(() => document.getElementById('bilanButton').disabled), true, 'a question waits');
    if (how.waitMs) await sleep(how.waitMs);
    const position = await answerTurn(driver, pitch, how.first);
    // A wrong answer is taken on a natural note, whose name is its pitch name.
    const answered = how.first === 'correct' ? asked : position.pitch;
    played.push({ ...how, drill: 'score', position: `${position.string}/${position.fret}`, asked, answered });
  }
  const cells = await readCells(driver);
  return played.map((turn, index) => ({ ...turn, seconds: secondsOf(cells[index].title) }));
}

// Two turns of the drill: the first named wrong, then right; the second right.
async function playDrillTurns(driver) {
  const played = [];
  await clickControl(driver, 'modeNommer');
  for (let turn = 0; turn < 2; turn++) {
    const asked = await askedPosition(driver, turn);
    const pitchClass = pitchClassOf(asked.pitch);
    const press = (pc) => driver.findElement({ css: `#noteKeys .note-key:nth-child(${pc + 1})` }).click();
    let answered;
    if (turn === 0) {
      // A natural note a tone away: its name needs no spelling.
      const wrong = [0, 2, 4, 5, 7, 9, 11].find((pc) => pc !== pitchClass);
      await press(wrong);
      answered = exportedName(await driver.findElement({ id: 'headerAnswer' }).getText());
    }
    await press(pitchClass);
    answered ??= exportedName(await driver.findElement({ id: 'headerAnswer' }).getText());
    const shownName = await driver.findElement({ id: 'headerQuestion' }).getText();
    played.push({
      drill: 'nommer',
      position: `${asked.string}/${asked.fret}`,
      asked: exportedName(shownName),
      answered,
      first: turn === 0 ? 'wrong' : 'correct',
      mark: turn === 0 ? 'bilan-missed' : 'bilan-fast',
    });
  }
  const cells = await readCells(driver);
  return played.map((turn, index) => ({ ...turn, seconds: secondsOf(cells[index].title) }));
}

// The picture a session of `turns` should leave: each position by its latest
// turn, with the number of its turns.
function expectedPicture(turns) {
  const byPosition = new Map();
  for (const turn of turns) {
    const count = (byPosition.get(turn.position)?.count ?? 0) + 1;
    byPosition.set(turn.position, { mark: turn.mark, count });
  }
  return [...byPosition].map(([position, { mark, count }]) => ({ position, mark, count })).sort((a, b) => a.position.localeCompare(b.position));
}

describe('the Bilan after a mixed session', () => {
  test('colours the neck, gives the figures and the plot, closes back, and exports what was played', TIMEOUT, async () => {
    const folder = await mkdtemp(path.join(os.tmpdir(), 'toquelin-bilan-'));
    const target = path.join(folder, 'ma séance.csv');
    try {
      await withApp(async (driver, app) => {
        await waitForPage(driver);
        await watchPage(driver);
        const tabStop = () => driver.executeScript(() => document.getElementById('bilanButton').tabIndex);
        assert.equal(await tabStop(), 0, 'in the Tab order from the launch, to open a session file');
        const startedAt = timeNow();
        const startDate = dateNow();
        const scoreTurns = await playScoreTurns(driver);
        const drillTurns = await playDrillTurns(driver);
        const turns = [...scoreTurns, ...drillTurns];
        await clickControl(driver, 'modeLibre');
        const endedAt = timeNow();
        const endDate = dateNow();

        assert.equal(await tabStop(), 0, 'in the Tab order with answers');
        await clickControl(driver, 'bilanButton');
        const bilan = await waitFor(async () => {
          const now = await readBilan(driver);
          return now.shown ? now : null;
        }, 'the Bilan');
        assert.match(bilan.figures, new RegExp(`^Réponses${NBSP}: 6Temps moyen${NBSP}: \\d+,\\d${NBSP}sJustes du premier coup${NBSP}: 67${NBSP}%$`));
        assert.deepEqual([bilan.dots, bilan.goals, bilan.exportDisabled], [6, 2, false]);

        // Once the buttons' change of look has eased in.
        await waitFor(
          () => driver.executeScript(() => document.getAnimations().every((each) => each.effect.getTiming().iterations === Infinity)),
          'the page settled',
        );
        const picture = await readPicture(driver);
        const expected = expectedPicture(turns);
        assert.deepEqual(
          picture.map(({ position, mark }) => ({ position, mark })).sort((a, b) => a.position.localeCompare(b.position)),
          expected.map(({ position, mark }) => ({ position, mark })),
        );
        for (const { position, mark, title, colour } of picture) {
          assert.equal(colour, COLOURS[mark], `${position}: ${mark}`);
          const { count } = expected.find((each) => each.position === position);
          assert.match(title, new RegExp(`${NBSP}: ${count}${NBSP}réponses?${NBSP}; la dernière `), position);
        }
        await captureWindow(app.display, 'bilan-open');

        // Escape: back to the neck as it was, free exploration with nothing marked.
        await driver.actions().sendKeys(Key.ESCAPE).perform();
        assert.equal((await readBilan(driver)).shown, false);
        assert.deepEqual(await readPicture(driver), []);
        assert.deepEqual((await readGame(driver)).marks, []);

        await clickControl(driver, 'bilanButton');
        await clickControl(driver, 'bilanExport');
        await saveAs(app.display, target);
        const saved = await waitFor(async () => {
          const { message } = await readBilan(driver);
          return message.startsWith('Fichier') ? message : null;
        }, 'the outcome of the export', 20000);
        assert.equal(saved, `Fichier enregistré : ${target}`);
        await captureWindow(app.display, 'bilan-exported');

        const [version, header, ...rows] = (await readFile(target, 'utf8')).split('\r\n');
        assert.equal(version, CSV_VERSION);
        assert.equal(header, CSV_HEADER);
        assert.equal(rows.pop(), '', 'each line ends with CRLF');
        assert.equal(rows.length, turns.length);
        rows.forEach((line, index) => {
          const [date, time, drill, instrument, tuning, capo, string, fret, asked, answered, result, points, ms] =
            line.split(',');
          const turn = turns[index];
          assert.ok(time >= startedAt && time <= endedAt, `row ${index + 1}: ${time}`);
          assert.ok(date === startDate || date === endDate, `row ${index + 1}: ${date}`);
          assert.deepEqual(
            [drill, instrument, tuning, capo, `${string}/${fret}`, asked, answered, result, points],
            [
              turn.drill,
              'guitare',
              'E2 A2 D3 G3 B3 E4',
              '0',
              turn.position,
              turn.asked,
              turn.answered,
              RESULT_WORDS[turn.first],
              turn.first === 'correct' ? '1' : '0',
            ],
            `row ${index + 1}`,
          );
          assert.equal((Number(ms) / 1000).toFixed(1), turn.seconds.toFixed(1), `row ${index + 1}: the time its cell showed`);
        });
      });
    } finally {
      await rm(folder, { recursive: true });
    }
  });
});
