// The language chosen, in the real window: launched with --lang en, the page knows it from
// its first frame and the help window and the help panel show the English guide; the menu
// "Langue / Language" switches every window to French and back at once, while a score game
// goes on unchanged underneath, its status line in the language shown.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { By } from 'selenium-webdriver';

import {
  HELP_TITLE,
  MAIN_TITLE,
  chooseLanguage,
  pressKey,
  screenSize,
  waitFor,
  waitForWindows,
  windowGeometry,
  withApp,
} from './harness.js';
import { TIMEOUT } from './pageHelpers.js';
import { captureRegion, differingPixelShare, moveWindow, windowViewOrigin } from './screenCapture.js';
import { clickPosition, openQuestion, positionFor, readGame, waitForPage, watchPage } from './scoreGameDriver.js';

const ENGLISH_HELP_TITLE = 'User Guide - Toquelin';
const GUIDES = { fr: 'toquelin://app/help.html', en: 'toquelin://app/help-en.html' };
const MAIN_VIEW_HEIGHT = 700;
const HELP_VIEW_HEIGHT = 700;
// Two renderings of one document match to the pixel; another language's words are far over.
const MAX_DIFFERING_SHARE = 0.0005;
const MIN_CHANGED_SHARE = 0.01;

// What the page knows of its language: what the shell set before the page's script ran, the
// root element's lang, and the guide in the help panel's frame once loaded.
function readLanguage(driver) {
  return driver.executeScript(() => {
    const guide = document.getElementById('helpFrame').contentDocument;
    return {
      given: window.toquelinLanguage,
      lang: document.documentElement.lang,
      guide: guide?.readyState === 'complete' ? guide.URL : null,
    };
  });
}

const waitForLanguage = (driver, expected) =>
  waitFor(async () => {
    const read = await readLanguage(driver);
    return read.lang === expected.lang && read.guide === expected.guide && read;
  }, `the page in ${expected.lang}`);

// The menu bar's labels, and the top left of the help window's guide, as the screen shows them.
async function captureMenuBar(display, window) {
  const { x, y, width } = await windowGeometry(display, window);
  const view = await windowViewOrigin(display, window, MAIN_VIEW_HEIGHT);
  return captureRegion(display, { x, y, width: Math.min(width, 400), height: view.y - y });
}

async function captureGuide(display, window) {
  const origin = await windowViewOrigin(display, window, HELP_VIEW_HEIGHT);
  const screen = await screenSize(display);
  return captureRegion(display, { ...origin, width: Math.min(480, screen.width - origin.x), height: 500 });
}

// Waits until `capture()` shows what `matches(share of pixels differing from `reference`)` accepts.
const waitForScreen = (capture, reference, matches, what) =>
  waitFor(async () => matches(differingPixelShare(await capture(), reference)), what, 30000);

// The game as read, its status line apart: the one part of it written in words.
async function readGameApart(driver) {
  const game = await readGame(driver);
  const { status } = game;
  delete game.status;
  delete game.statusHtml;
  return { game, status };
}

test('launched in English, switched to French and back, every window follows and the game goes on', TIMEOUT, async () => {
  await withApp(
    async (driver, app) => {
      await waitForPage(driver);
      // Read during the page's own script: set before it ran, so the first frame was English.
      assert.deepEqual(await readLanguage(driver), { given: 'en', lang: 'en', guide: 'about:blank' });
      const [main] = await waitForWindows(app.display, MAIN_TITLE);
      await pressKey(app.display, main, 'F1');
      const [help] = await waitForWindows(app.display, ENGLISH_HELP_TITLE);
      // Beside the main window, so that neither hides what is read of the other.
      const mainPlace = await windowGeometry(app.display, main);
      await moveWindow(app.display, help, mainPlace.x + mainPlace.width, 0);

      // A score game with its first question answered wrong, the question still open, and
      // the guide open over it.
      await watchPage(driver);
      await driver.findElement(By.id('modeScore')).click();
      const pitch = await openQuestion(driver, 0);
      await clickPosition(driver, positionFor(pitch, 'wrong'));
      await waitFor(async () => (await readGame(driver)).cells[0].className.includes('wrong'), 'the wrong answer scored');
      await driver.findElement(By.id('helpButton')).click();
      await waitForLanguage(driver, { lang: 'en', guide: GUIDES.en });
      const { game, status } = await readGameApart(driver);
      assert.match(status, /^Not \S+\.\.\. keep trying!$/);
      const englishBar = await captureMenuBar(app.display, main);
      const englishGuide = await captureGuide(app.display, help);

      await chooseLanguage(app.display, main, 'fr');
      await waitForWindows(app.display, HELP_TITLE);
      await waitForLanguage(driver, { lang: 'fr', guide: GUIDES.fr });
      await waitForScreen(() => captureMenuBar(app.display, main), englishBar, (share) => share > MIN_CHANGED_SHARE, 'the menu bar in French');
      await waitForScreen(() => captureGuide(app.display, help), englishGuide, (share) => share > MIN_CHANGED_SHARE, 'the French guide in the help window');
      // The same page, not reloaded (its watch lives on), with the same game in it, told in French.
      const inFrench = await readGameApart(driver);
      assert.deepEqual(inFrench.game, game);
      assert.match(inFrench.status, /^Ce n'est pas \S+ \.\.\. insistez !$/);

      await chooseLanguage(app.display, main, 'en');
      await waitForWindows(app.display, ENGLISH_HELP_TITLE);
      await waitForLanguage(driver, { lang: 'en', guide: GUIDES.en });
      await waitForScreen(() => captureMenuBar(app.display, main), englishBar, (share) => share <= MAX_DIFFERING_SHARE, 'the menu bar in English again');
      await waitForScreen(() => captureGuide(app.display, help), englishGuide, (share) => share <= MAX_DIFFERING_SHARE, 'the English guide again');
      assert.deepEqual(await readGameApart(driver), { game, status });
      assert.deepEqual(await waitForWindows(app.display, MAIN_TITLE), [main]);
    },
    { args: ['--lang', 'en'] },
  );
});
