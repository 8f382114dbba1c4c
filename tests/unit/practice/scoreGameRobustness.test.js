// A long random walk through the page's intents, checking after each one
// that the score game holds together: at most one step pending, only first
// answers recorded, the end message exactly at the end.
import { it } from 'node:test';
import assert from 'node:assert/strict';
import { findNoteRow } from '../../../src/music/noteRows.js';
import { HIGHEST_FRET } from '../../../src/music/noteTables.js';
import { isInPlayArea } from '../../../src/music/playArea.js';
import { TURNS_PER_GAME, classifyAnswer } from '../../../src/practice/rules/gameRules.js';
import { seededRandom } from '../../../src/practice/rules/random.js';
import { viewSlices } from '../../../src/practice/slices.js';
import { createSession } from './session.js';
import { noteTable, stringCount as strings } from '../../../src/practice/neck.js';

const SEEDS = [1, 2, 3, 4, 5];
const EVENTS_PER_SEED = 2500;


function randomInt(random, low, high) {
  return low + Math.floor(random() * (high - low + 1));
}

function pick(random, items) {
  return items[Math.floor(random() * items.length)];
}

// A play area chosen at random, small ones often, so that single positions,
// black keys alone (no candidate with both switches off) and pairs come up.
function randomPlayArea(random, stringCount) {
  if (random() < 0.4) {
    const string = randomInt(random, 1, stringCount);
    const fret = randomInt(random, 0, HIGHEST_FRET);
    return { strings: { low: string, high: string }, frets: { low: fret, high: fret } };
  }
  const strings = [randomInt(random, 1, stringCount), randomInt(random, 1, stringCount)];
  const frets = [randomInt(random, 0, HIGHEST_FRET), randomInt(random, 0, HIGHEST_FRET)];
  return {
    strings: { low: Math.min(...strings), high: Math.max(...strings) },
    frets: { low: Math.min(...frets), high: Math.max(...frets) },
  };
}

// A microphone note of `row`'s pitch, held for the four ticks it takes to
// answer and one more (its first tick may still be folded onto the octave of
// the note before), then a tick of silence so the next one counts afresh.
function hearRow(session, row) {
  const frequency = 440 * 2 ** ((row.midi - 69) / 12);
  for (let tick = 0; tick < 5; tick++) session.send({ type: 'hearNote', frequency, level: 0.06 });
  session.send({ type: 'hearNote', frequency: -1, level: 0 });
}

function runEvents(seed, count) {
  const random = seededRandom(seed);
  const session = createSession({ seed: seed + 1 });
  const game = (intent) => session.send(intent);
  const current = () => session.state;
  // The result each turn's first answer inside the play area should have left.
  let expectedFirsts = [];
  const recent = [];

  const table = () => noteTable(session.held);
  const stringCount = () => strings(session.held);

  // Whether a position chosen now is a question's first answer inside the
  // play area, which alone counts.
  function expectAnswerAt(string, fret) {
    const state = current();
    const row = findNoteRow(table(), string, fret);
    const counts =
      state.questionOpen && row && isInPlayArea(state.playArea, string, fret) && expectedFirsts.length === state.currentTurn;
    if (counts) expectedFirsts.push(classifyAnswer(state.currentNote, row));
  }

  function click(string, fret) {
    expectAnswerAt(string, fret);
    game({ type: 'clickPosition', string, fret });
  }

  // The microphone answers at the first position of the pitch in the play area.
  function playNote(string, fret) {
    const row = findNoteRow(table(), string, fret);
    const answered = table().find((r) => r.midi === row.midi && isInPlayArea(current().playArea, r.string, r.fret));
    if (answered && (current().gameMode === 'libre' || current().questionOpen)) expectAnswerAt(answered.string, answered.fret);
    hearRow(session, row);
  }

  function press(mode) {
    game({ type: 'setMode', mode });
    expectedFirsts = [];
  }

  const randomPosition = () => [randomInt(random, 1, stringCount()), randomInt(random, 0, HIGHEST_FRET)];
  const toggleView = () => game({ type: 'setView', viewMode: current().viewMode === 'tab' ? 'objectif' : 'tab' });

  function setPlayArea(area) {
    for (const range of ['strings', 'frets']) game({ type: 'movePlayArea', range, high: area[range].high, low: area[range].low });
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
        const state = current();
        if (!state.questionOpen) return;
        const kind = pick(random, ['correct', 'correct', 'correct', 'partial', 'wrong']);
        const rows = table().filter(
          (row) =>
            isInPlayArea(state.playArea, row.string, row.fret) && classifyAnswer(state.currentNote, row) === kind,
        );
        if (rows.length > 0) {
          const row = pick(random, rows);
          click(row.string, row.fret);
        }
      },
    ],
    [[1, 2], 'microphone note', () => playNote(...randomPosition())],
    [[2, 0.5], 'Libre', () => press('libre')],
    [[4, 0.7], 'Score', () => press('score')],
    [[2, 2], 'tones', () => game({ type: 'toggleSound' })],
    [[1, 1], 'notation', () => game({ type: 'setNotation', notation: pick(random, ['latin', 'anglo', 'both']) })],
    // Locked during a game: the update must refuse them there.
    [[3, 1], 'sharps', () => game({ type: 'toggleAlteration', kind: 'sharp' })],
    [[3, 1], 'flats', () => game({ type: 'toggleAlteration', kind: 'flat' })],
    [
      [1, 0.5],
      'instrument',
      () => game({ type: 'setInstrument', instrument: current().instrument === 'guitare' ? 'basse' : 'guitare' }),
    ],
    [[1, 0.5], 'view', toggleView],
    [[4, 1], 'play area', () => setPlayArea(randomPlayArea(random, stringCount()))],
    [[3, 5], 'a moment', () => session.advance(randomInt(random, 0, 150))],
    [[1, 10], 'about two seconds', () => session.advance(randomInt(random, 1900, 2100))],
  ];

  function nextEvent() {
    const column = current().gameMode === 'libre' ? 0 : 1;
    const total = EVENTS.reduce((sum, [weights]) => sum + weights[column], 0);
    let roll = random() * total;
    for (const event of EVENTS) {
      roll -= event[0][column];
      if (roll < 0) return event;
    }
    return EVENTS.at(-1);
  }

  function checkInvariants() {
    const state = current();
    const where = () => `seed ${seed}, after: ${recent.join(' > ')}`;
    const waiting = session.waitingCount();
    assert.ok(waiting <= 1, `${waiting} steps pending (${where()})`);
    if (state.gameMode === 'libre') {
      assert.equal(state.questionOpen, false, where());
      assert.equal(waiting, 0, where());
    }
    if (state.questionOpen) {
      assert.equal(state.gameMode, 'score', where());
      assert.equal(state.staff.question.row, state.currentNote, `an open question is shown (${where()})`);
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
    assert.equal(viewSlices(state).endMessage.shown, state.currentTurn === TURNS_PER_GAME, where());
  }

  const seen = { games: 0, alerts: 0 };
  for (let step = 0; step < count; step++) {
    const [, name, act] = nextEvent();
    recent.push(name);
    if (recent.length > 8) recent.shift();
    const endedBefore = current().currentTurn === TURNS_PER_GAME;
    act();
    if (!endedBefore && current().currentTurn === TURNS_PER_GAME) seen.games += 1;
    checkInvariants();
  }
  seen.alerts = session.log.filter((command) => command.type === 'alert').length;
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
