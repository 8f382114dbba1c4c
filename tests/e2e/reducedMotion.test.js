// With the desktop's animations off (GTK's gtk-enable-animations false, in the settings
// file of the test home), WebKitGTK reports prefers-reduced-motion: the open question
// neither pulses nor blinks, the countdown steps rather than slides, nothing eases; the
// drill keeps its timings. One launch.
import assert from 'node:assert/strict';
import { mkdir, mkdtemp, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { waitFor, waitForTitle, withApp } from './harness.js';
import { TIMEOUT, clickControl, waitForQuestion } from './pageHelpers.js';

let config;

before(async () => {
  config = await mkdtemp(path.join(os.tmpdir(), 'toquelin-motion-'));
  await mkdir(path.join(config, 'gtk-3.0'));
  await writeFile(path.join(config, 'gtk-3.0', 'settings.ini'), '[Settings]\ngtk-enable-animations=false\n');
});

after(() => rm(config, { recursive: true, force: true }));

// The running animations and transitions of the elements `selector` finds, and their look.
function motionOf(driver, selector) {
  return driver.executeScript((wanted) => {
    return [...document.querySelectorAll(wanted)].map((element) => {
      const style = getComputedStyle(element);
      return {
        animation: style.animationName,
        transition: style.transitionDuration,
        timing: style.animationTimingFunction,
        shadow: style.boxShadow,
      };
    });
  }, selector);
}

describe('the desktop without animations', () => {
  test('stills the pulse, the blink and every easing, steps the countdown, and keeps the timings', TIMEOUT, async () => {
    await withApp(
      async (driver) => {
        await waitForTitle(driver);
        assert.equal(await driver.executeScript(() => matchMedia('(prefers-reduced-motion: reduce)').matches), true);
        await driver.executeScript(() => {
          document.getElementById('optionCountdown').value = '5';
          document.getElementById('optionCountdown').dispatchEvent(new Event('change'));
        });
        await clickControl(driver, 'modeScore');
        await waitForQuestion(driver);
        const [question] = await motionOf(driver, '#headerQuestion');
        const [cell] = await motionOf(driver, '#cell-0');
        for (const still of [question, cell]) {
          assert.equal(still.animation, 'none');
          assert.match(still.shadow, /0px 0px 0px 4px/);
        }
        const [fill] = await motionOf(driver, '.countdown-fill');
        assert.equal(fill.timing, 'steps(5)');
        const buttons = await motionOf(driver, '.icon-button, .fret-button, .header-cell');
        assert.ok(buttons.every((each) => each.transition === '0s'), JSON.stringify(buttons.find((each) => each.transition !== '0s')));
        // The countdown still ends the question after its 5 s, as with animations on.
        const asked = Date.now();
        await waitFor(
          () => driver.executeScript(() => document.getElementById('gameStatus').textContent === 'Temps écoulé !'),
          'the countdown to run out',
          15000,
        );
        assert.ok(Date.now() - asked >= 4500);
      },
      { env: { XDG_CONFIG_HOME: config } },
    );
  });
});
