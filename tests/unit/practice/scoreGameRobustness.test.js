// Thousands of random user events against the controller with a fake clock,
// checking after every one that the game's state holds together.
import { it } from 'node:test';
import assert from 'node:assert/strict';
import { findNoteRow, noteTableFor } from '../../../src/music/noteRows.js';
import { HIGHEST_FRET } from '../../../src/music/noteTables.js';
import { ANSWER_POINTS, TURNS_PER_GAME, isInPlayArea } from '../../../src/practice/rules/gameRules.js';
import { createController } from '../../../src/practice/controller.js';
import { cancelPendingStep, hasPendingStep } from '../../../src/practice/pendingStep.js';
import { state } from '../../../src/practice/state.js';
import { installFakeClock } from './fakeClock.js';
import { answerKind, createRecordingPage } from './recordingPage.js';
import { seededRandom } from './seededRandom.js';

const SEEDS = [1, 2, 3, 4, 5];
const EVENTS_PER_SEED = 2500;

const pitch = (row) => row.pitchName;
const stringCount = () => (state.instrument === 'basse' ? 4 : 6);

function randomInt(random, low, high) {
  return low + Math.floor(random() * (high - low + 1));
}

function pick(random, items) {
  return items[Math.floor(random() * items.length)];
}

// A play area chosen at random, small ones often, so that single positions,
// black keys alone (no candidate with both switches off) and pairs come up.
function randomPlayArea(random) {
  if (random() < 0.4) {
    const string = randomInt(random, 1, stringCount());
    const fret = randomInt(random, 0, HIGHEST_FRET);
    return { strings: { low: string, high: string }, frets: { low: fret, high: fret } };
  }
  const strings = [randomInt(random, 1, stringCount()), randomInt(random, 1, stringCount())];
  const frets = [randomInt(random, 0, HIGHEST_FRET), randomInt(random, 0, HIGHEST_FRET)];
  return {
    strings: { low: Math.min(...strings), high: Math.max(...strings) },
    frets: { low: Math.min(...frets), high: Math.max(...frets) },
  };
}

function runEvents(seed, count) {
  const random = seededRandom(seed);
  cancelPendingStep();
  const clock = installFakeClock();
  const { page, views, effects } = createRecordingPage();
  const game = createController({ views, effects, random: seededRandom(seed + 1) });
  game.start();
  // The result each turn's first answer inside the play area should have left.
  let expectedFirsts = [];
  const recent = [];

  const table = () => noteTableFor(state.instrument);

  // A position chosen by a click or by the microphone; only a question's
  // first answer inside the play area counts.
  function answerAt(string, fret, choose = game.choosePosition) {
    const row = findNoteRow(table(), string, fret);
    const counts =
      state.gameActive &&
      row &&
      isInPlayArea(state.playArea, string, fret) &&
      expectedFirsts.length === state.currentTurn;
    if (counts) expectedFirsts.push(answerKind(state.currentNote, row));
    choose(string, fret);
  }

  const click = (string, fret) => answerAt(string, fret, game.clickPosition);

  function press(mode) {
    game.setMode(mode);
    expectedFirsts = [];
  }

  const randomPosition = () => [randomInt(random, 1, stringCount()), randomInt(random, 0, HIGHEST_FRET)];
  const toggleView = () => inFreeMode(() => game.setView(state.viewMode === 'tab' ? 'objectif' : 'tab'));

  // Settings that are locked during a game; reached only in free exploration.
  function inFreeMode(change) {
    if (state.gameMode === 'libre') change();
  }

  function setPlayArea(area) {
    game.movePlayArea('strings', area.strings.high, area.strings.low);
    game.movePlayArea('frets', area.frets.high, area.frets.low);
  }

  // Weights as [in free exploration, in score mode]: in free mode the user
  // changes settings and starts games; in a game mostly answers and waits, and
  // leaves or restarts only now and then, so games run to their end.
  const EVENTS = [
    [[8, 8], 'click anywhere', () => click(...randomPosition())],
    [
      [0, 20],
      'answer as one who knows',
      () => {
        if (!state.gameActive) return;
        const kind = pick(random, ['correct', 'correct', 'correct', 'partial', 'wrong']);
        const rows = table().filter(
          (row) =>
            isInPlayArea(state.playArea, row.string, row.fret) &&
            answerKind(state.currentNote, row) === kind,
        );
        if (rows.length > 0) {
          const row = pick(random, rows);
          click(row.string, row.fret);
        }
      },
    ],
    [[1, 2], 'late microphone note', () => answerAt(...randomPosition())],
    [[2, 0.5], 'Libre', () => press('libre')],
    [[4, 0.7], 'Score', () => press('score')],
    [[2, 2], 'tones', () => game.toggleSound()],
    [[3, 1], 'sharps', () => inFreeMode(() => game.toggleAlteration('sharp'))],
    [[3, 1], 'flats', () => inFreeMode(() => game.toggleAlteration('flat'))],
    [
      [1, 0.5],
      'instrument',
      () => inFreeMode(() => game.setInstrument(state.instrument === 'guitare' ? 'basse' : 'guitare')),
    ],
    [[1, 0.5], 'view', toggleView],
    [[4, 1], 'play area', () => inFreeMode(() => setPlayArea(randomPlayArea(random)))],
    [[3, 5], 'a moment', () => clock.advance(randomInt(random, 0, 150))],
    [[1, 10], 'about two seconds', () => clock.advance(randomInt(random, 1900, 2100))],
  ];

  function nextEvent() {
    const column = state.gameMode === 'libre' ? 0 : 1;
    const total = EVENTS.reduce((sum, [weights]) => sum + weights[column], 0);
    let roll = random() * total;
    for (const event of EVENTS) {
      roll -= event[0][column];
      if (roll < 0) return event;
    }
    return EVENTS.at(-1);
  }

  function checkInvariants() {
    const where = () => `seed ${seed}, after: ${recent.join(' > ')}`;
    const waiting = clock.waitingCount();
    assert.ok(waiting <= 1, `${waiting} steps pending (${where()})`);
    assert.equal(waiting, hasPendingStep() ? 1 : 0, where());
    if (state.gameMode === 'libre') {
      assert.equal(state.gameActive, false, where());
      assert.equal(waiting, 0, where());
    }
    if (state.gameActive) {
      assert.equal(state.gameMode, 'score', where());
      assert.equal(page.question, state.currentNote, `an open question is shown (${where()})`);
      assert.equal(waiting, 0, where());
    }
    assert.ok(state.currentTurn >= 0 && state.currentTurn <= TURNS_PER_GAME, where());
    const recorded = state.scoreData.length;
    assert.ok(recorded <= TURNS_PER_GAME, where());
    assert.ok(recorded === state.currentTurn || recorded === state.currentTurn + 1, where());
    assert.deepEqual(
      state.scoreData.map((entry) => entry.result),
      expectedFirsts,
      `only first answers are recorded (${where()})`,
    );
    const recordedCells = page.cells.filter((cell) => cell.state in ANSWER_POINTS);
    assert.deepEqual(
      recordedCells,
      state.scoreData.map((entry) => ({ content: pitch(entry.noteData), state: entry.result })),
      where(),
    );
    const sum = state.scoreData.reduce((total, entry) => total + entry.points, 0);
    assert.equal(state.totalPoints, sum, where());
    assert.equal(page.endMessage !== null, state.currentTurn === TURNS_PER_GAME, where());
  }

  const seen = { games: 0, alerts: 0 };
  try {
    for (let step = 0; step < count; step++) {
      const [, name, act] = nextEvent();
      recent.push(name);
      if (recent.length > 8) recent.shift();
      const endedBefore = page.endMessage !== null;
      act();
      if (!endedBefore && page.endMessage !== null) seen.games += 1;
      checkInvariants();
    }
    seen.alerts = page.alerts;
  } finally {
    cancelPendingStep();
    clock.uninstall();
  }
  return seen;
}

it(`holds the game together through ${SEEDS.length} runs of ${EVENTS_PER_SEED} random events`, () => {
  let alerts = 0;
  for (const seed of SEEDS) {
    const seen = runEvents(seed, EVENTS_PER_SEED);
    // The walk must reach the ends of games, not only their first turns.
    assert.ok(seen.games > 0, `seed ${seed} finished no game`);
    alerts += seen.alerts;
  }
  assert.ok(alerts > 0, 'no run met a play area without candidates');
});
