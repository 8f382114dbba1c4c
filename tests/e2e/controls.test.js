// The mode and settings controls in the real window: which parts of the
// right-hand panel show, what the score game locks and what it leaves usable,
// and how free exploration unlocks everything after a game.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { audioServerForFile } from './audioServer.js';
import { waitFor, withApp } from './harness.js';
import {
  TIMEOUT,
  clickControl,
  clickPosition,
  dragPlayArea,
  dragThumb,
  readHeader,
  readPlayArea,
  readPresetList,
  readSwitches,
  selectPreset,
  waitForQuestion,
} from './pageHelpers.js';
import { openQuestion } from './scoreGameDriver.js';

const microphone = audioServerForFile();

// Each part's own display; the status line is shown inside a hidden panel in
// free exploration with the microphone off.
function readPanels(driver) {
  return driver.executeScript(() =>
    ['containerA2', 'gameStatus', 'scoreTable', 'microSettings']
      .map((id) => `${id}:${document.getElementById(id).style.display}`)
      .join(' '),
  );
}

const PANELS = {
  libreMicroOff: 'containerA2:none gameStatus:flex scoreTable:none microSettings:none',
  libreMicroOn: 'containerA2:flex gameStatus:none scoreTable:none microSettings:block',
  score: 'containerA2:flex gameStatus:flex scoreTable:block microSettings:none',
};

// A click by the pointer at the middle of an element, whatever lies on top.
async function pointerClick(driver, id) {
  const { x, y } = await driver.executeScript((elementId) => {
    const rect = document.getElementById(elementId).getBoundingClientRect();
    return { x: Math.round(rect.left + rect.width / 2), y: Math.round(rect.top + rect.height / 2) };
  }, id);
  await driver.actions({ async: true }).move({ x, y, origin: 'viewport' }).click().perform();
}

// Everything the locked controls could change.
function readSettings(driver) {
  return driver.executeScript(() => {
    const byId = (id) => document.getElementById(id);
    return {
      area: ['minString', 'maxString', 'minFret', 'maxFret'].map((id) => byId(id).value),
      preset: byId('presetSelect').value,
      container: document.querySelector('.container').className,
      chosen: ['instGuitare', 'instBasse', 'viewTab', 'viewObjectif', 'includeSharp', 'includeFlat'].map(
        (id) => `${id}:${byId(id).classList.contains('active')}`,
      ),
    };
  });
}

// The look of every lockable control: disabled, inline opacity and cursor, pointer input.
function readLocks(driver) {
  return driver.executeScript(() =>
    Object.fromEntries(
      [
        'minString', 'maxString', 'minFret', 'maxFret', 'presetSelect', 'stringResetImage', 'fretResetImage',
        'instGuitare', 'instBasse', 'viewTab', 'viewObjectif', 'includeSharp', 'includeFlat',
      ].map((id) => {
        const element = document.getElementById(id);
        const disabled = element.disabled === undefined ? '-' : String(element.disabled);
        return [id, `${disabled} ${element.style.opacity || '·'} ${element.style.cursor || '·'} ${getComputedStyle(element).pointerEvents}`];
      }),
    ),
  );
}

describe('right-hand panel', () => {
  test('follows the mode and the microphone', TIMEOUT, async () => {
    await withApp(
      async (driver) => {
        const steps = [
          [null, PANELS.libreMicroOff],
          ['modeMicro', PANELS.libreMicroOn],
          ['modeScore', PANELS.score],
          ['modeMicro', PANELS.score],
          ['modeMicro', PANELS.score],
          ['modeLibre', PANELS.libreMicroOn],
          ['modeMicro', PANELS.libreMicroOff],
          ['modeScore', PANELS.score],
          ['modeLibre', PANELS.libreMicroOff],
        ];
        for (const [control, panels] of steps) {
          if (control) await clickControl(driver, control);
          assert.equal(await readPanels(driver), panels, `after ${control ?? 'start-up'}`);
        }
      },
      { env: microphone.env },
    );
  });
});

describe('score mode', () => {
  test('locks the settings; notation, tones, microphone and help stay usable', TIMEOUT, async () => {
    await withApp(
      async (driver) => {
        // Not the whole neck, so that a reset or a preset would show.
        await dragPlayArea(driver, { strings: [2, 5], frets: [3, 12] });
        await clickControl(driver, 'modeScore');
        await waitForQuestion(driver);
        const before = await readSettings(driver);
        const locks = await readLocks(driver);
        for (const [id, look] of Object.entries(locks)) {
          const expected = id.endsWith('ResetImage') ? '- 0.5 not-allowed none' : 'true 0.5 not-allowed none';
          assert.equal(look, expected, id);
        }

        for (const id of [
          'stringResetImage', 'fretResetImage', 'presetSelect', 'instBasse', 'viewObjectif', 'includeSharp', 'includeFlat',
        ]) {
          await pointerClick(driver, id);
        }
        await selectPreset(driver, 'Notes naturelles en I').catch(() => {});
        await dragThumb(driver, 'minFret', 12, 8);
        await dragThumb(driver, 'maxString', 2, 4);
        assert.deepEqual(await readSettings(driver), before);

        // Still usable: notation renames the question, tones add its speaker
        // icon, the microphone switch turns on, the help opens.
        const question = (await readHeader(driver)).question;
        await clickControl(driver, 'noteLatin');
        const renamed = (await readHeader(driver)).question;
        assert.notEqual(renamed.html, question.html);
        assert.match(renamed.text, /^(do|ré|mi|fa|sol|la|si)/);
        await clickControl(driver, 'modeSound');
        assert.match((await readHeader(driver)).question.html, /<span class="speaker-icon"><\/span>$/);
        await clickControl(driver, 'modeMicro');
        assert.equal(
          await driver.executeScript(() => document.getElementById('microIcon').getAttribute('src')),
          'media/micro-on.png',
        );
        await clickControl(driver, 'helpButton');
        await waitFor(
          () => driver.executeScript(() => getComputedStyle(document.getElementById('helpModal')).display !== 'none'),
          'the help panel',
        );
      },
      { env: microphone.env },
    );
  });

  test('after a whole game, free exploration unlocks everything', TIMEOUT, async () => {
    await withApp(async (driver) => {
      // One position in play: every question is E2, answered on the first click.
      await dragPlayArea(driver, { strings: [6, 6], frets: [0, 0] });
      await clickControl(driver, 'includeFlat');
      await clickControl(driver, 'modeScore');
      for (let turn = 0; turn < 10; turn++) {
        await openQuestion(driver, turn);
        await clickPosition(driver, 6, 0);
        await waitFor(
          () => driver.executeScript((n) => document.getElementById(`cell-${n}`).className === 'score-cell correct', turn),
          `turn ${turn + 1} recorded`,
        );
      }
      await waitFor(
        () => driver.executeScript(() => getComputedStyle(document.getElementById('endGameMessage')).display !== 'none'),
        'the end message',
      );

      await clickControl(driver, 'modeLibre');
      // Back to the style sheet's looks: the range inputs take the pointer
      // only on their thumbs.
      const unlocked = await readLocks(driver);
      assert.deepEqual(unlocked, {
        minString: 'false · · none',
        maxString: 'false · · none',
        minFret: 'false · · none',
        maxFret: 'false · · none',
        presetSelect: 'false · · auto',
        stringResetImage: '- 1 pointer auto',
        fretResetImage: '- 1 pointer auto',
        instGuitare: 'false 1 · auto',
        instBasse: 'false 0.3 · auto',
        viewTab: 'false 1 · auto',
        viewObjectif: 'false 0.3 · auto',
        includeSharp: 'false 1 pointer auto',
        includeFlat: 'false 1 pointer auto',
      });
      assert.deepEqual(await readSwitches(driver), { includeSharp: 'true/true', includeFlat: 'false/false' });
      // And they work again.
      await clickControl(driver, 'includeFlat');
      assert.deepEqual(await readSwitches(driver), { includeSharp: 'true/true', includeFlat: 'true/true' });
      await clickControl(driver, 'fretResetImage');
      assert.deepEqual(await readPlayArea(driver), { minString: 6, maxString: 6, minFret: 18, maxFret: 0 });
      await clickControl(driver, 'instBasse');
      assert.equal((await readPresetList(driver)).values.length, 12);
    });
  });
});
