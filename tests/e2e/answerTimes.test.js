// Answer times in the real window: a score series played with one slow turn;
// each score cell tells its answer's time under the pointer, the end message
// keeps its text, and the mean and the slowest show in a box just under it.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { audioServerForFile } from './audioServer.js';
import { sleep, waitFor, withApp as withAppAlone } from './harness.js';
import { TIMEOUT, clickControl } from './pageHelpers.js';
import { END_MESSAGE, pitchOfDisplayedName, readGame, waitForPage, watchPage } from './scoreGameDriver.js';
import { answerTurn, captureWindow, questionOfTurn, readCells, secondsOf } from './learnerDriver.js';

const audioServer = audioServerForFile();
const withApp = (test) => withAppAlone(test, { env: audioServer.env });

const NBSP = '\u00a0';
const SLOW_TURN = 3;
const SLOW_MS = 3300;

// The boxes of the end message, the times under it and the staff area.
function readEndBoxes(driver) {
  return driver.executeScript(() => {
    const box = (selector) => {
      const rect = document.querySelector(selector).getBoundingClientRect();
      return { left: rect.left, right: rect.right, top: rect.top, bottom: rect.bottom };
    };
    return {
      message: box('#endGameMessage'),
      times: box('#endGameTimes'),
      staff: box('.container-a3-portee'),
      timesText: document.getElementById('endGameTimes').textContent,
      timesLook: getComputedStyle(document.getElementById('endGameTimes')).fontSize,
    };
  });
}

describe('a timed series', () => {
  test('each cell tells its time; the end message is as it was, with the mean and the slowest under it', TIMEOUT, async () => {
    await withApp(async (driver, app) => {
      await waitForPage(driver);
      await watchPage(driver);
      await clickControl(driver, 'modeScore');
      const asked = [];
      for (let turn = 0; turn < 10; turn++) {
        const pitch = await questionOfTurn(driver, turn);
        asked.push(pitch);
        if (turn === SLOW_TURN) await sleep(SLOW_MS);
        await answerTurn(driver, pitch, turn === 6 ? 'wrong' : 'correct');
        const cells = await readCells(driver);
        assert.match(cells[turn].title, new RegExp(`^Réponse en \\d+,\\d${NBSP}s$`), `turn ${turn + 1}`);
        if (turn === 0) assert.equal(cells[1].title, null, 'no time before an answer');
      }
      const end = await waitFor(async () => (await readGame(driver)).end, 'the end message');
      assert.equal(end, END_MESSAGE(9));

      const cells = await readCells(driver);
      assert.deepEqual(
        cells.map((cell) => cell.className),
        cells.map((_, turn) => (turn === 6 ? 'score-cell wrong' : 'score-cell correct')),
        'the cells keep their classes',
      );
      const seconds = cells.map((cell) => secondsOf(cell.title));
      assert.ok(seconds[SLOW_TURN] >= SLOW_MS / 1000, `the slow turn took ${seconds[SLOW_TURN]} s`);
      const slowest = Math.max(...seconds);
      const mean = seconds.reduce((sum, each) => sum + each, 0) / seconds.length;

      const boxes = await readEndBoxes(driver);
      const match = new RegExp(
        `^Temps moyen${NBSP}: (\\d+),(\\d)${NBSP}s — le plus lent${NBSP}: (\\d+),(\\d)${NBSP}s sur (.+)$`,
      ).exec(boxes.timesText);
      assert.ok(match, `the times read "${boxes.timesText}"`);
      assert.equal(Number(`${match[3]}.${match[4]}`), slowest, 'the slowest is the slowest cell');
      // Each cell's time and the mean are rounded apart: they may differ by a rounding.
      assert.ok(Math.abs(Number(`${match[1]}.${match[2]}`) - mean) <= 0.1, `mean ${match[1]},${match[2]} for ${mean}`);
      const slowestTurn = seconds.indexOf(slowest);
      assert.equal(pitchOfDisplayedName(match[5]), asked[slowestTurn], 'named with the slowest turn\'s question');

      // Just under the message, inside the staff area, smaller.
      assert.ok(boxes.times.top >= boxes.message.bottom && boxes.times.top - boxes.message.bottom <= 12, JSON.stringify(boxes));
      assert.ok(boxes.times.left >= boxes.staff.left - 15 && boxes.times.right <= boxes.staff.right + 15, 'over the staff');
      assert.ok(boxes.times.bottom <= boxes.staff.bottom, 'inside the staff area');
      assert.equal(boxes.timesLook, '13px');
      await captureWindow(app.display, 'timed-series-end');

      // A mode press hides it with the end message.
      await clickControl(driver, 'modeLibre');
      assert.equal(await driver.executeScript(() => document.getElementById('endGameTimes').style.display), 'none');
    });
  });
});
