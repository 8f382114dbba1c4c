// The ear drill ("Écoute") played in the real window: the test learns each
// hidden note from the question tone the page plays, as a user hears it, and
// finds it on the neck: a whole series from the keyboard and with the pointer,
// the tone played again by R and by the header's speaker; then notes played
// into the test microphone after the question's tone.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { pitchToFrequency } from '../../src/music/noteNames.js';
import { audioServerForFile } from './audioServer.js';
import { waitFor, withApp as withAppAlone } from './harness.js';
import { TIMEOUT, clickControl } from './pageHelpers.js';
import {
  WHOLE_GUITAR,
  clickPosition,
  holdSteps,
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
import { nextQuestionTone, recordQuestionTones, waitForTurn, waitPast } from './earDriver.js';
import { enterPosition, press, tabToFingerboard } from './boardKeys.js';
import { microphoneOn } from './microphoneDriver.js';

const audioServer = audioServerForFile();
const withApp = (test) => withAppAlone(test, { env: audioServer.env });

const END_MESSAGE = (total) => seriesEndMessage('Écoute', total, 10);
const PROMPT = 'Écoutez, puis trouvez la note sur le manche';
const GAME_SOUNDS = Object.freeze({ correct: 'good.mp3', partial: 'octav.mp3', wrong: 'false.mp3' });
const POINTS = Object.freeze({ correct: 1, partial: 0.5, wrong: 0 });


// Checks what a first answer of `kind` shows while the question stays open and hidden.
function assertFirstAnswer(game, turn, kind, given) {
  if (kind === 'wrong') assert.equal(pitchOfDisplayedName(wrongNoteName(game.status)), given.pitch, game.status);
  else assert.equal(game.status, 'Mauvaise Octave ... insistez !');
  assert.deepEqual(game.cells[turn], { text: '?', className: `score-cell ${kind}` });
  assert.equal(game.question, '?', 'the name stays hidden until found');
  assert.deepEqual(game.marks, [`${at(given)} ${kind}`]);
}

// Checks what a right answer shows: the name, the staff, every position of the pitch.
function assertFound(game, turn, pitch, first, area) {
  assert.equal(game.status, '✓ Correct !', `turn ${turn + 1}: ${pitch} played`);
  assert.equal(pitchOfDisplayedName(game.question), pitch, 'the name shows once found');
  assert.deepEqual([pitchOfDisplayedName(game.cells[turn].text), game.cells[turn].className], [pitch, `score-cell ${first}`]);
  assert.deepEqual(marked(game, 'active'), positionsFor(pitch, 'correct', area).map(at).sort());
  assert.ok(game.staffShown.includes('staffHead'), 'the note on the staff once found');
}

describe('a series from the keyboard and with the pointer', () => {
  // How each turn is answered; `first` a first answer of that kind, `replay` the tone played again by it.
  const TURNS = [
    { by: 'keys', first: 'partial', replay: 'R' },
    { by: 'keys' },
    { by: 'keys', replay: 'R' },
    { by: 'keys' },
    { by: 'keys' },
    { by: 'pointer', first: 'wrong', replay: 'speaker' },
    { by: 'pointer', first: 'partial' },
    // The tones switch cannot silence the drill.
    { by: 'pointer', tonesSwitch: true, replay: 'R' },
    { by: 'pointer' },
    { by: 'pointer' },
  ];

  test('each hidden note learnt from its tone and found: Tab, arrows and Enter, then clicks; R and the speaker replay it', TIMEOUT, async () => {
    await withApp(async (driver) => {
      await waitForPage(driver);
      await watchPage(driver);
      await recordQuestionTones(driver);
      await clickControl(driver, 'modeEcoute');
      // Each next question waits until the turn before has been read, however slow the machine.
      await holdSteps(driver);
      await tabToFingerboard(driver);
      let heard = 0;
      const sounds = [];
      for (const [turn, how] of TURNS.entries()) {
        await waitForTurn(driver, turn);
        const tone = await nextQuestionTone(driver, heard++, `the tone of turn ${turn + 1}`);
        assert.equal(tone.running, true, 'the question tone plays on a running output');
        let game = await readGame(driver);
        assert.deepEqual(
          [game.question, game.cells[turn].text, game.marks, game.staffShown, game.status],
          ['?', '?', [], [], PROMPT],
          `turn ${turn + 1}: nothing shows the note`,
        );
        assert.match(game.questionClass, /\bclickable\b/, 'the question has its speaker');
        const answer = (position) => (how.by === 'keys' ? enterPosition(driver, position) : clickPosition(driver, position));

        if (how.first) {
          const [given] = positionsFor(tone.pitch, how.first);
          await answer(given);
          assertFirstAnswer(await readGame(driver), turn, how.first, given);
          sounds.push(GAME_SOUNDS[how.first]);
        }
        if (how.tonesSwitch) await clickControl(driver, 'modeSound');
        if (how.replay) {
          if (how.replay === 'R') await press(driver, 'r');
          else await clickControl(driver, 'headerQuestion');
          const again = await nextQuestionTone(driver, heard++, `the tone of turn ${turn + 1} again, by ${how.replay}`);
          assert.equal(again.pitch, tone.pitch);
        }

        // Any position of that pitch is right: the first or the last in table order.
        const right = positionsFor(tone.pitch, 'correct');
        await answer(turn % 2 ? right.at(-1) : right[0]);
        game = await readGame(driver);
        assertFound(game, turn, tone.pitch, how.first ?? 'correct', WHOLE_GUITAR);
        sounds.push(GAME_SOUNDS.correct);
        await releaseSteps(driver, { keepHolding: true });
      }

      const end = await waitFor(async () => (await readGame(driver)).end, 'the end message');
      const total = TURNS.reduce((sum, how) => sum + POINTS[how.first ?? 'correct'], 0);
      assert.equal(end, END_MESSAGE(total));
      await waitForSounds(driver, sounds.length + 1);
      const game = await readGame(driver);
      assert.deepEqual(game.sounds.map((sound) => sound.file), [...sounds, 'coda.mp3']);
      assert.deepEqual(game.errors, []);
    });
  });
});

describe('answered through the microphone', () => {
  // Strings 1 to 4, frets 0 to 12 (D3 to E5): every pitch of it has another
  // octave in it, and all lie where the detector hears best.
  const AREA = Object.freeze({ minString: 4, maxString: 1, minFret: 12, maxFret: 0 });
  // How long a played note may take to be judged once it has been played.
  const CAPTURE_LATENCY_MS = 3000;

  test('notes played after the question\'s tone: the wrong octave, a wrong note, then the right one', TIMEOUT, async () => {
    await withApp(async (driver) => {
      await waitForPage(driver);
      await watchPage(driver);
      await setPlayArea(driver, AREA);
      await microphoneOn(driver, audioServer);
      await recordQuestionTones(driver);
      await clickControl(driver, 'modeEcoute');
      // Each next question waits until the turn before has been read, however slow the machine.
      await holdSteps(driver);
      const play = async (pitch, probe, what) => {
        await audioServer.play(await audioServer.pluckedNote(pitchToFrequency(pitch)));
        return waitFor(probe, what, CAPTURE_LATENCY_MS);
      };

      for (const [turn, first] of ['partial', 'wrong', 'correct'].entries()) {
        await waitForTurn(driver, turn);
        const tone = await nextQuestionTone(driver, turn, `the tone of turn ${turn + 1}`);
        // The page does not take its own tone for an answer for a second after it starts.
        await waitPast(driver, tone, 1200);
        if (first !== 'correct') {
          // The microphone answers on the first position of the pitch it hears, in table order.
          const [given] = positionsFor(tone.pitch, first, AREA);
          const game = await play(
            given.pitch,
            async () => {
              const now = await readGame(driver);
              return now.marks.length > 0 && now;
            },
            `the ${first} note ${given.pitch} judged`,
          );
          assertFirstAnswer(game, turn, first, given);
        }
        const game = await play(
          tone.pitch,
          async () => {
            const now = await readGame(driver);
            return now.status === '✓ Correct !' && now;
          },
          `${tone.pitch} found`,
        );
        assertFound(game, turn, tone.pitch, first, AREA);
        await releaseSteps(driver, { keepHolding: true });
      }
      assert.deepEqual((await readGame(driver)).errors, []);
    });
  });
});
