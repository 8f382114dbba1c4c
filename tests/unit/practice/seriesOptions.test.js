// The series' options through the update: their length (10, 20, without
// end) with the score table's last ten turns and the end message counting
// them all, Escape ending a series without end, and the countdown per
// question (running out, cancelled by the right answer and by a mode press).
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { FRETBOARD_NOTES } from '../../../src/music/noteTables.js';
import { classifyAnswer } from '../../../src/practice/rules/gameRules.js';
import { viewSlices } from '../../../src/practice/slices.js';
import { createSession, describeCommand } from './session.js';

const rowAnswering = (session, kind) => FRETBOARD_NOTES.find((row) => classifyAnswer(session.state.currentNote, row) === kind);

function clickAnswer(session, kind) {
  const row = rowAnswering(session, kind);
  session.send({ type: 'clickPosition', string: row.string, fret: row.fret });
  return row;
}

// Free exploration with the options set as in the panel, then `mode` pressed
// and its first question drawn.
function startSeries(mode, options = {}) {
  const session = createSession();
  for (const [option, value] of Object.entries(options)) session.send({ type: 'setOption', option, value });
  session.send({ type: 'setMode', mode });
  session.advance(100);
  return session;
}

// One score turn: `first` answer, then the right one if `first` was not,
// then the wait to the next question.
function playTurn(session, first = 'correct') {
  clickAnswer(session, first);
  if (first !== 'correct') clickAnswer(session, 'correct');
  session.advance(2000);
}

const sounds = (session) => session.log.filter((c) => c.type === 'playGameSound').map(describeCommand);

describe('the series length', () => {
  it('plays 10 turns at launch and 20 when chosen, ending with every turn counted', () => {
    for (const [options, turns] of [[{}, 10], [{ seriesLength: 20 }, 20]]) {
      const session = startSeries('score', options);
      for (let turn = 0; turn < turns; turn++) {
        assert.equal(viewSlices(session.state).endMessage.shown, false, `before turn ${turn + 1} of ${turns}`);
        playTurn(session, turn % 4 === 1 ? 'wrong' : 'correct');
      }
      const { endMessage } = viewSlices(session.state);
      assert.deepEqual([endMessage.shown, endMessage.turns, endMessage.total], [true, turns, turns - turns / 4 - (turns === 10 ? 0.5 : 0)]);
      assert.deepEqual([session.state.currentTurn, session.state.questionOpen, session.waitingCount()], [turns, false, 0]);
      assert.equal(sounds(session).at(-1), 'sound coda.mp3 after 0');
    }
  });

  it('shows the last ten turns in order once a series runs past ten', () => {
    const session = startSeries('score', { seriesLength: 20 });
    const asked = [];
    for (let turn = 0; turn < 13; turn++) {
      asked.push(session.state.currentNote);
      playTurn(session, turn === 4 ? 'wrong' : 'correct');
    }
    asked.push(session.state.currentNote);
    // Turn 14 (index 13) is open: the table holds turns 5 to 14, the open one last.
    const table = viewSlices(session.state).scoreTable;
    assert.deepEqual([table.firstTurn, table.openTurn], [4, 13]);
    const shown = (cell) => table.scoreData[table.firstTurn + cell];
    assert.equal(shown(0).result, 'wrong', 'turn 5, first cell');
    assert.equal(shown(0).noteData, asked[4]);
    assert.equal(shown(8).noteData, asked[12]);
    assert.equal(table.answers.length, 13, 'a time for each turn of the series');

    for (let turn = 13; turn < 20; turn++) playTurn(session);
    const ended = viewSlices(session.state).scoreTable;
    assert.deepEqual([ended.firstTurn, ended.openTurn, ended.scoreData.length], [10, -1, 20]);
  });

  it('without end, goes on past twenty; Escape ends it with the turns played and shows the open question', () => {
    const session = startSeries('score', { seriesLength: 0 });
    for (let turn = 0; turn < 23; turn++) playTurn(session);
    assert.deepEqual([session.state.currentTurn, session.state.questionOpen], [23, true]);
    const wrong = clickAnswer(session, 'wrong');
    session.send({ type: 'escape' });
    const { endMessage, scoreTable } = viewSlices(session.state);
    assert.deepEqual([endMessage.shown, endMessage.turns, endMessage.total], [true, 24, 23]);
    assert.deepEqual([scoreTable.firstTurn, scoreTable.openTurn], [14, -1]);
    assert.deepEqual([session.state.questionOpen, session.state.status.message, session.waitingCount()], [false, 'clickPrompt', 0]);
    assert.deepEqual(session.state.header.answer, { row: wrong, result: 'wrong' }, 'the last answer stays');
    const ended = session.state;
    session.send({ type: 'escape' });
    assert.equal(session.state, ended, 'a second Escape does nothing');

    // Escape during the wait after a right answer: the step waiting is dropped.
    const waiting = startSeries('score', { seriesLength: 0 });
    playTurn(waiting);
    clickAnswer(waiting, 'correct');
    waiting.send({ type: 'escape' });
    assert.deepEqual([viewSlices(waiting.state).endMessage.turns, waiting.waitingCount()], [2, 0]);
  });

  it('with 10 or 20 turns, Escape leaves the score game as it is', () => {
    for (const seriesLength of [10, 20]) {
      const session = startSeries('score', { seriesLength });
      playTurn(session);
      const before = session.state;
      session.send({ type: 'escape' });
      assert.equal(session.state, before, `${seriesLength} turns`);
    }
  });

  it('is chosen in free exploration only, among the lengths offered', () => {
    const session = createSession();
    for (const value of [15, '20', null, -1]) session.send({ type: 'setOption', option: 'seriesLength', value });
    assert.equal(session.state.seriesLength, 10);
    session.send({ type: 'setOption', option: 'seriesLength', value: 20 });
    session.send({ type: 'setMode', mode: 'nommer' });
    session.send({ type: 'setOption', option: 'seriesLength', value: 0 });
    assert.equal(session.state.seriesLength, 20, 'locked during a series');
  });
});

describe('the countdown', () => {
  it('is off at launch: no delay waits for a question', () => {
    const session = startSeries('score');
    assert.deepEqual(session.waitingKeys(), []);
    assert.equal(viewSlices(session.state).countdown.running, false);
  });

  it('running out shows the answer, scores the turn 0 as a timeout and goes on after 2000 ms', () => {
    const session = startSeries('score', { countdownSeconds: 5 });
    const question = session.state.currentNote;
    assert.deepEqual(viewSlices(session.state).countdown, { running: true, durationMs: 5000, startedAt: 100 });
    session.advance(4999);
    assert.equal(session.state.questionOpen, true);
    session.advance(1);
    const { state } = session;
    assert.deepEqual([state.questionOpen, state.status.message], [false, 'timeUp']);
    assert.deepEqual(state.header.answer, { row: question, result: 'timeout' });
    assert.deepEqual(state.staff, { question: { row: question, sharpSpelling: state.sharpSpelling }, answer: null });
    assert.ok(state.marks.some(({ string, fret, mark }) => string === question.string && fret === question.fret && mark === 'active'));
    assert.ok(state.marks.every(({ mark }) => mark === 'active' || mark === 'partial'), 'the marks of a right answer');
    assert.deepEqual(state.scoreData.map(({ result, points }) => [result, points]), [['timeout', 0]]);
    assert.deepEqual(state.sessionAnswers.map(({ result, answered, milliseconds }) => [result, answered, milliseconds]), [['timeout', null, 5000]]);
    assert.equal(sounds(session).at(-1), 'sound false.mp3 after 0');
    assert.equal(viewSlices(state).countdown.running, false);

    session.advance(1999);
    assert.equal(session.state.questionOpen, false);
    session.advance(1);
    assert.deepEqual([session.state.currentTurn, session.state.questionOpen], [1, true]);
    assert.equal(viewSlices(session.state).countdown.startedAt, 5000 + 100 + 2000);
  });

  it('stops at the right answer; a wrong first answer leaves it running and keeps its result', () => {
    const session = startSeries('score', { countdownSeconds: 3 });
    session.advance(1000);
    clickAnswer(session, 'correct');
    session.advance(2000);
    assert.deepEqual(session.state.scoreData.map((entry) => entry.result), ['correct']);
    assert.deepEqual([session.state.currentTurn, session.state.questionOpen], [1, true], 'no timeout came');

    clickAnswer(session, 'wrong');
    session.advance(3000);
    assert.deepEqual(session.state.scoreData.map((entry) => entry.result), ['correct', 'wrong']);
    assert.deepEqual([session.state.questionOpen, session.state.status.message], [false, 'timeUp']);
  });

  it('is cancelled by every mode press', () => {
    for (const mode of ['libre', 'score', 'nommer']) {
      const session = startSeries('score', { countdownSeconds: 3 });
      session.advance(2000);
      session.send({ type: 'setMode', mode });
      assert.ok(!session.waitingKeys().includes('countdown'), `${mode} pressed`);
      // Past the end of the first question's time; a new series' question has its own.
      session.advance(1500);
      assert.deepEqual(session.state.sessionAnswers, [], `${mode}: no timeout`);
    }
  });

  it('ends a question of the drill "name the note" too, dropping what was typed', () => {
    const session = startSeries('nommer', { countdownSeconds: 8 });
    const question = session.state.currentNote;
    session.advance(7500);
    session.send({ type: 'typeCharacter', character: 'd' });
    session.advance(500);
    assert.deepEqual([session.state.typedAnswer, session.state.questionOpen], ['', false]);
    assert.deepEqual(session.state.header.question.masked, false, 'the name shows');
    assert.deepEqual(session.state.header.answer, { row: question, result: 'timeout' });
    assert.deepEqual(session.state.staff.question.row, question);
    assert.ok(!session.waitingKeys().includes('typingPause'));
    assert.deepEqual(viewSlices(session.state).scoreTable.scoreData.map((entry) => entry.result), ['timeout']);
  });
});
