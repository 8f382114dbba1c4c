import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { FRETBOARD_NOTES } from '../../../src/music/noteTables.js';
import { isInPlayArea } from '../../../src/practice/rules/gameRules.js';
import { createController } from '../../../src/practice/controller.js';
import { cancelPendingStep } from '../../../src/practice/pendingStep.js';
import { state } from '../../../src/practice/state.js';
import { installFakeClock } from './fakeClock.js';
import { answerKind, createRecordingPage, pitchOfName } from './recordingPage.js';
import { seededRandom } from './seededRandom.js';

const FIRST_QUESTION_DELAY_MS = 100;

const WHOLE_GUITAR = { strings: { low: 1, high: 6 }, frets: { low: 0, high: 18 } };
const BOTH_ON = { includeSharp: true, includeFlat: true };
const BOTH_OFF = { includeSharp: false, includeFlat: false };

const pitch = (row) => row.pitchName;

// A position inside `area` whose row is an answer of `kind` to the open question.
function positionOf(kind, area = WHOLE_GUITAR) {
  const row = FRETBOARD_NOTES.find(
    (r) => isInPlayArea(area, r.string, r.fret) && answerKind(state.currentNote, r) === kind,
  );
  return [row.string, row.fret];
}

// The page at launch, then the play area and switches set as by hand.
function setUp(t, { playArea = WHOLE_GUITAR, switches = BOTH_ON, seed = 7 } = {}) {
  cancelPendingStep();
  const clock = installFakeClock();
  t.after(() => {
    cancelPendingStep();
    clock.uninstall();
  });
  const { page, views, effects } = createRecordingPage();
  const game = createController({ views, effects, random: seededRandom(seed) });
  game.start();
  game.movePlayArea('strings', playArea.strings.high, playArea.strings.low);
  game.movePlayArea('frets', playArea.frets.high, playArea.frets.low);
  for (const [kind, id] of [['sharp', 'includeSharp'], ['flat', 'includeFlat']]) {
    if (state.accidentals[id] !== switches[id]) game.toggleAlteration(kind);
  }
  const answer = (kind, area) => game.choosePosition(...positionOf(kind, area));
  return { clock, page, game, answer };
}

function startScoreGame({ clock, game }) {
  game.setMode('score');
  clock.advance(FIRST_QUESTION_DELAY_MS);
}

describe('one turn', () => {
  it('judges wrong, partial, correct in order and records only the wrong one', (t) => {
    const context = setUp(t);
    const { clock, page, answer } = context;
    startScoreGame(context);
    const question = state.currentNote;
    assert.equal(state.gameActive, true);
    assert.deepEqual(page.cells[0], { content: pitch(question), state: 'pulse-target' });
    const wrongAt = positionOf('wrong');

    answer('wrong');
    assert.deepEqual([...page.marks], [[wrongAt.join('/'), 'wrong']]);
    const partialAt = positionOf('partial');
    answer('partial');
    assert.deepEqual([...page.marks], [[partialAt.join('/'), 'partial']], 'the wrong mark is gone');
    assert.equal(clock.waitingCount(), 0, 'no step before the right answer');
    assert.equal(state.gameActive, true);
    answer('correct');

    const [wrongRow] = FRETBOARD_NOTES.filter((r) => `${r.string}/${r.fret}` === wrongAt.join('/'));
    assert.deepEqual(page.log, [
      `status wrong ${pitch(wrongRow)}`,
      'sound false.mp3',
      'status partial',
      'sound octav.mp3',
      'status correct',
      'sound good.mp3',
    ]);
    const recorded = state.scoreData.map((entry) => ({ ...entry, noteName: pitchOfName(entry.noteName) }));
    assert.deepEqual(recorded, [
      { result: 'wrong', noteName: pitch(question), noteData: question, points: 0 },
    ]);
    assert.deepEqual(page.cells[0], { content: pitch(question), state: 'wrong' });
    assert.equal(state.totalPoints, 0);
    assert.equal(state.gameActive, false);
    assert.deepEqual(page.answer, { pitch: pitch(question), result: 'correct' });

    // The board now shows every unison as `active` and every octave as `partial`.
    for (const row of FRETBOARD_NOTES) {
      const kind = answerKind(question, row);
      const expected = { correct: 'active', partial: 'partial', wrong: undefined }[kind];
      const position = `${row.string}/${row.fret}`;
      assert.equal(page.marks.get(position), expected, `mark of ${position}`);
    }

    clock.advance(1999);
    assert.equal(state.currentTurn, 0);
    clock.advance(1);
    assert.equal(state.currentTurn, 1);
    assert.equal(state.gameActive, true);
    assert.notEqual(pitch(state.currentNote), pitch(question));
    assert.deepEqual(page.cells[1], { content: pitch(state.currentNote), state: 'pulse-target' });
    assert.deepEqual(page.cells[0], { content: pitch(question), state: 'wrong' });
  });

  it('warns about a position outside the play area and still takes the next answer as the first', (t) => {
    const area = { strings: { low: 1, high: 3 }, frets: { low: 0, high: 12 } };
    const context = setUp(t, { playArea: area });
    const { page, game, answer } = context;
    context.game.toggleSound();
    startScoreGame(context);
    const question = state.currentNote;
    assert.deepEqual(page.log, [`question tone ${pitch(question)}`]);

    game.choosePosition(6, 0);
    assert.equal(page.status, 'outside');
    assert.deepEqual(page.log.slice(1), ['status outside'], 'no tone, no sound');
    const recorded = state.scoreData.map((entry) => ({ ...entry, noteName: pitchOfName(entry.noteName) }));
    assert.deepEqual(recorded, []);
    assert.equal(page.marks.size, 0);
    assert.equal(state.gameActive, true);

    answer('partial', area);
    const [string, fret] = positionOf('partial', area);
    const answered = FRETBOARD_NOTES.find((r) => r.string === string && r.fret === fret);
    assert.deepEqual(page.log.slice(2), [
      `answer tone ${pitch(answered)}`,
      'status partial',
      'sound octav.mp3',
    ]);
    assert.deepEqual(
      state.scoreData.map((entry) => entry.result),
      ['partial'],
    );
  });
});

describe('whole games', () => {
  const CASES = [
    { name: 'ten partial first answers', firsts: Array(10).fill('partial'), total: '5' },
    {
      name: 'seven correct, one partial, two wrong',
      firsts: [
        ...['correct', 'wrong', 'correct', 'correct', 'partial'],
        ...['correct', 'wrong', 'correct', 'correct', 'correct'],
      ],
      total: '7.5',
    },
    { name: 'ten correct', firsts: Array(10).fill('correct'), total: '10' },
    { name: 'ten wrong', firsts: Array(10).fill('wrong'), total: '0' },
  ];

  for (const { name, firsts, total } of CASES) {
    it(`${name}: the end message gives ${total}`, (t) => {
      const context = setUp(t, { seed: 99 });
      const { clock, page, game, answer } = context;
      startScoreGame(context);
      for (const first of firsts) {
        answer(first);
        if (first !== 'correct') answer('correct');
        clock.advance(2000);
      }
      assert.equal(
        page.endMessage,
        `Score final: <br>${total} / 10<br>Cliquez sur <strong>Score</strong> pour rejouer`,
      );
      assert.deepEqual(
        page.cells.map((cell) => cell.state),
        firsts,
      );
      assert.equal(page.log.at(-1), 'sound coda.mp3');
      assert.equal(page.log.filter((line) => line === 'sound coda.mp3').length, 1);
      assert.equal(state.currentTurn, 10);
      assert.equal(state.gameActive, false);
      assert.equal(clock.waitingCount(), 0);

      // Over: answers change nothing and no question comes.
      const logLength = page.log.length;
      game.choosePosition(...positionOf('wrong'));
      clock.advance(5000);
      assert.equal(page.log.length, logLength);
      assert.equal(state.scoreData.length, 10);
      assert.equal(state.currentTurn, 10);
    });
  }
});

describe('no candidate', () => {
  it('alerts, shows no question and ignores answers until a mode press', (t) => {
    const onlyFSharp2 = { strings: { low: 6, high: 6 }, frets: { low: 2, high: 2 } };
    const context = setUp(t, { playArea: onlyFSharp2, switches: BOTH_OFF });
    const { clock, page, game } = context;
    startScoreGame(context);
    assert.equal(page.alerts, 1);
    assert.equal(state.gameActive, false);
    assert.equal(page.question, null);
    assert.equal(page.status, 'prompt');
    assert.deepEqual(page.cells[0], { content: '', state: '' });
    assert.equal(clock.waitingCount(), 0);

    game.choosePosition(6, 2);
    assert.deepEqual(page.log, []);
    const recorded = state.scoreData.map((entry) => ({ ...entry, noteName: pitchOfName(entry.noteName) }));
    assert.deepEqual(recorded, []);

    game.setMode('score');
    clock.advance(FIRST_QUESTION_DELAY_MS);
    assert.equal(page.alerts, 2, 'Score draws again with the same settings');
  });
});
