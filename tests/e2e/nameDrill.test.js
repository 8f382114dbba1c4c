// The drill "name the note" played in the real window: a whole series typed
// on the keyboard (letters, then syllables), one answered on the note keys
// with the pointer, and Escape ending a series early.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { Key } from 'selenium-webdriver';

import { audioServerForFile } from './audioServer.js';
import { sleep, waitFor, withApp as withAppAlone } from './harness.js';
import { TIMEOUT, clickControl } from './pageHelpers.js';
import { readGame, waitForPage, waitForSounds, watchPage } from './scoreGameDriver.js';
import { END_MESSAGE, askedPosition, pitchClassOf, readDrill, typedName } from './drillDriver.js';

const audioServer = audioServerForFile();
const withApp = (test) => withAppAlone(test, { env: audioServer.env });

const type = (driver, text) => driver.actions().sendKeys(text).perform();

async function startDrill(driver) {
  await waitForPage(driver);
  await watchPage(driver);
  await clickControl(driver, 'modeNommer');
  return askedPosition(driver, 0);
}

// A natural note other than the one asked, so its name needs no spelling.
const wrongLetter = (pitchClass) => ['C', 'D', 'E', 'F', 'G', 'A', 'B'].find((letter) => typedName(pitchClass) !== letter && !typedName(pitchClass).startsWith(letter));

describe('a series typed on the keyboard', () => {
  test('letters then syllables, every way of ending a name, enharmonics and two wrong first answers', TIMEOUT, async () => {
    await withApp(async (driver) => {
      let asked = await startDrill(driver);
      let game = await readGame(driver);
      assert.deepEqual([game.question, game.cells[0].text, game.staffShown], ['?', '?', []], 'nothing gives the name away');
      assert.equal(game.status, 'Nommez la note marquée');

      // How each turn names its note; 'wrong' first types a wrong letter.
      const TURNS = [
        { first: 'wrong' },
        { end: 'accidental', flat: true },
        { end: 'Enter' },
        { end: 'pause' },
        { end: 'Space', first: 'wrong' },
        { latin: true, end: 'Enter' },
        { latin: true, accents: false, end: 'Enter', flat: true },
        { latin: true, end: 'pause' },
        { latin: true, end: 'Space' },
        { latin: true, end: 'Enter' },
      ];
      for (const [turn, how] of TURNS.entries()) {
        if (turn > 0) asked = await askedPosition(driver, turn);
        if (turn === 5) await clickControl(driver, 'noteLatin');
        const pitchClass = pitchClassOf(asked.pitch);
        if (how.first === 'wrong') {
          await type(driver, wrongLetter(pitchClass));
          await type(driver, Key.ENTER);
          game = await readGame(driver);
          assert.match(game.status, /^Ce n'est pas \S+ \.\.\. insistez !$/);
          assert.deepEqual([game.cells[turn].text, game.cells[turn].className], ['?', 'score-cell wrong']);
          assert.equal(game.question, '?');
        }
        const name = typedName(pitchClass, how);
        await type(driver, name);
        // An accidental ends the name at once; a bare name shows as typed until it ends.
        if (!/[#b]$/.test(name)) {
          const typing = await readDrill(driver);
          assert.deepEqual([typing.answer, typing.answerClass], [name, 'header-cell answer-typing'], `turn ${turn + 1}`);
          if (how.end === 'Enter') await type(driver, Key.ENTER);
          else if (how.end === 'Space') await type(driver, Key.SPACE);
        }
        game = await waitFor(async () => {
          const now = await readGame(driver);
          return now.status === '✓ Correct !' ? now : null;
        }, `the right answer of turn ${turn + 1}`);
        assert.equal(game.answerClass, 'header-cell answer-correct blink');
        assert.notEqual(game.question, '?', 'the name shows once found');
        assert.notEqual(game.cells[turn].text, '?');
        assert.deepEqual(game.staffShown, ['staffHead'], 'the note on the staff');
      }
      const end = await waitFor(async () => (await readGame(driver)).end, 'the end message');
      assert.equal(end, END_MESSAGE(8, 10));
      await waitForSounds(driver, 13);
      game = await readGame(driver);
      assert.deepEqual(
        game.sounds.map((sound) => sound.file),
        ['false.mp3', 'good.mp3', ...Array(3).fill('good.mp3'), 'false.mp3', ...Array(6).fill('good.mp3'), 'coda.mp3'],
      );
      assert.deepEqual(game.cells.map((cell) => cell.className.replace('score-cell ', '')), [
        'wrong', 'correct', 'correct', 'correct', 'wrong', 'correct', 'correct', 'correct', 'correct', 'correct',
      ]);
      assert.deepEqual(game.errors, []);
    });
  });
});

describe('a series on the note keys', () => {
  test('pressed with the pointer, named in both notations, a wrong first answer on a black key', TIMEOUT, async () => {
    await withApp(async (driver) => {
      await waitForPage(driver);
      await clickControl(driver, 'noteBoth');
      let asked = await startDrill(driver);
      const drill = await readDrill(driver);
      assert.equal(drill.keysShown, true);
      assert.deepEqual([drill.keys[0], drill.keys[1], drill.keys[11]], ['Cdo', 'C♯/D♭do♯/ré♭', 'Bsi']);
      for (let turn = 0; turn < 10; turn++) {
        if (turn > 0) asked = await askedPosition(driver, turn);
        const pitchClass = pitchClassOf(asked.pitch);
        if (turn === 3) {
          const wrongKey = pitchClass === 1 ? 3 : 1;
          await driver.findElement({ css: `#noteKeys .note-key:nth-child(${wrongKey + 1})` }).click();
          const game = await readGame(driver);
          assert.equal(game.answerClass, 'header-cell answer-wrong');
          // C♯/D♭ asked is answered by D♯/E♭; any other note by C♯/D♭.
          const blackKeys = /^(C♯ - do♯|D♭ - ré♭|D♯ - ré♯|E♭ - mi♭)$/;
          assert.match(game.answer, blackKeys, 'a black key is named in the question\'s spelling');
        }
        await driver.findElement({ css: `#noteKeys .note-key:nth-child(${pitchClass + 1})` }).click();
        const game = await readGame(driver);
        assert.equal(game.status, '✓ Correct !', `turn ${turn + 1}`);
      }
      const end = await waitFor(async () => (await readGame(driver)).end, 'the end message');
      assert.equal(end, END_MESSAGE(9, 10));
      await clickControl(driver, 'modeLibre');
      const back = await readDrill(driver);
      assert.equal(back.keysShown, false);
      assert.deepEqual(back.asked, []);
    });
  });
});

describe('the end of a series', () => {
  test('Escape closes the guide first, then ends the series with the turns played', TIMEOUT, async () => {
    await withApp(async (driver) => {
      let asked = await startDrill(driver);
      for (let turn = 0; turn < 2; turn++) {
        if (turn > 0) asked = await askedPosition(driver, turn);
        await driver.findElement({ css: `#noteKeys .note-key:nth-child(${pitchClassOf(asked.pitch) + 1})` }).click();
      }
      await askedPosition(driver, 2);
      await clickControl(driver, 'helpButton');
      await type(driver, Key.ESCAPE);
      await waitFor(
        () => driver.executeScript(() => getComputedStyle(document.getElementById('helpModal')).display === 'none'),
        'the guide closed',
      );
      let game = await readGame(driver);
      assert.deepEqual([game.end, game.question], [null, '?'], 'the series goes on');
      await type(driver, Key.ESCAPE);
      game = await readGame(driver);
      assert.equal(game.end, END_MESSAGE(2, 2));
      assert.notEqual(game.question, '?', 'the open question shows its name');
      assert.equal(game.waitingSteps, 0);
      await sleep(2500);
      assert.deepEqual((await readGame(driver)).end, END_MESSAGE(2, 2), 'no question comes after it');
    });
  });
});
