// The options through the update: the score game's question on the staff
// alone, the left-handed view, the options panel, and the fingerboard's
// keyboard place moved by the arrow keys.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { FRETBOARD_NOTES } from '../../../src/music/noteTables.js';
import { classifyAnswer } from '../../../src/practice/rules/gameRules.js';
import { viewSlices } from '../../../src/practice/slices.js';
import { createSession } from './session.js';

function answer(session, kind) {
  const row = FRETBOARD_NOTES.find((each) => classifyAnswer(session.state.currentNote, each) === kind);
  session.send({ type: 'clickPosition', string: row.string, fret: row.fret });
  return row;
}

describe('the staff alone', () => {
  it('keeps the question\'s name out of the header and its cell until it is found, and shows the staff', () => {
    const session = createSession();
    session.send({ type: 'setOption', option: 'staffAlone', on: true });
    session.send({ type: 'toggleSound' });
    session.send({ type: 'setMode', mode: 'score' });
    session.advance(100);
    const question = session.state.currentNote;
    assert.deepEqual(session.state.header.question, { row: question, replay: true, masked: true }, 'the speaker stays');
    assert.deepEqual(session.state.staff.question, { row: question, sharpSpelling: session.state.sharpSpelling });
    assert.equal(viewSlices(session.state).scoreTable.maskedTurn, 0);

    // Tones switched off and on again: the question stays "?".
    session.send({ type: 'toggleSound' });
    session.send({ type: 'toggleSound' });
    assert.equal(session.state.header.question.masked, true);

    const wrong = answer(session, 'wrong');
    assert.deepEqual(session.state.header.answer, { row: wrong, result: 'wrong' }, 'answers are named as usual');
    assert.equal(viewSlices(session.state).scoreTable.maskedTurn, 0, 'the recorded cell keeps "?"');
    answer(session, 'correct');
    assert.equal(session.state.header.question.masked, false);
    assert.equal(viewSlices(session.state).scoreTable.maskedTurn, -1);
    session.advance(2000);
    assert.equal(session.state.header.question.masked, true, 'the next question is asked on the staff alone');
  });

  it('changes nothing of the score game when off', () => {
    const session = createSession();
    session.send({ type: 'setMode', mode: 'score' });
    session.advance(100);
    assert.equal(session.state.header.question.masked, false);
    assert.equal(viewSlices(session.state).scoreTable.maskedTurn, -1);
  });
});

describe('the options', () => {
  it('are off at launch, change only in free exploration, and the panel opens and closes', () => {
    const session = createSession();
    assert.deepEqual(
      viewSlices(session.state).options,
      { optionsOpen: false, staffAlone: false, leftHanded: false, locked: false },
    );
    session.send({ type: 'toggleOptionsPanel' });
    session.send({ type: 'setOption', option: 'leftHanded', on: true });
    assert.deepEqual([session.state.optionsOpen, session.state.leftHanded], [true, true]);
    session.send({ type: 'setMode', mode: 'score' });
    session.send({ type: 'setOption', option: 'leftHanded', on: false });
    session.send({ type: 'setOption', option: 'staffAlone', on: true });
    assert.deepEqual([session.state.leftHanded, session.state.staffAlone], [true, false], 'locked in a series');
    assert.equal(viewSlices(session.state).options.locked, true);
    session.send({ type: 'toggleOptionsPanel' });
    assert.equal(session.state.optionsOpen, false);
    session.send({ type: 'setOption', option: 'unknown', on: true });
    assert.equal(session.state.unknown, undefined);
  });
});

describe('the fingerboard by keyboard', () => {
  // From string 3 fret 5, the four arrows in each view and hand, through the update.
  const CASES = [
    { viewMode: 'tab', leftHanded: false, expected: { up: '2/5', down: '4/5', left: '3/4', right: '3/6' } },
    { viewMode: 'objectif', leftHanded: false, expected: { up: '4/5', down: '2/5', left: '3/6', right: '3/4' } },
    { viewMode: 'tab', leftHanded: true, expected: { up: '2/5', down: '4/5', left: '3/6', right: '3/4' } },
    { viewMode: 'objectif', leftHanded: true, expected: { up: '4/5', down: '2/5', left: '3/4', right: '3/6' } },
  ];
  for (const { viewMode, leftHanded, expected } of CASES) {
    it(`moves the way each arrow points in the ${viewMode} view, ${leftHanded ? 'left' : 'right'}-handed`, () => {
      for (const [direction, position] of Object.entries(expected)) {
        const session = createSession();
        session.send({ type: 'setView', viewMode });
        session.send({ type: 'setOption', option: 'leftHanded', on: leftHanded });
        session.send({ type: 'clickPosition', string: 3, fret: 5 });
        session.send({ type: 'moveBoardFocus', direction });
        const { string, fret } = session.state.boardFocus;
        assert.equal(`${string}/${fret}`, position, direction);
      }
    });
  }

  it('starts on string 1 at the nut, follows a chosen position, and keeps to the bass\'s strings', () => {
    const session = createSession();
    assert.deepEqual(session.state.boardFocus, { string: 1, fret: 0 });
    session.send({ type: 'clickPosition', string: 6, fret: 9 });
    assert.deepEqual(session.state.boardFocus, { string: 6, fret: 9 });
    session.send({ type: 'setInstrument', instrument: 'basse' });
    assert.deepEqual(session.state.boardFocus, { string: 4, fret: 9 });
    session.send({ type: 'setMode', mode: 'score' });
    session.send({ type: 'clickPosition', string: 2, fret: 2 });
    assert.deepEqual(session.state.boardFocus, { string: 4, fret: 9 }, 'a click the game ignores moves nothing');
  });
});
