// The help panel in the real window: the guide loaded afresh at each opening,
// the ways it closes and the clicks that must not close it, the help button in
// both modes, a score game and the microphone going on underneath, the guide's
// pictures and mail link, and the same guide in the native help window.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { By, Key, Origin } from 'selenium-webdriver';

import { pitchToFrequency } from '../../src/music/noteNames.js';
import { withAudioServer } from './audioServer.js';
import {
  HELP_TITLE,
  MAIN_TITLE,
  pressKey,
  screenSize,
  sleep,
  waitFor,
  waitForWindows,
  withApp,
} from './harness.js';
import { TIMEOUT, clickControl } from './pageHelpers.js';
import {
  captureRegion,
  colourCount,
  differingPixelShare,
  moveWindow,
  windowViewOrigin,
} from './screenCapture.js';
import {
  PAST_NEXT_QUESTION_MS,
  clickPosition,
  openQuestion,
  positionFor,
  readGame,
  waitForPage,
  watchPage,
} from './scoreGameDriver.js';

const GUIDE_URL = 'toquelin://app/help.html';
const GUIDE_TITLE = 'Aide - Toquelin';
const LAST_SECTION = "Conseils d'apprentissage";
// Long enough for a launched opener to have written its record, or for a
// wrong closing to have unloaded the guide.
const SETTLE_MS = 1500;
// The top of the guide (header band, logo, content box) holds thousands of
// colours; a blank or grey window a handful.
const MIN_GUIDE_COLOURS = 500;
const MAIN_VIEW_HEIGHT = 700;
const HELP_VIEW_HEIGHT = 700;
// The top left of both guides: logo, icon, first heading and paragraphs.
const COMPARED_WIDTH = 480;
const COMPARED_HEIGHT = 500;
// Two renderings of one document match to the pixel; one changed word is
// over this.
const MAX_DIFFERING_SHARE = 0.0005;
// How far the screen may lag behind the page on a busy machine.
const SCREEN_LAG_MS = 90000;

// What readPanel gives for the closed panel, its guide unloaded, and for
// the panel just opened.
const PANEL_CLOSED = Object.freeze({
  shown: false,
  frameUrl: 'about:blank',
  guideTitle: '',
  guideScroll: 0,
});
const PANEL_OPEN_AT_TOP = Object.freeze({
  shown: true,
  frameUrl: GUIDE_URL,
  guideTitle: GUIDE_TITLE,
  guideScroll: 0,
});

// What the user sees of the panel and what its frame holds.
function readPanel(driver) {
  return driver.executeScript(() => {
    const backdrop = document.getElementById('helpModal');
    const frame = document.getElementById('helpFrame');
    const guide = frame.contentDocument;
    return {
      shown: getComputedStyle(backdrop).display !== 'none',
      frameUrl: guide?.URL ?? null,
      guideTitle: guide?.title ?? null,
      guideScroll: frame.contentWindow?.scrollY ?? null,
    };
  });
}

function waitForGuide(driver) {
  return waitFor(
    () =>
      driver.executeScript((url) => {
        const guide = document.getElementById('helpFrame').contentDocument;
        return guide?.URL === url && guide.readyState === 'complete';
      }, GUIDE_URL),
    'the guide in the panel',
  );
}

// The guide goes once the empty address has loaded in its place.
function waitForUnload(driver) {
  return waitFor(
    () => driver.executeScript(() => document.getElementById('helpFrame').contentDocument?.URL === 'about:blank'),
    'the guide unloaded',
    5000,
  );
}

async function openWithHelpButton(driver) {
  await driver.findElement(By.id('helpButton')).click();
  await waitForGuide(driver);
}

function pressEscape(driver) {
  return driver.actions().sendKeys(Key.ESCAPE).perform();
}

function clickAt(driver, { x, y }) {
  return driver.actions().move({ x, y, origin: Origin.VIEWPORT }).click().perform();
}

describe('opening and closing', () => {
  test('the guide scrolled to its end and closed opens again at its top, loaded afresh', TIMEOUT, async () => {
    await withApp(async (driver) => {
      await waitForPage(driver);
      const atLoad = await driver.executeScript(() => ({
        shown: getComputedStyle(document.getElementById('helpModal')).display !== 'none',
        frameHasAddress: document.getElementById('helpFrame').hasAttribute('src'),
      }));
      assert.deepEqual(atLoad, { shown: false, frameHasAddress: false });

      await openWithHelpButton(driver);
      assert.deepEqual(await readPanel(driver), PANEL_OPEN_AT_TOP);
      const lastHeading = await driver.executeScript(() => {
        const frame = document.getElementById('helpFrame');
        const heading = [...frame.contentDocument.querySelectorAll('h2')].at(-1);
        heading.scrollIntoView();
        // Gone once the guide is loaded again.
        frame.contentWindow.readBefore = true;
        return heading.textContent;
      });
      assert.equal(lastHeading, LAST_SECTION);
      assert.ok((await readPanel(driver)).guideScroll > 0, 'the guide did not scroll');

      await driver.findElement(By.css('#helpModal .help-close')).click();
      await waitForUnload(driver);
      assert.deepEqual(await readPanel(driver), PANEL_CLOSED);

      await openWithHelpButton(driver);
      assert.deepEqual(await readPanel(driver), PANEL_OPEN_AT_TOP);
      const reloaded = await driver.executeScript(
        () => document.getElementById('helpFrame').contentWindow.readBefore === undefined,
      );
      assert.equal(reloaded, true, 'the second opening kept the first document');
    });
  });

  test('covers the whole window above the footer, fading and sliding in', TIMEOUT, async () => {
    await withApp(async (driver) => {
      await waitForPage(driver);
      await openWithHelpButton(driver);
      const look = await driver.executeScript(() => {
        const backdrop = document.getElementById('helpModal');
        const box = backdrop.querySelector('.help-modal-content');
        const footerLink = document.querySelector('#footer a').getBoundingClientRect();
        const onFooter = document.elementFromPoint(
          footerLink.left + footerLink.width / 2,
          footerLink.top + footerLink.height / 2,
        );
        const { top, left, width, height } = backdrop.getBoundingClientRect();
        return {
          backdrop: { top, left, width, height },
          animations: [getComputedStyle(backdrop).animationName, getComputedStyle(box).animationName],
          onFooter: onFooter === backdrop,
        };
      });
      assert.deepEqual(look, {
        backdrop: { top: 0, left: 0, width: 1200, height: 700 },
        animations: ['fadeIn', 'slideDown'],
        onFooter: true,
      });
    });
  });

  test('Escape does nothing while closed and closes the open panel, even one opened twice', TIMEOUT, async () => {
    await withApp(async (driver) => {
      await waitForPage(driver);
      await driver.findElement(By.css('body')).click();
      await pressEscape(driver);
      assert.deepEqual(await readPanel(driver), PANEL_CLOSED);
      assert.equal(
        await driver.executeScript(() => document.getElementById('helpFrame').hasAttribute('src')),
        false,
        'Escape touched the closed panel',
      );

      await openWithHelpButton(driver);
      await pressEscape(driver);
      assert.equal((await readPanel(driver)).shown, false);
      await waitForUnload(driver);

      // A second press of the button while open, as a script can do it.
      await driver.executeScript(() => {
        document.getElementById('helpButton').click();
        document.getElementById('helpButton').click();
      });
      await waitForGuide(driver);
      await pressEscape(driver);
      assert.equal((await readPanel(driver)).shown, false, 'one Escape did not close a panel opened twice');

      await openWithHelpButton(driver);
      await pressEscape(driver);
      assert.equal((await readPanel(driver)).shown, false, 'Escape stopped working after a double opening');
    });
  });

  test('a click on the dark area closes; on the header or inside the guide it does not', TIMEOUT, async () => {
    // The box spans x 150 to 1050 and y 24 to 654 of the 1200 × 700 page;
    // its header ends at y 107.
    const CLICKS = [
      { where: 'the dark area left of the box', point: { x: 60, y: 350 }, closes: true },
      { where: 'the dark area right of the box', point: { x: 1140, y: 350 }, closes: true },
      { where: 'the dark area under the box, over the footer', point: { x: 600, y: 690 }, closes: true },
      { where: 'the header beside its heading', point: { x: 600, y: 60 }, closes: false },
      { where: 'the heading', point: { x: 250, y: 65 }, closes: false },
      { where: 'the guide in the frame', point: { x: 600, y: 400 }, closes: false },
    ];
    await withApp(async (driver) => {
      await waitForPage(driver);
      for (const { where, point, closes } of CLICKS) {
        await openWithHelpButton(driver);
        await clickAt(driver, point);
        assert.equal((await readPanel(driver)).shown, !closes, `a click on ${where}`);
        if (closes) {
          await waitForUnload(driver);
        } else {
          await sleep(SETTLE_MS);
          assert.equal((await readPanel(driver)).frameUrl, GUIDE_URL, `the guide after a click on ${where}`);
          await driver.findElement(By.css('#helpModal .help-close')).click();
          await waitForUnload(driver);
        }
      }
    });
  });
});

describe('the help button', () => {
  test('opens the guide in both modes and is never locked', TIMEOUT, async () => {
    await withApp(async (driver) => {
      await waitForPage(driver);
      for (const mode of ['modeLibre', 'modeScore']) {
        await clickControl(driver, mode);
        if (mode === 'modeScore') await openQuestion(driver, 0);
        const button = await driver.executeScript(() => {
          const helpButton = document.getElementById('helpButton');
          const style = getComputedStyle(helpButton);
          return {
            disabled: helpButton.disabled,
            pointerEvents: style.pointerEvents,
            cursor: style.cursor,
            opacity: style.opacity,
          };
        });
        assert.deepEqual(button, { disabled: false, pointerEvents: 'auto', cursor: 'pointer', opacity: '1' }, mode);
        await openWithHelpButton(driver);
        assert.equal((await readPanel(driver)).shown, true, `the help button in ${mode}`);
        await driver.findElement(By.css('#helpModal .help-close')).click();
      }
    });
  });
});

describe('a score game under the panel', () => {
  test('goes on as it was: the question, the wait for the next one and the microphone', TIMEOUT, async () => {
    await withAudioServer((microphone) =>
      withApp(
        async (driver) => {
          await waitForPage(driver);
          await watchPage(driver);
          await clickControl(driver, 'modeScore');
          const firstQuestion = await openQuestion(driver, 0);
          await clickControl(driver, 'modeMicro');
          await microphone.waitForCapture('the microphone on');

          const beforeOpening = await readGame(driver);
          await openWithHelpButton(driver);
          assert.deepEqual(await readGame(driver), beforeOpening, 'opening the help changed the game');
          await sleep(PAST_NEXT_QUESTION_MS);
          assert.deepEqual(await readGame(driver), beforeOpening, 'the open question moved under the panel');

          // A right answer clicked, then the panel opened at once: the next
          // question comes while the panel is open.
          await driver.findElement(By.css('#helpModal .help-close')).click();
          await clickPosition(driver, positionFor(firstQuestion, 'correct'));
          await openWithHelpButton(driver);
          assert.equal((await readGame(driver)).waitingSteps, 1, 'no next question waits');
          const secondQuestion = await openQuestion(driver, 1);
          assert.equal((await readPanel(driver)).shown, true);

          // The microphone still hears: a note played now answers the question.
          await microphone.play(await microphone.pluckedNote(pitchToFrequency(secondQuestion)));
          await waitFor(
            () => driver.executeScript(() => document.getElementById('cell-1').className === 'score-cell correct'),
            'the played answer recorded',
          );
          assert.equal((await microphone.captureStreams()).length, 1, 'the microphone stopped');
          const microIcon = await driver.findElement(By.id('microIcon')).getAttribute('src');
          assert.match(microIcon, /media\/micro-on\.png$/);
          await openQuestion(driver, 2);

          const beforeClosing = await readGame(driver);
          await driver.findElement(By.css('#helpModal .help-close')).click();
          assert.deepEqual(await readGame(driver), beforeClosing, 'closing the help changed the game');
          assert.equal(await driver.findElement(By.id('headerQuestion')).isDisplayed(), true);
          assert.deepEqual(beforeClosing.errors, []);
        },
        { env: microphone.env },
      ),
    );
  });
});

describe('the guide in the panel', () => {
  test('shows every picture it names, each served from the store', TIMEOUT, async () => {
    await withApp(async (driver) => {
      await waitForPage(driver);
      await openWithHelpButton(driver);
      const pictures = await driver.executeAsyncScript((done) => {
        const guide = document.getElementById('helpFrame').contentDocument;
        Promise.all(
          [...guide.images].map(async (image) => {
            await image.decode().catch(() => {});
            const response = await fetch(image.src).catch(() => null);
            return {
              src: image.getAttribute('src'),
              url: image.src,
              shown: image.complete && image.naturalWidth > 0,
              served: response?.ok === true && response.headers.get('Content-Type') === 'image/png',
            };
          }),
        ).then(done, (error) => done(String(error)));
      });
      assert.ok(Array.isArray(pictures), String(pictures));
      assert.ok(pictures.length > 0, 'the guide shows no picture');
      for (const picture of pictures) {
        assert.match(picture.url, /^toquelin:\/\/app\/media\/[\w-]+\.png$/, picture.src);
        assert.deepEqual({ shown: picture.shown, served: picture.served }, { shown: true, served: true }, picture.src);
      }
    });
  });

  test('hands its mail link to the system and stays where it was', TIMEOUT, async () => {
    await withApp(async (driver, app) => {
      await waitForPage(driver);
      await openWithHelpButton(driver);
      await driver.switchTo().frame(await driver.findElement(By.id('helpFrame')));
      const link = await driver.findElement(By.css('footer a[href^="mailto:"]'));
      await driver.executeScript((element) => element.scrollIntoView(), link);
      const address = await link.getAttribute('href');
      await link.click();
      await driver.switchTo().defaultContent();
      const opened = await waitFor(
        async () => {
          const addresses = await app.home.openedAddresses();
          return addresses.length > 0 && addresses;
        },
        'the system opener',
      );
      assert.deepEqual(opened, [address]);
      await sleep(SETTLE_MS);
      assert.deepEqual(await app.home.openedAddresses(), [address], 'opened more than once');
      assert.equal(await driver.getCurrentUrl(), 'toquelin://app/index.html');
      const { shown, frameUrl } = await readPanel(driver);
      assert.deepEqual({ shown, frameUrl }, { shown: true, frameUrl: GUIDE_URL });
    });
  });

  test('is the document the native help window shows', { timeout: 180000 }, async () => {
    await withApp(async (driver, app) => {
      await waitForPage(driver);
      await openWithHelpButton(driver);
      // Where the frame sits once the box has slid in: offsets leave out the
      // transform of the slide.
      const frame = await driver.executeScript(() => {
        const element = document.getElementById('helpFrame');
        let [left, top] = [0, 0];
        for (let box = element; box; box = box.offsetParent) {
          left += box.offsetLeft + box.clientLeft;
          top += box.offsetTop + box.clientTop;
        }
        return { left, top, width: element.offsetWidth };
      });
      const [main] = await waitForWindows(app.display, MAIN_TITLE);
      const view = await windowViewOrigin(app.display, main, MAIN_VIEW_HEIGHT);
      const inPanel = { x: view.x + frame.left, y: view.y + frame.top };

      await pressKey(app.display, main, 'F1');
      const [help] = await waitForWindows(app.display, HELP_TITLE);
      // Beside the panel's frame, so that both show at once; both guides are
      // 900 px wide and laid out alike, so their left parts must match.
      await moveWindow(app.display, help, inPanel.x + frame.width, 0);
      const inWindow = await windowViewOrigin(app.display, help, HELP_VIEW_HEIGHT);
      const screen = await screenSize(app.display);
      const size = { width: Math.min(COMPARED_WIDTH, screen.width - inWindow.x), height: COMPARED_HEIGHT };

      let share = 1;
      let previous = null;
      await waitFor(
        async () => {
          const pair = [
            await captureRegion(app.display, { ...inPanel, ...size }),
            await captureRegion(app.display, { ...inWindow, ...size }),
          ];
          share = differingPixelShare(...pair);
          const settled = previous && pair.every((capture, n) => capture.pixels.equals(previous[n].pixels));
          previous = pair;
          return settled && colourCount(pair[0]) > MIN_GUIDE_COLOURS && share < MAX_DIFFERING_SHARE;
        },
        'the same guide painted in the panel and in the help window',
        SCREEN_LAG_MS,
      ).catch(() => assert.fail(`${(share * 100).toFixed(1)} % of the pixels differ`));
    });
  });
});
