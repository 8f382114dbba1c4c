// Answer times through the update, on the session's clock: each turn's first
// answer timed from the step that showed its question, in both drills; the
// session's record of them; the times the score cells and the end message
// show; and the loop and clock that stamp the page's intents.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { FRETBOARD_NOTES } from '../../../src/music/noteTables.js';
import { classifyAnswer } from '../../../src/practice/rules/gameRules.js';
import { viewSlices } from '../../../src/practice/slices.js';
import { createLoop } from '../../../src/runtime/loop.js';
import { createClock, localDate, timeOfDay } from '../../../src/runtime/clock.js';
import { createSession } from './session.js';

const rowAnswering = (session, kind) => FRETBOARD_NOTES.find((row) => classifyAnswer(session.state.currentNote, row) === kind);

function clickAnswer(session, kind) {
  const row = rowAnswering(session, kind);
  session.send({ type: 'clickPosition', string: row.string, fret: row.fret });
  return row;
}

function startSeries(mode, { options = {}, seed = 7, startOfDay } = {}) {
  const session = createSession({ seed, startOfDay });
  for (const [option, value] of Object.entries(options)) {
    session.send({ type: 'setOption', option, ...(typeof value === 'boolean' ? { on: value } : { value }) });
  }
  session.send({ type: 'setMode', mode });
  session.advance(100);
  return session;
}

describe('the score game, timed', () => {
  it('times each turn from its question to its first answer; later answers change nothing', () => {
    const session = startSeries('score');
    const question = session.state.currentNote;
    session.advance(1850);
    const wrong = clickAnswer(session, 'wrong');
    session.advance(700);
    clickAnswer(session, 'correct');
    assert.equal(session.state.sessionAnswers.length, 1, 'only the first answer');
    const [answer] = session.state.sessionAnswers;
    assert.deepEqual(answer, {
      date: '2026-06-01',
      time: '14:00:01',
      drill: 'score',
      instrument: 'guitare',
      tuning: 'E2 A2 D3 G3 B3 E4',
      capo: 0,
      string: wrong.string,
      fret: wrong.fret,
      question,
      sharpSpelling: session.state.sharpSpelling,
      answered: { row: wrong },
      result: 'wrong',
      points: 0,
      milliseconds: 1850,
    });

    // The next question's time starts with the step that shows it, 2000 ms on.
    session.advance(2000);
    session.advance(420);
    clickAnswer(session, 'correct');
    assert.deepEqual(session.state.sessionAnswers.map((each) => each.milliseconds), [1850, 420]);
    assert.deepEqual(viewSlices(session.state).scoreTable.answers.map((each) => each.milliseconds), [1850, 420]);
  });

  it('answers heard on the microphone are timed at the tick that routes them', () => {
    const session = startSeries('score');
    const { midi } = session.state.currentNote;
    const frequency = 440 * 2 ** ((midi - 69) / 12);
    session.advance(2000);
    for (let tick = 0; tick < 4; tick++) {
      session.send({ type: 'hearNote', frequency, level: 0.06 });
      session.advance(60);
    }
    assert.deepEqual(session.state.sessionAnswers.map(({ result, milliseconds }) => [result, milliseconds]), [['correct', 2180]]);
  });

  it('keeps the session across series and modes; a new series starts its own times', () => {
    const session = startSeries('score');
    session.advance(1000);
    clickAnswer(session, 'correct');
    session.send({ type: 'setMode', mode: 'libre' });
    session.send({ type: 'setMode', mode: 'score' });
    session.advance(100);
    assert.equal(session.state.sessionAnswers.length, 1);
    assert.deepEqual(viewSlices(session.state).scoreTable.answers, [], 'the new series has no answer yet');
    session.advance(300);
    clickAnswer(session, 'partial');
    assert.deepEqual(session.state.sessionAnswers.map((each) => each.milliseconds), [1000, 300]);
    assert.deepEqual(viewSlices(session.state).scoreTable.answers.map((each) => each.result), ['partial']);
  });
});

describe('the drill "name the note", timed', () => {
  it('a note key answers at once; a typed bare name at its commit, by the pause or by Enter', () => {
    const session = createSession();
    // One position in play, E2 (string 6, open): every turn asks it.
    session.send({ type: 'movePlayArea', range: 'strings', low: 6, high: 6 });
    session.send({ type: 'movePlayArea', range: 'frets', low: 0, high: 0 });
    session.send({ type: 'setMode', mode: 'nommer' });
    session.advance(100);
    session.advance(900);
    session.send({ type: 'pressNoteKey', pitchClass: 4 });
    session.advance(2000);
    // "E" may still take an accidental: it commits when the pause runs out.
    session.advance(500);
    session.send({ type: 'typeCharacter', character: 'E' });
    session.advance(1000);
    session.advance(2000);
    session.advance(300);
    session.send({ type: 'typeCharacter', character: 'F' });
    session.advance(200);
    session.send({ type: 'commitTyped' });
    assert.deepEqual(
      session.state.sessionAnswers.map(({ drill, milliseconds, result, answered }) => [drill, milliseconds, result, answered]),
      [
        ['nommer', 900, 'correct', { spelled: { letter: 'E', accidental: '' } }],
        ['nommer', 1500, 'correct', { spelled: { letter: 'E', accidental: '' } }],
        ['nommer', 500, 'wrong', { spelled: { letter: 'F', accidental: '' } }],
      ],
    );
  });
});

describe('the end message and its times', () => {
  it('gives the mean and the slowest answer of the series, with its question', () => {
    const session = startSeries('score', { seed: 11 });
    const times = [1200, 4100, 800, 2500, 1600, 3000, 900, 2200, 1700, 3300];
    let slowest = null;
    for (const ms of times) {
      session.advance(ms);
      if (ms === 4100) slowest = session.state.currentNote;
      clickAnswer(session, 'correct');
      session.advance(2000);
    }
    const { endTimes, endMessage } = viewSlices(session.state);
    assert.equal(endMessage.shown, true);
    assert.deepEqual(
      [endTimes.shown, endTimes.meanMs, endTimes.slowestMs, endTimes.slowestRow],
      [true, times.reduce((a, b) => a + b) / times.length, 4100, slowest],
    );
  });

  it('shows nothing while the series runs', () => {
    const session = startSeries('score');
    session.advance(500);
    clickAnswer(session, 'correct');
    assert.equal(viewSlices(session.state).endTimes.shown, false);
  });
});

describe('the loop and the clock', () => {
  it('stamp every intent before the update sees it', () => {
    const seen = [];
    let now = 12.5;
    const loop = createLoop({
      state: {},
      update: (state, intent) => {
        seen.push(intent);
        return { state, commands: intent.type === 'first' ? [{ type: 'again' }] : [] };
      },
      render: () => {},
      effects: { again: () => loop.dispatch({ type: 'second' }) },
      logError: () => {},
      clock: { now: () => (now += 10), wallTime: () => ({ date: '2026-06-01', time: '09:05:07' }) },
    });
    loop.dispatch({ type: 'first' });
    assert.deepEqual(seen, [
      { type: 'first', at: 22.5, date: '2026-06-01', time: '09:05:07' },
      { type: 'second', at: 32.5, date: '2026-06-01', time: '09:05:07' },
    ]);
  });

  it('tells the local date as "YYYY-MM-DD" and the time of day as "HH:MM:SS", from one reading', () => {
    const cases = [
      [new Date(2026, 0, 2, 0, 0, 0), '2026-01-02', '00:00:00'],
      [new Date(2026, 0, 2, 9, 5, 7), '2026-01-02', '09:05:07'],
      [new Date(2024, 1, 29, 23, 59, 59), '2024-02-29', '23:59:59'],
      [new Date(2026, 11, 31, 12, 0, 0), '2026-12-31', '12:00:00'],
    ];
    for (const [date, day, text] of cases) assert.deepEqual([localDate(date), timeOfDay(date)], [day, text]);
    // Read once: the last second of a day is not given the next day's date.
    const readings = [new Date(2026, 5, 1, 23, 59, 59, 999), new Date(2026, 5, 2, 0, 0, 0)];
    const clock = createClock({ now: () => 5, currentDate: () => readings.shift() });
    assert.deepEqual([clock.now(), clock.wallTime()], [5, { date: '2026-06-01', time: '23:59:59' }]);
  });
});
