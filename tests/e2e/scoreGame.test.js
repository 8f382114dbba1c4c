// The score game played in the real window: answers judged, recorded and
// sounded, whole games to their total, the waits between questions, the mode
// buttons cutting in, and the game stalled by an empty play area.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { until } from 'selenium-webdriver';

import { audioServerForFile } from './audioServer.js';
import { sleep, waitFor, withApp as withAppAlone } from './harness.js';
import { TIMEOUT, clickControl } from './pageHelpers.js';
import {
  END_MESSAGE,
  PAST_NEXT_QUESTION_MS,
  clickPosition,
  holdSteps,
  openQuestion,
  pitchOfDisplayedName,
  positionFor,
  readGame,
  readSoundPlayers,
  releaseSteps,
  setPlayArea,
  waitForPage,
  waitForSounds,
  watchPage,
} from './scoreGameDriver.js';

const NO_CANDIDATE = 'Aucune note ne correspond à ces critères';

const audioServer = audioServerForFile();

// Every window of this file plays its game sounds through the private server.
const withApp = (test) => withAppAlone(test, { env: audioServer.env });

async function startGame(driver) {
  await waitForPage(driver);
  await watchPage(driver);
  await clickControl(driver, 'modeScore');
  return openQuestion(driver, 0);
}

// Clicks a button from inside the page and gives the milliseconds until the
// score cell of turn 1 pulses with a question.
function msUntilFirstQuestion(driver, buttonId) {
  return driver.executeAsyncScript((id, done) => {
    const cell = document.getElementById('cell-0');
    const pressed = performance.now();
    new MutationObserver((_, observer) => {
      if (cell.classList.contains('pulse-target')) {
        observer.disconnect();
        done(performance.now() - pressed);
      }
    }).observe(cell, { attributes: true });
    document.getElementById(id).click();
  }, buttonId);
}

// Gives each turn in order its first answer, then the right one if needed.
async function answerTurns(driver, firstAnswers, betweenTurns) {
  for (const [turn, first] of firstAnswers.entries()) {
    const question = await openQuestion(driver, turn);
    await clickPosition(driver, positionFor(question, first));
    if (first !== 'correct') await clickPosition(driver, positionFor(question, 'correct'));
    if (betweenTurns) await betweenTurns(question, turn);
  }
}

async function playWholeGame(driver, firstAnswers, betweenTurns) {
  await answerTurns(driver, firstAnswers, betweenTurns);
  return waitFor(async () => (await readGame(driver)).end, 'the end message');
}

describe('one turn', () => {
  test('a wrong, then a partial, then a correct answer', TIMEOUT, async () => {
    await withApp(async (driver) => {
      const question = await startGame(driver);
      const questionName = (await readGame(driver)).cells[0].text;
      const wrong = positionFor(question, 'wrong');
      const partial = positionFor(question, 'partial');
      const correct = positionFor(question, 'correct');

      await clickPosition(driver, wrong);
      let game = await readGame(driver);
      // The wrong answer is a natural note: its name is its letter and octave.
      const wrongName = `${wrong.pitch.slice(0, -1)}(${wrong.pitch.slice(-1)})`;
      assert.equal(game.status, `Ce n'est pas ${wrongName} ... insistez !`);
      assert.match(game.statusHtml, /^<span style="color: #bb5048; font-size: 20px;">Ce n'est pas <b>/);
      assert.deepEqual(game.cells[0], { text: questionName, className: 'score-cell wrong' });
      assert.equal(game.answerClass, 'header-cell answer-wrong');
      assert.equal(game.answer, wrongName);
      assert.deepEqual(game.marks, [`${wrong.string}/${wrong.fret} wrong`]);

      await clickPosition(driver, partial);
      game = await readGame(driver);
      assert.equal(
        game.statusHtml,
        '<span style="color: #38932b;font-size: 20px;">Mauvaise Octave ... insistez !</span>',
      );
      assert.deepEqual(game.cells[0], { text: questionName, className: 'score-cell wrong' });
      assert.equal(game.answerClass, 'header-cell answer-partial');
      assert.deepEqual(game.marks, [`${partial.string}/${partial.fret} partial`]);
      assert.equal(game.waitingSteps, 0, 'no next question before the right answer');
      assert.equal(game.cells[1].className, 'score-cell');

      await clickPosition(driver, correct);
      game = await readGame(driver);
      assert.equal(game.statusHtml, '✓ Correct !');
      assert.deepEqual(game.cells[0], { text: questionName, className: 'score-cell wrong' });
      assert.equal(game.answerClass, 'header-cell answer-correct blink');
      assert.equal(game.answer, game.question);
      assert.ok(game.marks.includes(`${correct.string}/${correct.fret} active`), game.marks.join(', '));
      assert.equal(game.waitingSteps, 1);

      await waitForSounds(driver, 3);
      await sleep(300);
      game = await readGame(driver);
      assert.deepEqual(
        game.sounds,
        ['false.mp3', 'octav.mp3', 'good.mp3'].map((file) => ({ file, volume: 0.2, outcome: 'playing' })),
      );

      const next = await openQuestion(driver, 1);
      assert.notEqual(next, question);
      game = await readGame(driver);
      assert.deepEqual(game.cells[0], { text: questionName, className: 'score-cell wrong' });
      assert.equal(game.answerClass, 'header-cell answer-empty');
      assert.deepEqual(game.marks, []);
      assert.deepEqual(game.errors, []);
    });
  });
});

describe('game sounds', () => {
  test('every sound a new source of its file decoded once; two at once play together', TIMEOUT, async () => {
    await withApp(async (driver) => {
      const question = await startGame(driver);
      const wrong = positionFor(question, 'wrong');
      const heardToTheEnd = (count) =>
        waitFor(async () => {
          const plays = await readSoundPlayers(driver);
          return plays.length === count && plays.every((play) => play.ended);
        }, `${count} game sounds played to their end`);

      for (let answer = 1; answer <= 3; answer++) {
        await clickPosition(driver, wrong);
        await heardToTheEnd(answer);
      }
      // Two wrong answers at once: the second does not wait for the first.
      await driver.executeScript((position) => {
        const button = document.querySelector(
          `#fretboard .fret-button[data-string="${position.string}"][data-fret="${position.fret}"]`,
        );
        button.click();
        button.click();
      }, wrong);
      await heardToTheEnd(5);
      assert.deepEqual(await readSoundPlayers(driver), Array(5).fill({ file: 'false.mp3', buffer: 0, ended: true }));
      const game = await readGame(driver);
      assert.ok(game.sounds.every((sound) => sound.outcome === 'playing' && sound.volume === 0.2));
      assert.deepEqual(game.errors, []);
    });
  });
});

describe('whole games', () => {
  test('ten partial first answers score 5; clicks while waiting or after the end do nothing', TIMEOUT, async () => {
    await withApp(async (driver) => {
      await startGame(driver);
      // During each wait a click on a wrong note must change nothing. The wait
      // is held open until the click has been judged, so a slow machine cannot
      // let the next question in first.
      await holdSteps(driver);
      const end = await playWholeGame(driver, Array(10).fill('partial'), async (question, turn) => {
          if (turn === 9) return releaseSteps(driver, { keepHolding: false });
          await waitForSounds(driver, 2 * (turn + 1));
          const before = await readGame(driver);
          assert.equal(before.waitingSteps, 1);
          await clickPosition(driver, positionFor(question, 'wrong'));
          const after = await readGame(driver);
          assert.deepEqual(after, before, `a click while waiting after turn ${turn + 1}`);
          await releaseSteps(driver, { keepHolding: true });
      });
      assert.equal(end, END_MESSAGE(5));

      await waitForSounds(driver, 21);
      const over = await readGame(driver);
      assert.deepEqual(over.cells.map((cell) => cell.className), Array(10).fill('score-cell partial'));
      assert.equal(over.sounds.at(-1).file, 'coda.mp3');
      assert.equal(over.sounds.filter((sound) => sound.file === 'coda.mp3').length, 1);
      assert.equal(over.waitingSteps, 0);

      const question = over.question;
      await clickPosition(driver, positionFor(pitchOfDisplayedName(question), 'wrong'));
      await clickPosition(driver, positionFor(pitchOfDisplayedName(question), 'correct'));
      await sleep(PAST_NEXT_QUESTION_MS);
      const later = await readGame(driver);
      assert.deepEqual(later, over, 'clicks after the end');
      assert.equal(over.mostWaitingSteps, 1);
      assert.deepEqual(over.errors, []);
    });
  });

  test('seven correct, one partial and two wrong first answers score 7.5', TIMEOUT, async () => {
    await withApp(async (driver) => {
      await startGame(driver);
      const firsts = ['correct', 'wrong', 'correct', 'correct', 'partial'];
      firsts.push('correct', 'correct', 'wrong', 'correct', 'correct');
      const end = await playWholeGame(driver, firsts);
      assert.equal(end, END_MESSAGE('7.5'));
      const game = await readGame(driver);
      assert.deepEqual(
        game.cells.map((cell) => cell.className),
        firsts.map((result) => `score-cell ${result}`),
      );
      assert.deepEqual(game.errors, []);
    });
  });
});

describe('mode buttons during a game', () => {
  test('Score during the wait starts a new game, its first question 100 ms later', TIMEOUT, async () => {
    await withApp(async (driver) => {
      // Turn 1 answered first: its sound starts the media pipeline, which
      // holds the page up once, so the timing is taken during turn 2's wait.
      await startGame(driver);
      await answerTurns(driver, ['correct']);
      await waitForSounds(driver, 1);
      const question = await openQuestion(driver, 1);
      await clickPosition(driver, positionFor(question, 'correct'));
      assert.equal((await readGame(driver)).waitingSteps, 1);

      const elapsed = await msUntilFirstQuestion(driver, 'modeScore');
      assert.ok(elapsed >= 95 && elapsed < 600, `first question after ${elapsed} ms`);
      let game = await readGame(driver);
      assert.equal(game.cells[0].className, 'score-cell pulse-target');
      assert.ok(game.cells.slice(1).every((cell) => cell.className === 'score-cell' && cell.text === ''));
      const restarted = game.cells[0].text;

      // The old wait never ends: no turn 2 comes out of it.
      await sleep(PAST_NEXT_QUESTION_MS);
      game = await readGame(driver);
      assert.deepEqual(game.cells[0], { text: restarted, className: 'score-cell pulse-target' });
      assert.equal(game.cells[1].className, 'score-cell');
      assert.equal(game.mostWaitingSteps, 1);
      assert.deepEqual(game.errors, []);
    });
  });

  test('Libre leaves nothing pending, during the wait or before the first question', TIMEOUT, async () => {
    await withApp(async (driver) => {
      const question = await startGame(driver);
      await clickPosition(driver, positionFor(question, 'correct'));
      await waitForSounds(driver, 1);
      await clickControl(driver, 'modeLibre');
      let game = await readGame(driver);
      assert.equal(game.waitingSteps, 0);

      await sleep(PAST_NEXT_QUESTION_MS);
      game = await readGame(driver);
      assert.equal(game.scoreActive, false);
      assert.equal(game.questionShown, false);
      assert.deepEqual([game.singleShown, game.single], [true, '?']);
      assert.ok(game.cells.every((cell) => cell.className === 'score-cell' && cell.text === ''));
      assert.deepEqual(game.staffShown, []);
      assert.deepEqual(game.sounds.map((sound) => sound.file), ['good.mp3']);

      // Score then Libre at once: the first question never comes.
      await driver.executeScript(() => {
        document.getElementById('modeScore').click();
        document.getElementById('modeLibre').click();
      });
      await sleep(500);
      game = await readGame(driver);
      assert.equal(game.waitingSteps, 0);
      assert.ok(game.cells.every((cell) => cell.className === 'score-cell'));
      assert.equal(game.questionShown, false);
      assert.deepEqual(game.errors, []);
    });
  });
});

describe('no candidate', () => {
  test('an empty play area alerts and stalls the game until a mode button', TIMEOUT, async () => {
    await withApp(async (driver) => {
      await waitForPage(driver);
      await watchPage(driver);
      // Guitar string 6 at fret 2 alone is F#2, a black key; both switches off.
      await setPlayArea(driver, { minString: 6, maxString: 6, minFret: 2, maxFret: 2 });
      await clickControl(driver, 'includeSharp');
      await clickControl(driver, 'includeFlat');

      for (let press = 1; press <= 2; press++) {
        await clickControl(driver, 'modeScore');
        await driver.wait(until.alertIsPresent(), 5000);
        const alert = await driver.switchTo().alert();
        assert.equal(await alert.getText(), NO_CANDIDATE);
        await alert.accept();

        const game = await readGame(driver);
        assert.equal(game.scoreActive, true);
        assert.deepEqual(game.cells[0], { text: '', className: 'score-cell' });
        assert.equal(game.questionShown, false);
        assert.equal(game.singleShown, false);
        assert.equal(game.status, 'Cliquez sur le manche...');
        assert.equal(game.waitingSteps, 0);

        await clickPosition(driver, { string: 6, fret: 2 });
        await sleep(300);
        assert.deepEqual(await readGame(driver), game, `a click on the stalled game (press ${press})`);
      }

      await clickControl(driver, 'modeLibre');
      const free = await readGame(driver);
      assert.equal(free.scoreActive, false);
      assert.deepEqual(free.sounds, []);
      assert.deepEqual(free.errors, []);
    });
  });
});
