// The pictures by the screen's scale: a screen of scale 1 paints the copies in media/1x/, at
// the size of the boxes the page gives them, and a screen of scale 2 the full pictures.
import assert from 'node:assert/strict';
import path from 'node:path';
import { describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { MAIN_TITLE, findWindows, waitFor, withApp } from './harness.js';
import { TIMEOUT, clickControl } from './pageHelpers.js';
import { runProgram as run } from './programs.js';
import { waitForPage } from './scoreGameDriver.js';
import { captureRegion, windowViewOrigin } from './screenCapture.js';

const MEDIA = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../src/media');
const SITE = 'toquelin://app/media/';
// Per colour channel, out of 255. The grid's nearly transparent buttons lie over the neck.
const CHANNEL_TOLERANCE = 12;
// The full picture scaled down by the engine differs from the copy in about 8 % of the
// fingerboard's pixels.
const MOST_DIFFERING_SHARE = 0.001;

// Every picture the page names with a copy for scale 1: the file, what the engine took, its
// size as the page sees it (a picture for scale 2 counts half), and the size of its box.
function namedPictures(driver) {
  return driver.executeScript(() =>
    [...document.querySelectorAll('img[srcset]')].map((img) => {
      // The laid-out box, without the growth of a button under the pointer.
      const style = getComputedStyle(img);
      return {
        file: img.getAttribute('src').replace('media/', ''),
        taken: img.currentSrc,
        natural: [img.naturalWidth, img.naturalHeight],
        box: [parseFloat(style.width), parseFloat(style.height)],
      };
    }),
  );
}

// The copy of a neck for scale 1 as RGBA bytes, read through ImageMagick.
async function copyPixels(file) {
  const { stdout } = await run('/usr/bin/convert', [path.join(MEDIA, '1x', file), '-depth', '8', 'rgba:-'], {
    encoding: 'buffer',
    maxBuffer: 16 * 1024 * 1024,
  });
  return stdout;
}

// The share of the copy's opaque pixels that the screen shows otherwise.
function shareDiffering(copy, capture) {
  let opaque = 0;
  let differing = 0;
  for (let pixel = 0; pixel < capture.width * capture.height; pixel++) {
    if (copy[pixel * 4 + 3] < 255) continue;
    opaque += 1;
    for (let channel = 0; channel < 3; channel++) {
      if (Math.abs(copy[pixel * 4 + channel] - capture.pixels[pixel * 3 + channel]) > CHANNEL_TOLERANCE) {
        differing += 1;
        break;
      }
    }
  }
  return differing / opaque;
}

async function fingerboardRegion(driver, display) {
  const [windowId] = await findWindows(display, MAIN_TITLE);
  const { rect, viewHeight } = await driver.executeScript(() => {
    const box = document.querySelector('.container').getBoundingClientRect();
    return { rect: { x: box.x, y: box.y, width: box.width, height: box.height }, viewHeight: innerHeight };
  });
  const origin = await windowViewOrigin(display, windowId, viewHeight);
  return { ...rect, x: origin.x + rect.x, y: origin.y + rect.y };
}

const NECKS = [
  { controls: [], containerClass: 'guitare-tab', file: 'neck-tab.png' },
  { controls: ['viewObjectif'], containerClass: 'guitare-objectif', file: 'neck.png' },
  { controls: ['instBasse'], containerClass: 'basse-objectif', file: 'neck-basse.png' },
  { controls: ['viewTab'], containerClass: 'basse-tab', file: 'neck-basse-tab.png' },
];

describe('pictures by the screen scale', () => {
  test('a screen of scale 1 paints each copy at the size of its box, the necks pixel for pixel', TIMEOUT, async () => {
    await withApp(async (driver, app) => {
      await waitForPage(driver);
      const checkCopies = async () => {
        for (const picture of await namedPictures(driver)) {
          assert.equal(picture.taken, `${SITE}1x/${picture.file}`, picture.file);
          for (const axis of [0, 1]) {
            assert.ok(Math.abs(picture.natural[axis] - picture.box[axis]) < 1, `${picture.file}: ${picture.natural} in ${picture.box}`);
          }
        }
      };
      await checkCopies();
      // A switch changes its picture (the microphone's, which needs a sound server, works
      // the same way).
      await clickControl(driver, 'modeSound');
      await waitFor(
        () => driver.executeScript(() => document.getElementById('soundIcon').currentSrc.endsWith('son-on.png')),
        'the tones switch on',
      );
      await checkCopies();
      await clickControl(driver, 'modeSound');
      for (const neck of NECKS) {
        for (const id of neck.controls) await clickControl(driver, id);
        const copy = await copyPixels(neck.file);
        const region = await fingerboardRegion(driver, app.display);
        // The screen follows the page after a fade of the background and, on a busy
        // machine, with some delay.
        let share = 1;
        await waitFor(
          async () => {
            share = shareDiffering(copy, await captureRegion(app.display, region));
            return share <= MOST_DIFFERING_SHARE;
          },
          `the ${neck.containerClass} neck on the screen`,
        ).catch(() => {});
        assert.ok(share <= MOST_DIFFERING_SHARE, `${neck.file}: ${(share * 100).toFixed(2)} % of the pixels differ`);
      }
    });
  });

  test('a screen of scale 2 paints the full pictures', TIMEOUT, async () => {
    await withApp(
      async (driver) => {
        await waitForPage(driver);
        const pictures = await namedPictures(driver);
        assert.ok(pictures.length > 0);
        for (const picture of pictures) assert.equal(picture.taken, `${SITE}${picture.file}`, picture.file);
      },
      { env: { GDK_SCALE: '2' } },
    );
  });
});
