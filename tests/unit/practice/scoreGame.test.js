// The score game through the update: one turn judged answer by answer, whole
// games to their end message, the spelling of the cells after a notation
// change, and a play area with nothing to ask.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { FRETBOARD_NOTES } from '../../../src/music/noteTables.js';
import { isInPlayArea } from '../../../src/music/playArea.js';
import { classifyAnswer, totalPoints } from '../../../src/practice/rules/gameRules.js';
import { createSession, describeCommand } from './session.js';

const WHOLE_GUITAR = { strings: { low: 1, high: 6 }, frets: { low: 0, high: 18 } };
const BOTH_ON = { includeSharp: true, includeFlat: true };
const BOTH_OFF = { includeSharp: false, includeFlat: false };

// A row inside `area` that is an answer of `kind` to the open question.
function rowOf(session, kind, area = WHOLE_GUITAR) {
  return FRETBOARD_NOTES.find(
    (row) => isInPlayArea(area, row.string, row.fret) && classifyAnswer(session.state.currentNote, row) === kind,
  );
}

// The page at launch, then the play area and switches set as by hand, and
// `answer(kind)` to click a position that gives that kind of answer.
function setUp({ playArea = WHOLE_GUITAR, switches = BOTH_ON, seed = 7 } = {}) {
  const session = createSession({ seed });
  for (const range of ['strings', 'frets']) {
    session.send({ type: 'movePlayArea', range, high: playArea[range].high, low: playArea[range].low });
  }
  for (const [kind, id] of [['sharp', 'includeSharp'], ['flat', 'includeFlat']]) {
    if (session.state.accidentals[id] !== switches[id]) session.send({ type: 'toggleAlteration', kind });
  }
  const answer = (kind, area) => {
    const row = rowOf(session, kind, area);
    session.send({ type: 'clickPosition', string: row.string, fret: row.fret });
    return row;
  };
  const startGame = () => {
    session.send({ type: 'setMode', mode: 'score' });
    session.advance(100);
  };
  return { session, answer, startGame };
}

const logged = (session) => session.log.filter((c) => c.type !== 'resumeOutput').map(describeCommand);
const marksOf = (state) => new Map(state.marks.map(({ string, fret, mark }) => [`${string}/${fret}`, mark]));

describe('one turn', () => {
  it('judges wrong, partial, correct in order and records only the wrong one', () => {
    const { session, answer, startGame } = setUp();
    startGame();
    const question = session.state.currentNote;
    assert.equal(session.state.questionOpen, true);
    assert.deepEqual(session.state.header, { kind: 'pair', question: { row: question, replay: false, masked: false }, answer: null });

    const wrong = answer('wrong');
    assert.deepEqual([...marksOf(session.state)], [[`${wrong.string}/${wrong.fret}`, 'wrong']]);
    assert.deepEqual(session.state.status, { message: 'wrongNote', row: wrong, notation: 'anglo', sharpSpelling: session.state.sharpSpelling });
    const partial = answer('partial');
    assert.deepEqual([...marksOf(session.state)], [[`${partial.string}/${partial.fret}`, 'partial']], 'the wrong mark is gone');
    assert.deepEqual(session.state.header.answer, { row: partial, result: 'partial' });
    assert.equal(session.waitingCount(), 0, 'no step before the right answer');
    answer('correct');

    assert.deepEqual(logged(session), [
      'prepareGameSounds',
      'sound false.mp3 after 0',
      'sound octav.mp3 after 0',
      'sound good.mp3 after 0',
    ]);
    assert.deepEqual(session.state.scoreData, [
      { result: 'wrong', noteData: question, points: 0, sharpSpelling: session.state.sharpSpelling },
    ]);
    assert.equal(session.state.questionOpen, false);
    assert.deepEqual(session.state.header.answer, { row: question, result: 'correct' });
    assert.deepEqual(session.state.staff.answer, { row: question, sharpSpelling: session.state.sharpSpelling, result: 'correct' });

    // The board now shows every unison as `active` and every octave as `partial`.
    const marks = marksOf(session.state);
    for (const row of FRETBOARD_NOTES) {
      const expected = { correct: 'active', partial: 'partial', wrong: undefined }[classifyAnswer(question, row)];
      assert.equal(marks.get(`${row.string}/${row.fret}`), expected, `mark of ${row.string}/${row.fret}`);
    }

    session.advance(1999);
    assert.equal(session.state.currentTurn, 0);
    session.advance(1);
    assert.equal(session.state.currentTurn, 1);
    assert.equal(session.state.questionOpen, true);
    assert.notEqual(session.state.currentNote.pitchName, question.pitchName);
    assert.deepEqual(session.state.marks, [], 'the next question starts on a clear board');
  });

  it('warns about a position outside the play area and still takes the next answer as the first', () => {
    const area = { strings: { low: 1, high: 3 }, frets: { low: 0, high: 12 } };
    const { session, answer, startGame } = setUp({ playArea: area });
    session.send({ type: 'toggleSound' });
    startGame();
    const question = session.state.currentNote;
    assert.deepEqual(logged(session).slice(-1), [`target tone ${question.midi}`]);

    const before = session.log.length;
    session.send({ type: 'clickPosition', string: 6, fret: 0 });
    assert.deepEqual(session.state.status, { message: 'outsidePlayArea' });
    assert.deepEqual(session.log.slice(before).map(describeCommand), ['resumeOutput'], 'no tone, no sound');
    assert.deepEqual([session.state.scoreData, session.state.marks, session.state.questionOpen], [[], [], true]);

    const partial = answer('partial', area);
    assert.deepEqual(logged(session).slice(-2), [`answer tone ${partial.midi}`, 'sound octav.mp3 after 1000']);
    assert.deepEqual(session.state.scoreData.map((entry) => entry.result), ['partial']);
  });

  it('with tones on, shows the speaker on the question, and sounds the game sound a second after the tone', () => {
    const { session, answer, startGame } = setUp();
    startGame();
    answer('wrong');
    session.send({ type: 'toggleSound' });
    // The open question is shown again with its speaker; the answer cell goes back to "?".
    assert.deepEqual(session.state.header, { kind: 'pair', question: { row: session.state.currentNote, replay: true, masked: false }, answer: null });
    const correct = answer('correct');
    assert.deepEqual(logged(session).slice(-2), [`answer tone ${correct.midi}`, 'sound good.mp3 after 1000']);
    // During the wait no question is open: the switch redraws nothing.
    const waiting = session.state.header;
    session.send({ type: 'toggleSound' });
    assert.equal(session.state.header, waiting);
  });
});

describe('the notation of the cells', () => {
  it('renames every recorded cell in the spelling of the open question', () => {
    // Seed and area chosen so the first question is spelled with sharps and a
    // later one with flats.
    const blackKeys = { strings: { low: 5, high: 5 }, frets: { low: 1, high: 1 } }; // A#2 alone
    const { session, answer, startGame } = setUp({ playArea: blackKeys, seed: 11 });
    startGame();
    const spellings = [];
    for (let turn = 0; turn < 6; turn++) {
      spellings.push(session.state.sharpSpelling);
      answer('correct', blackKeys);
      session.advance(2000);
    }
    assert.ok(spellings.includes(true) && spellings.includes(false), `spellings ${spellings}`);
    assert.deepEqual(session.state.scoreData.map((entry) => entry.sharpSpelling), spellings.slice(0, 6));
    session.send({ type: 'setNotation', notation: 'latin' });
    const now = session.state.sharpSpelling;
    assert.deepEqual(session.state.scoreData.map((entry) => entry.sharpSpelling), Array(6).fill(now));
  });
});

describe('whole games', () => {
  const CASES = [
    { name: 'ten partial first answers', firsts: Array(10).fill('partial'), total: 5 },
    {
      name: 'seven correct, one partial, two wrong',
      firsts: [
        ...['correct', 'wrong', 'correct', 'correct', 'partial'],
        ...['correct', 'wrong', 'correct', 'correct', 'correct'],
      ],
      total: 7.5,
    },
    { name: 'ten correct', firsts: Array(10).fill('correct'), total: 10 },
    { name: 'ten wrong', firsts: Array(10).fill('wrong'), total: 0 },
  ];

  for (const { name, firsts, total } of CASES) {
    it(`${name}: the game ends with ${total}`, () => {
      const { session, answer, startGame } = setUp({ seed: 99 });
      startGame();
      for (const first of firsts) {
        answer(first);
        if (first !== 'correct') answer('correct');
        session.advance(2000);
      }
      assert.deepEqual(session.state.scoreData.map((entry) => entry.result), firsts);
      assert.equal(totalPoints(session.state.scoreData), total);
      assert.equal(logged(session).at(-1), 'sound coda.mp3 after 0');
      assert.equal(logged(session).filter((line) => line.startsWith('sound coda.mp3')).length, 1);
      assert.deepEqual([session.state.currentTurn, session.state.questionOpen, session.waitingCount()], [10, false, 0]);

      // Over: answers change nothing and no question comes.
      const over = session.state;
      const logLength = logged(session).length;
      session.send({ type: 'clickPosition', string: 6, fret: 0 });
      session.advance(5000);
      assert.equal(session.state, over);
      assert.equal(logged(session).length, logLength);
    });
  }
});

describe('no candidate', () => {
  it('alerts, shows no question and ignores answers until a mode press', () => {
    const onlyFSharp2 = { strings: { low: 6, high: 6 }, frets: { low: 2, high: 2 } };
    const { session, startGame } = setUp({ playArea: onlyFSharp2, switches: BOTH_OFF });
    startGame();
    assert.deepEqual(logged(session), ['prepareGameSounds', 'alert Aucune note ne correspond à ces critères']);
    assert.equal(session.state.questionOpen, false);
    assert.deepEqual([session.state.staff.question, session.state.header.kind, session.state.status.message], [null, 'hidden', 'clickPrompt']);
    assert.equal(session.waitingCount(), 0);

    const stalled = session.state;
    session.send({ type: 'clickPosition', string: 6, fret: 2 });
    assert.equal(session.state, stalled);

    session.send({ type: 'setMode', mode: 'score' });
    session.advance(100);
    assert.equal(logged(session).filter((line) => line.startsWith('alert')).length, 2, 'Score draws again with the same settings');
  });
});
