// The options in the real window: the panel opened and closed every way, the
// score game's question on the staff alone, and the left-handed neck, whose
// mirrored positions a pointer still chooses right in both views.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { Key } from 'selenium-webdriver';

import { audioServerForFile } from './audioServer.js';
import { runProgram } from './programs.js';
import { MAIN_TITLE, findWindows, waitFor, windowGeometry, withApp as withAppAlone } from './harness.js';
import { TIMEOUT, clickControl, readHeader } from './pageHelpers.js';
import { clickPosition, readGame, setPlayArea, waitForPage, watchPage } from './scoreGameDriver.js';

const audioServer = audioServerForFile();
const withApp = (test) => withAppAlone(test, { env: audioServer.env });

const panelShown = (driver) =>
  driver.executeScript(() => getComputedStyle(document.getElementById('optionsPanel')).display !== 'none');

async function setOption(driver, id) {
  await clickControl(driver, 'optionsButton');
  await clickControl(driver, id);
  await clickControl(driver, 'optionsButton');
}

describe('the options panel', () => {
  test('opens on its button; closes by its ×, Escape, a click outside or the button; locked in a series', TIMEOUT, async () => {
    await withApp(async (driver) => {
      await waitForPage(driver);
      const closers = [
        () => driver.findElement({ id: 'optionsClose' }).click(),
        () => driver.actions().sendKeys(Key.ESCAPE).perform(),
        () => clickControl(driver, 'noteLatin'),
        () => clickControl(driver, 'optionsButton'),
      ];
      for (const close of closers) {
        await clickControl(driver, 'optionsButton');
        assert.equal(await panelShown(driver), true);
        // A click inside leaves it open.
        await driver.findElement({ id: 'optionsHeading' }).click();
        assert.equal(await panelShown(driver), true);
        await close();
        assert.equal(await panelShown(driver), false);
      }
      assert.equal(
        await driver.executeScript(() => document.getElementById('noteLatin').classList.contains('active')),
        true,
        'the click outside did its own work too',
      );

      await clickControl(driver, 'modeScore');
      await clickControl(driver, 'optionsButton');
      const locked = await driver.executeScript(() => ({
        boxes: ['optionStaffAlone', 'optionLeftHanded'].map((id) => document.getElementById(id).disabled),
        note: document.getElementById('optionsLockNote').textContent,
        noteShown: getComputedStyle(document.getElementById('optionsLockNote')).display !== 'none',
      }));
      assert.deepEqual(locked, {
        boxes: [true, true],
        note: 'Verrouillées pendant une série\u00a0: revenez au mode Libre pour les changer.',
        noteShown: true,
      });
    });
  });
});

describe('the staff alone', () => {
  test('the question shows "?" in the header and its cell, the note on the staff, the name once found', TIMEOUT, async () => {
    await withApp(async (driver) => {
      await waitForPage(driver);
      await setOption(driver, 'optionStaffAlone');
      await watchPage(driver);
      // Two positions, A2 and A♯2: the staff tells which is asked by its accidental.
      await setPlayArea(driver, { minString: 6, maxString: 6, minFret: 6, maxFret: 5 });
      await clickControl(driver, 'modeSound');
      await clickControl(driver, 'modeScore');
      await waitFor(async () => (await readGame(driver)).cells[0].className === 'score-cell pulse-target', 'a question');
      let game = await readGame(driver);
      let header = await readHeader(driver);
      assert.equal(header.question.html, '?<span class="speaker-icon"></span>', 'no name, the speaker kept');
      assert.deepEqual([game.cells[0].text, game.answer], ['?', '?']);
      assert.ok(game.staffShown.includes('staffHead'), 'the note on the staff');

      const sharpAsked = await driver.executeScript(
        () => getComputedStyle(document.getElementById('staffAlteration')).display !== 'none',
      );
      const [asked, other] = sharpAsked ? [{ string: 6, fret: 6 }, { string: 6, fret: 5 }] : [{ string: 6, fret: 5 }, { string: 6, fret: 6 }];
      await clickPosition(driver, other);
      game = await readGame(driver);
      assert.equal(game.answerClass, 'header-cell answer-wrong');
      assert.match(game.answer, /^(A|A♯|B♭)\(2\)$/, 'answers are named as usual');
      assert.deepEqual([game.question, game.cells[0].text, game.cells[0].className], ['?', '?', 'score-cell wrong']);

      await clickPosition(driver, asked);
      game = await readGame(driver);
      header = await readHeader(driver);
      assert.equal(game.status, '✓ Correct !');
      const name = sharpAsked ? /^(A♯|B♭)\(2\)$/ : /^A\(2\)$/;
      assert.match(game.question, name);
      assert.match(game.cells[0].text, name);
      assert.match(header.question.html, /<span class="speaker-icon"><\/span>$/);
      assert.deepEqual(game.errors, []);
    });
  });
});

// Where the page's viewport lies on the X screen: the window's bottom 700 rows.
async function viewportOrigin(app) {
  const [window] = await findWindows(app.display, MAIN_TITLE);
  const { x, y, height } = await windowGeometry(app.display, window);
  return { x, y: y + height - 700 };
}

function positionRect(driver, string, fret) {
  return driver.executeScript(
    (s, f) => {
      const box = (element) => {
        const r = element.getBoundingClientRect();
        return { left: r.left, right: r.right, top: r.top, bottom: r.bottom };
      };
      return {
        button: box(document.querySelector(`#fretboard .fret-button[data-string="${s}"][data-fret="${f}"]`)),
        neck: box(document.querySelector('.container')),
      };
    },
    string,
    fret,
  );
}

const centre = ({ left, right, top, bottom }) => ({ x: Math.round((left + right) / 2), y: Math.round((top + bottom) / 2) });

describe('the left-handed view', () => {
  test('mirrors the neck in both views; a click on the mirrored place chooses the note under it', TIMEOUT, async () => {
    await withAppAlone(async (driver, app) => {
      await waitForPage(driver);
      const origin = await viewportOrigin(app);
      const xdotool = (...args) => runProgram('xdotool', args, { env: { ...process.env, DISPLAY: app.display } });
      // Each view, a position and its note; clicked by X and by WebDriver's pointer.
      const CASES = [
        { view: 'viewTab', string: 6, fret: 5, name: 'A(2)', sliders: 'rtl' },
        { view: 'viewObjectif', string: 2, fret: 3, name: 'D(4)', sliders: 'ltr' },
      ];
      for (const { view, string, fret, name, sliders } of CASES) {
        await clickControl(driver, view);
        const right = await positionRect(driver, string, fret);
        await setOption(driver, 'optionLeftHanded');
        const left = await positionRect(driver, string, fret);
        // The same box, reflected about the neck's middle.
        assert.deepEqual(left.neck, right.neck);
        const mirror = right.neck.left + right.neck.right;
        assert.ok(Math.abs(left.button.left - (mirror - right.button.right)) < 0.5, `${view}: ${JSON.stringify([left, right])}`);
        assert.ok(Math.abs(left.button.top - right.button.top) < 0.5);
        const state = await driver.executeScript(() => ({
          band: document.querySelector('.container-c').className,
          transform: getComputedStyle(document.querySelector('.container')).transform,
          sliders: ['minString', 'maxString', 'minFret', 'maxFret'].map((id) => document.getElementById(id).dir),
        }));
        assert.deepEqual(state, { band: 'container-c gaucher', transform: 'matrix(-1, 0, 0, 1, 0, 0)', sliders: Array(4).fill(sliders) });

        const point = centre(left.button);
        await xdotool('mousemove', '--sync', String(origin.x + point.x), String(origin.y + point.y));
        await xdotool('click', '1');
        await waitFor(async () => (await readHeader(driver)).single.text === name, `${name} named by an X click (${view})`);
        await clickControl(driver, 'modeLibre');
        await driver.actions({ async: true }).move({ ...point, origin: 'viewport' }).click().perform();
        assert.equal((await readHeader(driver)).single.text, name, `${name} named by a WebDriver click (${view})`);

        await setOption(driver, 'optionLeftHanded');
        assert.equal(await driver.executeScript(() => document.querySelector('.container-c').className), 'container-c');
      }
    });
  });
});
