// The whole page by keyboard in the real window: the Tab order and its
// visible focus, the fingerboard as one Tab stop moved over by the arrows,
// Enter naming or answering there, Space and Enter on the controls and the
// reset images, and the drill's typed names that Enter or Space end.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { Key } from 'selenium-webdriver';

import { audioServerForFile } from './audioServer.js';
import { waitFor, withApp as withAppAlone } from './harness.js';
import { TIMEOUT, readHeader, readPlayArea } from './pageHelpers.js';
import { WHOLE_GUITAR, openQuestion, positionFor, readGame, setPlayArea, waitForPage, watchPage } from './scoreGameDriver.js';
import { askedPosition } from './drillDriver.js';
import { arrowsBetween, press } from './boardKeys.js';

const audioServer = audioServerForFile();
const withApp = (test) => withAppAlone(test, { env: audioServer.env });

async function pressShiftTab(driver, times) {
  for (let time = 0; time < times; time++) {
    await driver.actions().keyDown(Key.SHIFT).sendKeys(Key.TAB).keyUp(Key.SHIFT).perform();
  }
}

// The focused element: its id (or "string/fret" on the fingerboard, the tag
// otherwise), and whether the focus ring shows.
function readFocus(driver) {
  return driver.executeScript(() => {
    const element = document.activeElement;
    const style = getComputedStyle(element);
    const name = element.dataset.string
      ? `${element.dataset.string}/${element.dataset.fret}`
      : element.id || element.tagName.toLowerCase();
    return {
      name,
      ring: element.matches(':focus-visible') && style.outlineStyle === 'solid' && style.outlineWidth === '3px',
      opacity: Number(style.opacity),
    };
  });
}

const TAB_ORDER = [
  'modeLibre', 'modeScore', 'modeSound', 'modeMicro', 'helpButton',
  'neckButton', '1/0',
  'stringResetImage', 'minString', 'maxString', 'fretResetImage', 'minFret', 'maxFret', 'presetSelect',
  'noteLatin', 'noteBoth', 'noteAnglo', 'includeSharp', 'includeFlat',
  'instGuitare', 'instBasse', 'viewTab', 'viewObjectif',
  'modeIntervalles', 'modeEcoute', 'modeNommer', 'optionsButton', 'bilanButton', 'a',
];

describe('Tab', () => {
  test('reaches every control in the order of the page, the fingerboard once, each with its ring', TIMEOUT, async () => {
    await withApp(async (driver) => {
      await waitForPage(driver);
      const reached = [];
      for (let step = 0; step < TAB_ORDER.length; step++) {
        await press(driver, Key.TAB);
        // The image buttons ease every change of their look in.
        const focus = await waitFor(async () => {
          const now = await readFocus(driver);
          return now.ring ? now : null;
        }, `the focus ring at step ${step + 1}`, 2000);
        reached.push(focus.name);
        if (focus.name === '1/0') assert.equal(focus.opacity, 1, 'the focused position shows');
        // A dimmed button shows its ring nearly whole.
        if (focus.name === 'modeScore') assert.ok(focus.opacity >= 0.9, `modeScore at ${focus.opacity}`);
      }
      assert.deepEqual(reached, TAB_ORDER);
      await press(driver, Key.TAB);
      assert.equal((await readFocus(driver)).name, 'modeLibre', 'round again');
    });
  });
});

describe('the fingerboard', () => {
  test('arrows move over it, Enter names the position in free exploration and answers in the score game', TIMEOUT, async () => {
    await withApp(async (driver) => {
      await waitForPage(driver);
      await watchPage(driver);
      await press(driver, ...Array(TAB_ORDER.indexOf('1/0') + 1).fill(Key.TAB));
      assert.equal((await readFocus(driver)).name, '1/0');
      await press(driver, ...arrowsBetween({ string: 1, fret: 0 }, { string: 6, fret: 5 }), Key.ARROW_DOWN);
      assert.equal((await readFocus(driver)).name, '6/5', 'the edge holds it');
      await press(driver, Key.ENTER);
      assert.equal((await readHeader(driver)).single.text, 'A(2)');

      // Score, pressed by Space from the Tab order, then answered from the fingerboard.
      await pressShiftTab(driver, TAB_ORDER.indexOf('1/0') - TAB_ORDER.indexOf('modeScore'));
      assert.equal((await readFocus(driver)).name, 'modeScore');
      await press(driver, Key.SPACE);
      const question = await openQuestion(driver, 0);
      await press(driver, ...Array(TAB_ORDER.indexOf('1/0') - TAB_ORDER.indexOf('modeScore')).fill(Key.TAB));
      assert.equal((await readFocus(driver)).name, '6/5', 'the fingerboard is entered on the last chosen position');
      const target = positionFor(question, 'correct', WHOLE_GUITAR);
      await press(driver, ...arrowsBetween({ string: 6, fret: 5 }, target), Key.ENTER);
      const game = await readGame(driver);
      assert.equal(game.status, '✓ Correct !');
      assert.equal(game.cells[0].className, 'score-cell correct');
    });
  });
});

describe('the controls', () => {
  test('Enter and Space press a reset image; a locked one is out of the Tab order', TIMEOUT, async () => {
    await withApp(async (driver) => {
      await waitForPage(driver);
      await watchPage(driver);
      await setPlayArea(driver, { minString: 4, maxString: 2, minFret: 9, maxFret: 3 });
      await press(driver, ...Array(TAB_ORDER.indexOf('stringResetImage') + 1).fill(Key.TAB));
      assert.equal((await readFocus(driver)).name, 'stringResetImage');
      await press(driver, Key.ENTER);
      await press(driver, Key.TAB, Key.TAB, Key.TAB);
      assert.equal((await readFocus(driver)).name, 'fretResetImage');
      await press(driver, Key.SPACE);
      assert.deepEqual(await readPlayArea(driver), WHOLE_GUITAR);

      await driver.findElement({ id: 'modeScore' }).click();
      const reached = [];
      for (let step = 0; step < 6; step++) {
        await press(driver, Key.TAB);
        reached.push((await readFocus(driver)).name);
      }
      assert.ok(!reached.includes('stringResetImage') && !reached.includes('fretResetImage'), reached.join(', '));
    });
  });
});

describe('the drill by keyboard', () => {
  test('Space on a button and Enter on the fingerboard end a typed name and press nothing else; Enter presses a note key', TIMEOUT, async () => {
    await withApp(async (driver) => {
      await waitForPage(driver);
      await watchPage(driver);
      // One position, C3, asked every turn.
      await setPlayArea(driver, { minString: 5, maxString: 5, minFret: 3, maxFret: 3 });
      await press(driver, ...Array(TAB_ORDER.indexOf('modeNommer') + 1).fill(Key.TAB));
      assert.equal((await readFocus(driver)).name, 'modeNommer');
      await press(driver, Key.ENTER);
      await askedPosition(driver, 0);

      // The focused button would start the series again if Space pressed it.
      await press(driver, 'D', Key.SPACE);
      let game = await readGame(driver);
      assert.deepEqual([game.answer, game.cells[0].className], ['D', 'score-cell wrong']);

      // Round the Tab order to the fingerboard: Enter there ends the name.
      await press(driver, ...Array(9).fill(Key.TAB));
      assert.equal((await readFocus(driver)).name, '1/0');
      await press(driver, 'c', Key.ENTER);
      game = await readGame(driver);
      assert.deepEqual([game.status, game.question], ['✓ Correct !', 'C(3)']);

      // The note keys follow the fingerboard in the Tab order.
      await askedPosition(driver, 1);
      await press(driver, Key.TAB);
      assert.equal(await driver.executeScript(() => document.activeElement.textContent), 'C');
      await press(driver, Key.ENTER);
      game = await readGame(driver);
      assert.deepEqual([game.status, game.cells[1].className], ['✓ Correct !', 'score-cell correct']);
      assert.deepEqual(game.errors, []);
    });
  });
});
