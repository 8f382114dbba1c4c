// Where the drill and the options sit in the real window: every element the
// page had before them lies where it lay (launchLayout.json, measured then),
// the new group box fits under the settings, the note keys cover the locked
// play area exactly, the options panel stays inside the window, and the
// page never scrolls.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { describe, test } from 'node:test';

import { MAIN_TITLE, clickAt, waitFor, waitForWindows, windowGeometry, withApp } from './harness.js';
import { TIMEOUT, clickControl } from './pageHelpers.js';
import { openQuestion, waitForPage } from './scoreGameDriver.js';
import { askedPosition } from './drillDriver.js';

const LAUNCH_LAYOUT = JSON.parse(readFileSync(new URL('./launchLayout.json', import.meta.url), 'utf8'));
// A tenth of a pixel: the boxes are read rounded so.
const TOLERANCE = 0.11;
// How far the drills' box reaches under the three boxes before it: its 10 px
// margin and its height.
const DRILL_BOX_REACH = 44;

// The box of every element with an id (none inside the fingerboard grid), of
// the group boxes that were there before, and of the bands and columns, as
// [left, top, width, height] rounded to a tenth; and the page's scroll size.
function readLayout(driver) {
  return driver.executeScript(() => {
    const rect = (element) => {
      const box = element.getBoundingClientRect();
      return [box.left, box.top, box.width, box.height].map((value) => Math.round(value * 10) / 10);
    };
    const boxes = {};
    for (const element of document.querySelectorAll('[id]')) {
      if (!element.closest('#fretboard') || element.id === 'fretboard') boxes[`#${element.id}`] = rect(element);
    }
    document.querySelectorAll('.input-group:not(.note-keys):not(.drill-group)').forEach((element, index) => {
      boxes[`.input-group:${index}`] = rect(element);
    });
    const regions = ['.header', '.header-title', '.container-c', '.container', '.container-a', '.container-a1', '.controls', '.container-a3', '.container-a3-portee'];
    for (const selector of regions) boxes[selector] = rect(document.querySelector(selector));
    for (const selector of ['.drill-group', '.play-area-group']) boxes[selector] = rect(document.querySelector(selector));
    return { boxes, scroll: [document.scrollingElement.scrollWidth, document.scrollingElement.scrollHeight] };
  });
}

// Until every change of look has eased in (the pulsing rings never end).
function settle(driver) {
  return driver.wait(
    () =>
      driver.executeScript(() =>
        document.getAnimations().every((animation) => animation.effect.getTiming().iterations === Infinity),
      ),
    5000,
    'the page settled',
  );
}

// The question drawn at random decides where its note lies on the staff.
const STAFF_IMAGES = ['#staffLine', '#staffAlteration', '#staffHead', '#staffOctava'];

function assertSameBoxes(actual, expected, label) {
  const moved = Object.entries(expected).filter(
    ([key, box]) => !actual[key] || box.some((value, index) => Math.abs(value - actual[key][index]) > TOLERANCE),
  );
  assert.deepEqual(moved.map(([key, box]) => `${key} ${box} → ${actual[key]}`), [], `${label}: moved or resized`);
}

const overlaps = ([left, top, width, height], [otherLeft, otherTop, otherWidth, otherHeight]) =>
  left < otherLeft + otherWidth && otherLeft < left + width && top < otherTop + otherHeight && otherTop < top + height;

describe('nothing new chosen', () => {
  test('every element at launch and in the score game lies where it lay before the drills', TIMEOUT, async () => {
    await withApp(async (driver) => {
      await waitForPage(driver);
      await settle(driver);
      const atLaunch = await readLayout(driver);
      // The settings column and its column of boxes, transparent, reach down
      // over the new box (its margin and its 34 px); the rest of them is as it was.
      const { '.container-a1': column, '.controls': controls, ...before } = LAUNCH_LAYOUT.libre;
      assertSameBoxes(atLaunch.boxes, before, 'at launch');
      const grown = [column, controls].map(([left, top, width, height]) => [left, top, width, height + DRILL_BOX_REACH]);
      assert.deepEqual([atLaunch.boxes['.container-a1'], atLaunch.boxes['.controls']], grown);
      assert.deepEqual(atLaunch.scroll, [1200, 700]);

      // The new group box: under the three others, inside the window, over none of them.
      const drill = atLaunch.boxes['.drill-group'];
      assert.deepEqual(drill.slice(0, 3), [30, 660, 390]);
      // Its lower border and the shadow under it show above the window's edge.
      assert.ok(drill[1] + drill[3] + 6 <= 700, `the box ends at ${drill[1] + drill[3]}`);
      for (const index of [0, 1, 2, 3]) {
        assert.equal(overlaps(drill, atLaunch.boxes[`.input-group:${index}`]), false, `over group box ${index}`);
      }
      assert.equal(overlaps(drill, atLaunch.boxes['#footer']), false, 'over the footer');

      // Pressed from the page, so no pointer rests on it to grow it.
      await driver.executeScript(() => document.getElementById('modeScore').click());
      await openQuestion(driver, 0);
      await settle(driver);
      const inGame = await readLayout(driver);
      const { '.container-a1': gameColumn, '.controls': gameControls, ...inGameBefore } = LAUNCH_LAYOUT.score;
      for (const image of STAFF_IMAGES) delete inGameBefore[image];
      assertSameBoxes(inGame.boxes, inGameBefore, 'in the score game');
      assert.deepEqual(inGame.boxes['.container-a1'][3], gameColumn[3] + DRILL_BOX_REACH);
      assert.deepEqual(inGame.boxes['.controls'][3], gameControls[3] + DRILL_BOX_REACH);
      assert.deepEqual(inGame.scroll, [1200, 700]);
    });
  });
});

describe('the drill and the options', () => {
  test('the note keys cover the locked play area; the options panel rises inside the window; nothing scrolls', TIMEOUT, async () => {
    await withApp(async (driver) => {
      await waitForPage(driver);
      await clickControl(driver, 'modeNommer');
      await askedPosition(driver, 0);
      const drill = await readLayout(driver);
      assert.deepEqual(drill.boxes['#noteKeys'], drill.boxes['.play-area-group']);
      assert.deepEqual(drill.scroll, [1200, 700]);
      const keys = await driver.executeScript(() =>
        [...document.querySelectorAll('#noteKeys .note-key')].map((key) => {
          const box = key.getBoundingClientRect();
          return [box.left, box.top, box.right, box.bottom];
        }),
      );
      const pad = drill.boxes['#noteKeys'];
      assert.equal(keys.length, 12);
      for (const [left, top, right, bottom] of keys) {
        assert.ok(left >= pad[0] && top >= pad[1] && right <= pad[0] + pad[2] && bottom <= pad[1] + pad[3], 'a key outside its box');
        assert.ok(right - left >= 50 && bottom - top >= 40, `a key of ${right - left} × ${bottom - top}`);
      }

      await clickControl(driver, 'optionsButton');
      // Once it has risen into its place.
      await settle(driver);
      const open = await readLayout(driver);
      const panel = open.boxes['#optionsPanel'];
      assert.ok(panel[0] >= 0 && panel[1] >= 0 && panel[0] + panel[2] <= 1200, `the panel at ${panel}`);
      assert.ok(panel[1] + panel[3] <= open.boxes['.drill-group'][1], 'above the group box');
      assert.ok(panel[0] + panel[2] > open.boxes['.container-a3'][0], 'over the staff column');
      assert.deepEqual(open.scroll, [1200, 700]);
      const onTop = await driver.executeScript((x, y) => document.elementFromPoint(x, y).closest('#optionsPanel') !== null,
        panel[0] + panel[2] / 2, panel[1] + panel[3] / 2);
      assert.equal(onTop, true, 'nothing covers the panel');
    });
  });

  test("a click anywhere on the drill's button, its name included, starts the drill", TIMEOUT, async () => {
    await withApp(async (driver, { display }) => {
      await waitForPage(driver);
      const [windowId] = await waitForWindows(display, MAIN_TITLE);
      const frame = await windowGeometry(display, windowId);
      const name = await driver.executeScript(() => {
        const box = document.querySelector('#modeNommer .drill-label').getBoundingClientRect();
        return { x: box.left + box.width / 2, y: box.top + box.height / 2, viewHeight: innerHeight };
      });
      // The page fills the window under its menu bar.
      await clickAt(display, frame.x + name.x, frame.y + frame.height - name.viewHeight + name.y);
      await waitFor(
        () => driver.executeScript(() => document.getElementById('modeNommer').classList.contains('active')),
        'the drill chosen',
      );
    });
  });
});
