// What a screen reader is told during a series, through the update with a
// seeded random source: the question, each answer, a countdown that ran out
// and the end with its score, each said once, in order, as the live region
// would say them.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { isInPlayArea } from '../../../src/music/playArea.js';
import { FRETBOARD_NOTES } from '../../../src/music/noteTables.js';
import { classifyAnswer } from '../../../src/practice/rules/gameRules.js';
import { viewSlices } from '../../../src/practice/slices.js';
import { announcementText } from '../../../src/display/announcementTexts.js';
import { createSession } from './session.js';
import { FR } from '../../../src/texts/fr.js';

const GUITAR = FRETBOARD_NOTES;

// The session, and `said()`: every message the live region has said so far,
// one per new key, read after each intent sent and each wait (where at most
// one delay comes due).
function listening(seed) {
  const session = createSession({ seed });
  const messages = [];
  let lastKey = null;
  const listen = () => {
    const { announcement, notation } = viewSlices(session.held).announcer;
    if (announcement && announcement.key !== lastKey) messages.push(announcementText(FR, announcement, notation));
    lastKey = announcement ? announcement.key : null;
  };
  const { send, advance } = session;
  session.send = (intent) => {
    const outcome = send(intent);
    listen();
    return outcome;
  };
  session.advance = (ms) => {
    advance(ms);
    listen();
  };
  return { session, said: () => messages };
}

const scorePosition = (session, kind) =>
  GUITAR.find((row) => isInPlayArea(session.state.playArea, row.string, row.fret) && classifyAnswer(session.state.currentNote, row) === kind);

describe('a score game', () => {
  it('says each question, each answer and the end with its score and times, once each', () => {
    const { session, said } = listening(31);
    session.send({ type: 'setMode', mode: 'score' });
    session.advance(100);
    const first = session.state.currentNote;
    for (let turn = 0; turn < 10; turn++) {
      session.advance(1000);
      if (turn === 0) {
        const wrong = scorePosition(session, 'wrong');
        session.send({ type: 'clickPosition', string: wrong.string, fret: wrong.fret });
        session.send({ type: 'setNotation', notation: 'latin' });
        session.send({ type: 'setNotation', notation: 'anglo' });
      }
      const right = scorePosition(session, 'correct');
      session.send({ type: 'clickPosition', string: right.string, fret: right.fret });
      session.advance(2000);
    }
    const messages = said();
    assert.match(messages[0], new RegExp(`^Trouvez ${first.sharpName[0]}`));
    assert.match(messages[1], /^Ce n'est pas /);
    assert.equal(messages[2], 'Correct');
    assert.match(messages[3], /^Trouvez /);
    assert.equal(messages.length, 1 + 1 + 2 * 10, 'a question and its answer per turn, one wrong answer, the end');
    assert.match(messages.at(-1), /^Série terminée : 9 sur 10\. Temps moyen 1,0\u00a0s ; la plus lente, [A-G].* \d, 1,0\u00a0s\.$/);
  });

  it('says when the time ran out, and which note it was', () => {
    const { session, said } = listening(5);
    session.send({ type: 'setOption', option: 'countdownSeconds', value: 3 });
    session.send({ type: 'setMode', mode: 'score' });
    session.advance(100);
    session.advance(3000);
    assert.match(said().at(-1), /^Temps écoulé : c'était [A-G]/);
  });
});

describe('the name drill', () => {
  it('says the place asked, never its note, then the names given', () => {
    const { session, said } = listening(8);
    session.send({ type: 'movePlayArea', range: 'strings', low: 3, high: 3 });
    session.send({ type: 'movePlayArea', range: 'frets', low: 5, high: 5 });
    session.send({ type: 'setMode', mode: 'nommer' });
    session.advance(100);
    session.send({ type: 'typeCharacter', character: 'D' });
    session.send({ type: 'commitTyped' });
    session.send({ type: 'pressNoteKey', pitchClass: 0 });
    assert.deepEqual(said(), ['Nommez la note marquée : corde 3, case 5', "Ce n'est pas D", 'Correct']);
  });
});

describe('the ear and interval drills', () => {
  it('never say the note the ear drill plays, and name the interval and where it starts', () => {
    const ear = listening(2);
    ear.session.send({ type: 'setMode', mode: 'ecoute' });
    ear.session.advance(100);
    assert.deepEqual(ear.said(), ['Écoutez, puis trouvez la note sur le manche']);

    const interval = listening(2);
    interval.session.send({ type: 'movePlayArea', range: 'strings', low: 1, high: 1 });
    interval.session.send({ type: 'movePlayArea', range: 'frets', low: 0, high: 4 });
    interval.session.send({ type: 'setMode', mode: 'intervalles' });
    interval.session.advance(100);
    assert.match(interval.said()[0], /^Trouvez (la|le|l') .+ (au-dessus|en dessous) de [A-G].* \d, corde 1, (à vide|case \d)$/);
  });
});
