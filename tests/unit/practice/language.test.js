// The language of the page's texts through the update: set by the shell's intent, nothing
// else touched, so a series in progress, its score, its delays, the options and the Bilan
// survive a switch.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { FRETBOARD_NOTES } from '../../../src/music/noteTables.js';
import { isInPlayArea } from '../../../src/music/playArea.js';
import { classifyAnswer } from '../../../src/practice/rules/gameRules.js';
import { createSession } from './session.js';

const withoutLanguage = (state) => ({ ...state, language: undefined });

// A score series on the whole neck with its countdown, one question answered wrong and
// then right, the next step and the countdown waiting.
function seriesUnderWay() {
  const session = createSession();
  session.send({ type: 'setOption', option: 'countdownSeconds', value: 8 });
  session.send({ type: 'setOption', option: 'leftHanded', on: true });
  session.send({ type: 'setMode', mode: 'score' });
  session.advance(100);
  const answering = (kind) =>
    FRETBOARD_NOTES.find(
      (row) => isInPlayArea(session.state.playArea, row.string, row.fret) && classifyAnswer(session.state.currentNote, row) === kind,
    );
  for (const kind of ['wrong', 'correct']) {
    const { string, fret } = answering(kind);
    session.advance(700);
    session.send({ type: 'clickPosition', string, fret });
  }
  return session;
}

describe('the page language', () => {
  it('starts in French and takes each language the shell gives, both ways', () => {
    const session = createSession();
    assert.equal(session.state.language, 'fr');
    for (const language of ['en', 'fr', 'en']) {
      session.send({ type: 'setLanguage', language });
      assert.equal(session.state.language, language);
    }
  });

  it('ignores what is not a language of the page, leaving the state as it was', () => {
    const session = createSession();
    session.send({ type: 'setLanguage', language: 'en' });
    for (const language of ['de', 'EN', '', undefined, null]) {
      const before = session.state;
      const { commands } = session.send({ type: 'setLanguage', language });
      assert.equal(session.state, before, String(language));
      assert.deepEqual(commands, []);
    }
  });

  it('keeps a series in progress, its score, its delays and the options through a switch, both ways', () => {
    const session = seriesUnderWay();
    session.send({ type: 'openBilan' });
    const before = session.state;
    const waiting = session.waitingKeys();
    assert.ok(!before.questionOpen && before.scoreData.length === 1 && before.bilanOpen, 'one turn answered, the Bilan open');
    for (const language of ['en', 'fr']) {
      const { commands } = session.send({ type: 'setLanguage', language });
      assert.deepEqual(commands, [], 'no delay cancelled, no sound, no reload');
      assert.deepEqual(withoutLanguage(session.state), withoutLanguage(before));
      assert.deepEqual(session.waitingKeys(), waiting);
    }
    // The series goes on: the next question comes when it was due.
    session.advance(2000);
    assert.equal(session.state.currentTurn, 1);
    assert.equal(session.state.questionOpen, true);
  });
});
