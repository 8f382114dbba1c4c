// The series' options in the real window: a countdown that runs out, its bar
// under the question cell, and a series without end that shows its last ten
// turns and ends on Escape.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { Key } from 'selenium-webdriver';

import { audioServerForFile } from './audioServer.js';
import { sleep, waitFor, withApp as withAppAlone } from './harness.js';
import { TIMEOUT, clickControl } from './pageHelpers.js';
import { pitchOfDisplayedName as pitchOf, positionsOf, readGame, waitForPage, waitForSounds, watchPage } from './scoreGameDriver.js';
import { answerTurn, captureWindow, chooseOption, questionOfTurn, readCells, secondsOf } from './learnerDriver.js';

const audioServer = audioServerForFile();
const withApp = (test) => withAppAlone(test, { env: audioServer.env });

const NBSP = '\u00a0';
const endMessage = (total, turns) =>
  `Score final: <br>${total} / ${turns}<br>Cliquez sur <strong>Score</strong> pour rejouer`;

// Where the countdown's bar and the question cell lie, and the bar's emptying.
function readCountdown(driver) {
  return driver.executeScript(() => {
    const bar = document.getElementById('countdownBar');
    const box = (element) => {
      const rect = element.getBoundingClientRect();
      return { left: rect.left, top: rect.top, width: rect.width, bottom: rect.bottom };
    };
    const fill = bar.firstElementChild;
    return {
      shown: getComputedStyle(bar).display !== 'none',
      bar: box(bar),
      question: box(document.getElementById('headerQuestion')),
      animations: fill ? fill.getAnimations().map((animation) => animation.effect.getTiming().duration) : [],
    };
  });
}

describe('a countdown', () => {
  test('runs out: the answer shows, the turn scores 0 as a timeout, and the series goes on', TIMEOUT, async () => {
    await withApp(async (driver, app) => {
      await waitForPage(driver);
      await watchPage(driver);
      await chooseOption(driver, 'optionCountdown', `3${NBSP}s par note`);
      await clickControl(driver, 'modeScore');
      const pitch = await questionOfTurn(driver, 0);
      const running = await readCountdown(driver);
      assert.equal(running.shown, true);
      assert.deepEqual(running.animations, [3000]);
      assert.ok(Math.abs(running.bar.left - running.question.left) < 1 && running.bar.width === 210, JSON.stringify(running));
      assert.ok(running.bar.top >= running.question.bottom, 'under the question cell');
      await captureWindow(app.display, 'countdown-running');

      const game = await waitFor(async () => {
        const now = await readGame(driver);
        return now.status === 'Temps écoulé !' ? now : null;
      }, 'the end of the time', 8000);
      assert.equal(game.answer, game.question, "the question's name in the answer cell");
      assert.equal(game.answerClass, 'header-cell answer-timeout');
      assert.deepEqual(game.staffShown, ['staffHead']);
      const samePitch = positionsOf('guitare').filter((position) => position.pitch === pitch).map((p) => `${p.string}/${p.fret} active`);
      assert.deepEqual(game.marks.filter((mark) => mark.endsWith('active')), samePitch.sort(), 'marked as after a right answer');
      const [cell] = await readCells(driver);
      assert.equal(cell.className, 'score-cell wrong timeout');
      assert.equal(secondsOf(cell.title), 3);
      assert.equal((await readCountdown(driver)).shown, false);
      await waitForSounds(driver, 1);
      assert.deepEqual((await readGame(driver)).sounds.map((sound) => sound.file), ['false.mp3']);
      await captureWindow(app.display, 'countdown-ran-out');

      // The next question comes after the usual wait, with a time of its own;
      // a right answer stops it.
      const next = await questionOfTurn(driver, 1);
      assert.deepEqual((await readCountdown(driver)).animations, [3000]);
      await answerTurn(driver, next);
      await sleep(3500);
      const cells = await readCells(driver);
      assert.equal(cells[1].className, 'score-cell correct');
      assert.deepEqual((await readGame(driver)).errors, []);
    });
  });
});

describe('a series without end', () => {
  test('runs past ten, shows its last ten turns, and ends on Escape with every turn counted', TIMEOUT, async () => {
    await withApp(async (driver, app) => {
      await waitForPage(driver);
      await watchPage(driver);
      await chooseOption(driver, 'optionSeriesLength', 'Sans fin');
      await clickControl(driver, 'modeScore');
      const locked = await driver.executeScript(() =>
        ['optionSeriesLength', 'optionCountdown', 'optionTargetedReview'].map((id) => document.getElementById(id).disabled),
      );
      assert.deepEqual(locked, [true, true, true], 'locked during the series');

      const asked = [];
      for (let turn = 0; turn < 12; turn++) {
        asked.push(await questionOfTurn(driver, turn));
        await answerTurn(driver, asked[turn], turn === 4 ? 'wrong' : 'correct');
      }
      const open = await questionOfTurn(driver, 12);
      let cells = await readCells(driver);
      // Turns 4 to 12 in the first nine cells, turn 13 pulsing in the last.
      assert.equal(cells[1].className, 'score-cell wrong', 'turn 5');
      assert.deepEqual(
        cells.slice(0, 9).map((cell) => pitchOf(cell.text)),
        asked.slice(3, 12),
      );
      assert.deepEqual([cells[9].className, pitchOf(cells[9].text)], ['score-cell pulse-target', open]);
      await captureWindow(app.display, 'endless-series-turn-13');

      await driver.actions().sendKeys(Key.ESCAPE).perform();
      const game = await readGame(driver);
      assert.equal(game.end, endMessage(11, 12));
      assert.equal(pitchOf(game.question), open, 'the open question shows its name');
      assert.equal(game.status, 'Cliquez sur le manche...');
      cells = await readCells(driver);
      assert.deepEqual(cells.map((cell) => pitchOf(cell.text)), asked.slice(2, 12), 'the last ten turns played');
      await captureWindow(app.display, 'endless-series-ended');
      await sleep(2500);
      const after = await readGame(driver);
      assert.deepEqual([after.end, after.waitingSteps, after.errors], [endMessage(11, 12), 0, []], 'nothing comes after it');
    });
  });
});
