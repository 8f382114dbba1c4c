// A web process that dies under a window, as a crash kills it (SIGKILL): the page comes
// back once, as at launch; dying again soon after, it gives way to a message whose buttons
// reload or leave. Read from the screen and driven with keys, as a user would: once its
// web process is gone, a WebDriver session no longer answers.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import {
  HELP_TITLE,
  MAIN_TITLE,
  clickAt,
  launchApp,
  pressKey,
  waitFor,
  waitForWindows,
  webProcessesOf,
} from './harness.js';
import { TIMEOUT } from './pageHelpers.js';
import { captureRegion, colourCount, differingPixelShare, windowViewOrigin } from './screenCapture.js';

const MAIN_VIEW = { width: 1200, height: 700 };
const HELP_VIEW = { width: 900, height: 700 };
// Two renderings of the page at launch match to the pixel; a note shown is over this.
const MAX_DIFFERING_SHARE = 0.0005;
// The page and the guide hold thousands of colours; the message, text on the window's
// plain background, a few hundred; a blank view one.
const MIN_PAGE_COLOURS = 5000;
const MESSAGE_COLOURS = { min: 50, max: 2000 };
// How far the screen may lag behind the page on a busy machine.
const SCREEN_LAG_MS = 30000;
// A point on the fingerboard, in the page: a click there names a note.
const FINGERBOARD_POINT = { x: 450, y: 223 };

const reloaded = (label) => `Page de la fenêtre ${label} rechargée : le processus web s'est arrêté (plantage)`;
const givenUp = (label) =>
  `Page de la fenêtre ${label} abandonnée : le processus web s'est de nouveau arrêté (plantage) ` +
  'moins de 30 s après son rechargement';
const reloadedByUser = (label) => `Page de la fenêtre ${label} rechargée à la demande de l'utilisateur`;

async function viewRegion(display, windowId, view) {
  return { ...(await windowViewOrigin(display, windowId, view.height)), ...view };
}

// The first capture of `region` that `accepts`, once the screen has settled on it.
async function waitForCapture(display, region, accepts, what) {
  let previous = null;
  return waitFor(
    async () => {
      const capture = await captureRegion(display, region);
      const settled = previous && differingPixelShare(previous, capture) === 0;
      previous = capture;
      return settled && accepts(capture) && capture;
    },
    what,
    SCREEN_LAG_MS,
  );
}

const showsPage = (capture) => colourCount(capture) >= MIN_PAGE_COLOURS;
const looksLike = (expected) => (capture) => differingPixelShare(expected, capture) <= MAX_DIFFERING_SHARE;
const showsMessage = (capture) => {
  const colours = colourCount(capture);
  return colours >= MESSAGE_COLOURS.min && colours <= MESSAGE_COLOURS.max;
};

// Runs `act`, then waits for the program to write `line`.
async function expectLine(app, line, act) {
  const from = app.stdout().length;
  await act();
  await waitFor(() => app.stdout().slice(from).includes(`${line}\n`), `the line "${line}"`);
}

// Kills the window's web process, `known` the ones that stay, and waits for `line`.
async function killWebProcess(app, known, line) {
  const [web] = (await webProcessesOf(app.child.pid)).filter((pid) => !known.includes(pid));
  assert.ok(web, 'no web process to kill');
  await expectLine(app, line, () => process.kill(web, 'SIGKILL'));
  return web;
}

describe('a web process that dies', () => {
  test('the main page comes back once; dying again soon, a message reloads or quits', TIMEOUT, async () => {
    const app = await launchApp();
    try {
      const [main] = await waitForWindows(app.display, MAIN_TITLE);
      const region = await viewRegion(app.display, main, MAIN_VIEW);
      const atLaunch = await waitForCapture(app.display, region, showsPage, 'the page');

      const first = await killWebProcess(app, [], reloaded('main'));
      await waitForCapture(app.display, region, looksLike(atLaunch), 'the page reloaded');
      assert.ok(!(await webProcessesOf(app.child.pid)).includes(first));
      // A live page, not a picture of one: a click on the fingerboard names a note.
      await clickAt(app.display, region.x + FINGERBOARD_POINT.x, region.y + FINGERBOARD_POINT.y);
      await waitForCapture(app.display, region, (capture) => !looksLike(atLaunch)(capture), 'the note named');

      await killWebProcess(app, [], givenUp('main'));
      await waitForCapture(app.display, region, showsMessage, 'the message');

      await expectLine(app, reloadedByUser('main'), () => pressKey(app.display, main, 'Return'));
      await waitForCapture(app.display, region, looksLike(atLaunch), 'the page reloaded by the user');

      await killWebProcess(app, [], givenUp('main'));
      await waitForCapture(app.display, region, showsMessage, 'the message again');
      await pressKey(app.display, main, 'alt+q');
      const { code, signal } = await app.exited;
      assert.deepEqual({ code, signal }, { code: 0, signal: null });
      assert.equal(
        app.stdout(),
        [
          'Création du menu...',
          'Menu créé avec succès',
          reloaded('main'),
          givenUp('main'),
          reloadedByUser('main'),
          givenUp('main'),
          '',
        ].join('\n'),
      );
    } finally {
      await app.stop();
    }
  });

  test('the help window the same, its message closing it, and the main page untouched', TIMEOUT, async () => {
    const app = await launchApp();
    try {
      const [main] = await waitForWindows(app.display, MAIN_TITLE);
      const mainRegion = await viewRegion(app.display, main, MAIN_VIEW);
      const mainAtLaunch = await waitForCapture(app.display, mainRegion, showsPage, 'the page');
      const mainProcesses = await webProcessesOf(app.child.pid);

      await pressKey(app.display, main, 'F1');
      const [help] = await waitForWindows(app.display, HELP_TITLE);
      const region = await viewRegion(app.display, help, HELP_VIEW);
      const guide = await waitForCapture(app.display, region, showsPage, 'the guide');

      await killWebProcess(app, mainProcesses, reloaded('help'));
      await waitForCapture(app.display, region, looksLike(guide), 'the guide reloaded');
      await killWebProcess(app, mainProcesses, givenUp('help'));
      await waitForCapture(app.display, region, showsMessage, 'the message');

      await pressKey(app.display, help, 'alt+f');
      await waitForWindows(app.display, HELP_TITLE, 0);
      assert.equal(app.child.exitCode, null, 'closing the help window ended the program');
      assert.deepEqual(await webProcessesOf(app.child.pid), mainProcesses);
      await waitForCapture(app.display, mainRegion, looksLike(mainAtLaunch), 'the main page as it was');
      // Closing the window ends its web process without a word.
      assert.equal(
        app.stdout(),
        [
          'Création du menu...',
          'Menu créé avec succès',
          'Menu cliqué : guide',
          "Ouverture de l'aide...",
          'Création de la fenêtre help...',
          'Fenêtre help créée avec succès',
          reloaded('help'),
          givenUp('help'),
          '',
        ].join('\n'),
      );
    } finally {
      await app.stop();
    }
  });
});
