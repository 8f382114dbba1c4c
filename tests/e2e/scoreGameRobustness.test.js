// A few hundred random user events in the real window, with real timers,
// checking after each one what the page shows of the score game.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { stringCountOf } from '../../src/music/noteTables.js';
import { seededRandom } from '../../src/practice/rules/random.js';
import { withAudioServer } from './audioServer.js';
import { sleep, withApp } from './harness.js';
import {
  actAndRead,
  answerKind,
  insideArea,
  pitchOfDisplayedName,
  positionsOf,
  sliderMoves,
  waitForPage,
  watchPage,
} from './scoreGameDriver.js';

const SEED = 20240611;
const EVENT_COUNT = 300;
const RESULTS = ['correct', 'partial', 'wrong'];
const NOTATION_BUTTONS = ['noteLatin', 'noteBoth', 'noteAnglo'];
const SETTINGS_BUTTONS = [
  'includeSharp',
  'includeFlat',
  'instGuitare',
  'instBasse',
  'viewTab',
  'viewObjectif',
];
// Buttons other than Libre and Score; in score mode the settings buttons are
// locked and a click on them must change nothing.
const OTHER_BUTTONS = ['modeSound', ...NOTATION_BUTTONS, ...SETTINGS_BUTTONS];

const resultOf = (cell) => RESULTS.find((result) => cell.className === `score-cell ${result}`);

// The question waiting for an answer, as the page shows it: the score mode,
// the header pair, and an answer cell that is not the right answer's.
function openQuestionOf(game) {
  if (!game.scoreActive || !game.questionShown || game.answerClass.includes('answer-correct')) return null;
  const turn = game.cells.findIndex((cell) => cell.className.startsWith('score-cell pulse-target'));
  const recorded = game.cells.filter(resultOf).length;
  return {
    pitch: pitchOfDisplayedName(game.question),
    turn: turn >= 0 ? turn : recorded - 1,
    recorded: turn < 0,
  };
}

function checkGame(game, expectedFirsts, where) {
  assert.deepEqual(game.errors, [], where);
  assert.ok(game.mostWaitingSteps <= 1, `${game.mostWaitingSteps} steps waited at once (${where})`);
  const results = game.cells.map(resultOf);
  const recorded = results.filter(Boolean).length;
  assert.deepEqual(
    results.slice(0, recorded),
    expectedFirsts.slice(0, recorded),
    `first answers only (${where})`,
  );
  assert.ok(results.slice(recorded).every((result) => !result), `recorded cells come first (${where})`);
  const pulsing = game.cells
    .map((cell, n) => (cell.className.includes('pulse-target') ? n : -1))
    .filter((n) => n >= 0);
  assert.ok(pulsing.length === 0 || (pulsing.length === 1 && pulsing[0] === recorded), where);
  // The end comes when the wait after the tenth right answer is over.
  const over =
    recorded === 10 &&
    game.scoreActive &&
    game.answerClass.includes('answer-correct') &&
    game.waitingSteps === 0;
  assert.equal(game.end !== null, over, `end message (${where})`);
  if (!game.scoreActive) {
    assert.equal(recorded + pulsing.length, 0, where);
    assert.equal(game.waitingSteps, 0, where);
    assert.equal(game.questionShown, false, where);
  }
}

test(`${EVENT_COUNT} random events keep the score game whole`, { timeout: 600000 }, async () => {
  await withAudioServer((audioServer) =>
    withApp(
      async (driver) => {
        await waitForPage(driver);
        await watchPage(driver);
        const random = seededRandom(SEED);
        const pick = (items) => items[Math.floor(random() * items.length)];
        const randomInt = (low, high) => low + Math.floor(random() * (high - low + 1));
        let game = await actAndRead(driver, { click: 'noteAnglo' }).then(({ after }) => after);
        let expectedFirsts = [];
        const recent = [];

        // Areas always span two frets or more, so each holds a natural note and
        // a draw never finds nothing (that case has its own test).
        const randomArea = (instrument) => {
          const count = stringCountOf(instrument);
          const strings = [randomInt(1, count), randomInt(1, count)];
          const lowFret = randomInt(0, 17);
          return {
            minString: Math.max(...strings),
            maxString: Math.min(...strings),
            minFret: randomInt(lowFret + 1, 18),
            maxFret: lowFret,
          };
        };

        // Weights as [no game running, question open, next question on its
        // way]: without a game the user changes settings and starts one; in a
        // game mostly answers and waits, and leaves or restarts now and then,
        // so games reach their end.
        const EVENTS = [
          [[4, 6, 2], 'position', () => pick(positionsOf(game.instrument))],
          [
            [0, 16, 0],
            'answer as one who knows',
            () => {
              const open = openQuestionOf(game);
              if (!open) return null;
              const kind = pick(['correct', 'correct', 'correct', 'partial', 'wrong']);
              const candidates = positionsOf(game.instrument).filter(
                (p) => insideArea(game.playArea, p) && answerKind(open.pitch, p.pitch) === kind,
              );
              return candidates.length ? pick(candidates) : null;
            },
          ],
          [[1, 0.3, 0.15], 'Libre', () => ({ click: 'modeLibre' })],
          [[4, 0.3, 0.15], 'Score', () => ({ click: 'modeScore' })],
          [[6, 2, 1], 'other button', () => ({ click: pick(OTHER_BUTTONS) })],
          [
            [3, 0, 0],
            'play area',
            // The sliders are locked in score mode, also once a game is over.
            () => (game.scoreActive ? null : { sliders: sliderMoves(randomArea(game.instrument)) }),
          ],
          [[1, 3, 1], 'a moment', () => ({ wait: randomInt(0, 200) })],
          [[0, 1, 6], 'about two seconds', () => ({ wait: randomInt(1900, 2300) })],
        ];
        const nextEvent = () => {
          const column = game.waitingSteps > 0 ? 2 : game.scoreActive && game.end === null ? 1 : 0;
          let roll = random() * EVENTS.reduce((sum, [weights]) => sum + weights[column], 0);
          return EVENTS.find(([weights]) => (roll -= weights[column]) < 0) ?? EVENTS.at(-1);
        };

        let finishedGames = 0;
        for (let step = 0; step < EVENT_COUNT; ) {
          const [, name, makeAction] = nextEvent();
          const action = makeAction();
          if (!action) continue;
          step += 1;
          recent.push(name);
          if (recent.length > 6) recent.shift();
          const where = `step ${step}, after: ${recent.join(' > ')}`;

          const previous = game;
          if (action.wait !== undefined) {
            await sleep(action.wait);
            game = await actAndRead(driver, {}).then(({ before }) => before);
          } else {
            const { before, after } = await actAndRead(driver, action);
            if (action.click === 'modeLibre' || action.click === 'modeScore') expectedFirsts = [];
            const open = action.string ? openQuestionOf(before) : null;
            if (open && !open.recorded && insideArea(before.playArea, action)) {
              expectedFirsts[open.turn] = answerKind(open.pitch, action.pitch);
            }
            game = after;
          }
          if (previous.end === null && game.end !== null) finishedGames += 1;
          checkGame(game, expectedFirsts, where);
        }
        assert.ok(finishedGames > 0, 'the walk finished no game');
      },
      { env: audioServer.env },
    ),
  );
});
