// The interval drill ("Intervalles") played in the real window: the test reads
// each question from the page as a user would (the marked position, the
// interval written in the header and on the status line), works out the note
// sought and answers it, a whole series with the pointer and one from the
// keyboard with other intervals, below, in a smaller play area.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { audioServerForFile } from './audioServer.js';
import { waitFor, withApp as withAppAlone } from './harness.js';
import { TIMEOUT, clickControl } from './pageHelpers.js';
import {
  WHOLE_GUITAR,
  clickPosition,
  holdSteps,
  insideArea,
  pitchOfDisplayedName,
  positionsFor,
  readGame,
  releaseSteps,
  setPlayArea,
  waitForPage,
  waitForSounds,
  watchPage,
} from './scoreGameDriver.js';
import { at, marked, seriesEndMessage, wrongNoteName } from './drillDriver.js';
import { intervalQuestion } from './intervalDriver.js';
import { enterPosition, tabToFingerboard } from './boardKeys.js';

const audioServer = audioServerForFile();
const withApp = (test) => withAppAlone(test, { env: audioServer.env });

const END_MESSAGE = (total) => seriesEndMessage('Intervalles', total, 10);
const GAME_SOUNDS = Object.freeze({ correct: 'good.mp3', partial: 'octav.mp3', wrong: 'false.mp3' });

const samePlace = (a, b) => a.string === b.string && a.fret === b.fret;

// A first answer of `kind` to `question` other than the marked position itself
// (which, for an octave, is a right note in the wrong octave).
function firstAnswer(question, kind, area) {
  const position = positionsFor(question.sought, kind, area).find((p) => !samePlace(p, question));
  if (!position) throw new Error(`no ${kind} answer to ${question.sought} in the play area`);
  return position;
}

describe('a series with the pointer', () => {
  test('ten intervals above, a wrong and a wrong-octave first answer, any position of the note sought right', TIMEOUT, async () => {
    await withApp(async (driver) => {
      await waitForPage(driver);
      await watchPage(driver);
      await clickControl(driver, 'modeIntervalles');
      // Each next question waits until the turn before has been read, however slow the machine.
      await holdSteps(driver);
      const FIRST_ANSWERS = ['wrong', 'correct', 'correct', 'partial', ...Array(6).fill('correct')];
      const sounds = [];
      for (const [turn, first] of FIRST_ANSWERS.entries()) {
        const question = await intervalQuestion(driver, turn);
        assert.equal(question.interval.direction, 'up', 'above only, at launch');
        let game = await readGame(driver);
        assert.deepEqual(
          [game.cells[turn].text, game.answer, game.answerClass, game.marks, game.staffShown],
          ['?', '?', 'header-cell answer-empty', [`${at(question)} asked`], ['staffHead']],
          `turn ${turn + 1}: the start marked and on the staff, the note sought given away nowhere`,
        );

        if (first !== 'correct') {
          const given = firstAnswer(question, first, WHOLE_GUITAR);
          await clickPosition(driver, given);
          game = await readGame(driver);
          if (first === 'wrong') assert.equal(pitchOfDisplayedName(wrongNoteName(game.status)), given.pitch, game.status);
          else assert.equal(game.status, 'Mauvaise Octave ... insistez !');
          assert.deepEqual(game.cells[turn], { text: '?', className: `score-cell ${first}` });
          assert.deepEqual([pitchOfDisplayedName(game.answer), game.answerClass], [given.pitch, `header-cell answer-${first}`]);
          assert.deepEqual(game.marks, [`${at(given)} ${first}`, `${at(question)} asked`].sort());
          sounds.push(GAME_SOUNDS[first]);
        }

        // Any position of the pitch sought is right: the first or the last in table order.
        const right = positionsFor(question.sought, 'correct', WHOLE_GUITAR);
        await clickPosition(driver, turn % 2 ? right.at(-1) : right[0]);
        game = await readGame(driver);
        assert.equal(game.status, '✓ Correct !', `turn ${turn + 1}: ${question.sought} sought`);
        assert.deepEqual([pitchOfDisplayedName(game.answer), game.answerClass], [question.sought, 'header-cell answer-correct blink']);
        assert.deepEqual([pitchOfDisplayedName(game.cells[turn].text), game.cells[turn].className], [question.sought, `score-cell ${first}`]);
        assert.deepEqual(marked(game, 'active'), right.map(at).sort(), 'every position of the note sought');
        assert.deepEqual(marked(game, 'asked'), [at(question)], 'the start stays marked');
        assert.deepEqual(game.staffShown, ['staffHead', 'staffHeadAnswer']);
        sounds.push(GAME_SOUNDS.correct);
        await releaseSteps(driver, { keepHolding: true });
      }

      const end = await waitFor(async () => (await readGame(driver)).end, 'the end message');
      assert.equal(end, END_MESSAGE(8.5));
      await waitForSounds(driver, sounds.length + 1);
      const game = await readGame(driver);
      assert.deepEqual(game.sounds.map((sound) => sound.file), [...sounds, 'coda.mp3']);
      assert.deepEqual(
        game.cells.map((cell) => cell.className),
        FIRST_ANSWERS.map((first) => `score-cell ${first}`),
      );
      assert.deepEqual(game.errors, []);
    });
  });
});

describe('a series from the keyboard', () => {
  // Strings 1 to 5, frets 0 to 9: every pitch of it has another octave in it.
  const AREA = Object.freeze({ minString: 5, maxString: 1, minFret: 9, maxFret: 0 });
  const IN_PLAY = Object.freeze([3, 5, 12]);

  test('the minor third, the fourth and the octave below, in a smaller area: Tab, arrows and Enter', TIMEOUT, async () => {
    await withApp(async (driver) => {
      await waitForPage(driver);
      await watchPage(driver);
      await clickControl(driver, 'optionsButton');
      for (let size = 1; size <= 12; size++) if (!IN_PLAY.includes(size)) await clickControl(driver, `optionInterval-${size}`);
      await clickControl(driver, 'optionIntervalDirection');
      await driver.findElement({ css: '#optionIntervalDirection option[value="down"]' }).click();
      await clickControl(driver, 'optionsButton');
      await setPlayArea(driver, AREA);
      await clickControl(driver, 'modeIntervalles');
      // Each next question waits until the turn before has been read, however slow the machine.
      await holdSteps(driver);
      await tabToFingerboard(driver);

      const PARTIAL_TURN = 3;
      for (let turn = 0; turn < 10; turn++) {
        const question = await intervalQuestion(driver, turn);
        assert.ok(IN_PLAY.includes(question.interval.semitones) && question.interval.direction === 'down', JSON.stringify(question));
        assert.ok(insideArea(AREA, question), `the start ${at(question)} in the play area`);
        if (turn === PARTIAL_TURN) {
          await enterPosition(driver, firstAnswer(question, 'partial', AREA));
          assert.equal((await readGame(driver)).status, 'Mauvaise Octave ... insistez !');
        }
        const [right] = positionsFor(question.sought, 'correct', AREA);
        assert.ok(right, `${question.sought}, ${JSON.stringify(question.interval)} from ${question.pitch}, lies in the play area`);
        await enterPosition(driver, right);
        const game = await readGame(driver);
        assert.equal(game.status, '✓ Correct !', `turn ${turn + 1}: ${question.sought} sought`);
        assert.equal(game.cells[turn].className, `score-cell ${turn === PARTIAL_TURN ? 'partial' : 'correct'}`);
        await releaseSteps(driver, { keepHolding: true });
      }
      const end = await waitFor(async () => (await readGame(driver)).end, 'the end message');
      assert.equal(end, END_MESSAGE(9.5));
      assert.deepEqual((await readGame(driver)).errors, []);
    });
  });
});
