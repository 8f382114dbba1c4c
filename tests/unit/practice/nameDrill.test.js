// The drill "name the note" through the update: the positions it marks, the
// names it takes (note keys and typing, in every notation and spelling), its
// scoring, and Escape or a mode press ending it.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { findNoteRow } from '../../../src/music/noteRows.js';
import { nextAskedPosition } from '../../../src/practice/rules/nameDrill.js';
import { viewSlices } from '../../../src/practice/slices.js';
import { createSession, describeCommand } from './session.js';
import { FRETBOARD_NOTES } from '../../../src/music/noteTables.js';

const BOTH_ON = { includeSharp: true, includeFlat: true };

// The page at launch with the play area, switches and notation set as by
// hand, then the drill entered and its first question drawn.
function drill({ strings = [1, 6], frets = [0, 18], switches = BOTH_ON, notation = 'anglo', soundMode = false, seed = 7 } = {}) {
  const session = createSession({ seed });
  session.send({ type: 'movePlayArea', range: 'strings', low: strings[0], high: strings[1] });
  session.send({ type: 'movePlayArea', range: 'frets', low: frets[0], high: frets[1] });
  for (const [kind, id] of [['sharp', 'includeSharp'], ['flat', 'includeFlat']]) {
    if (session.state.accidentals[id] !== switches[id]) session.send({ type: 'toggleAlteration', kind });
  }
  session.send({ type: 'setNotation', notation });
  if (soundMode) session.send({ type: 'toggleSound' });
  session.send({ type: 'setMode', mode: 'nommer' });
  session.advance(100);
  return session;
}

// A drill whose every question is the one position given.
const drillOn = (string, fret, options = {}) => drill({ strings: [string, string], frets: [fret, fret], ...options });

const type = (session, text) => {
  for (const character of text) session.send({ type: 'typeCharacter', character });
};
const sounds = (session) => session.log.filter((c) => c.type === 'playGameSound').map(describeCommand);
const position = (row) => `${row.string}/${row.fret}`;
const guitar = (string, fret) => findNoteRow(FRETBOARD_NOTES, string, fret);

describe('the question', () => {
  it('marks one position of the play area and hides its name and staff until it is found', () => {
    const session = drill({ strings: [5, 6], frets: [0, 3] });
    const { currentNote, marks, header, staff, status, questionOpen } = session.state;
    assert.equal(questionOpen, true);
    assert.ok(currentNote.string >= 5 && currentNote.fret <= 3, 'inside the play area');
    assert.deepEqual(marks, [{ string: currentNote.string, fret: currentNote.fret, mark: 'asked' }]);
    assert.deepEqual(header, { kind: 'pair', question: { row: currentNote, replay: false, masked: true }, answer: null });
    assert.deepEqual(staff, { question: null, answer: null });
    assert.equal(status.message, 'namePrompt');
    const slices = viewSlices(session.state);
    assert.deepEqual([slices.scoreTable.openTurn, slices.scoreTable.maskedTurn], [0, 0]);
    assert.equal(slices.noteKeys.shown, true);
  });

  it('comes 100 ms after the mode press, as the score game\'s does', () => {
    const session = createSession();
    session.send({ type: 'setMode', mode: 'nommer' });
    session.advance(99);
    assert.equal(session.state.questionOpen, false);
    session.advance(1);
    assert.equal(session.state.questionOpen, true);
  });

  it('asks natural notes only with both switches off', () => {
    const session = drill({ strings: [6, 6], frets: [0, 12], switches: { includeSharp: false, includeFlat: false } });
    for (let turn = 0; turn < 10; turn++) {
      assert.equal(session.state.currentNote.sharpName, session.state.currentNote.flatName, `turn ${turn + 1}`);
      session.send({ type: 'pressNoteKey', pitchClass: session.state.currentNote.pitchClass });
      session.advance(2000);
    }
  });

  it('never marks the same position twice in a row, unless it is the only one', () => {
    const alternating = drill({ strings: [6, 6], frets: [0, 1] });
    const asked = [];
    for (let turn = 0; turn < 10; turn++) {
      asked.push(position(alternating.state.currentNote));
      alternating.send({ type: 'pressNoteKey', pitchClass: alternating.state.currentNote.pitchClass });
      alternating.advance(2000);
    }
    for (let turn = 1; turn < 10; turn++) assert.notEqual(asked[turn], asked[turn - 1], `turn ${turn + 1}`);

    const single = drillOn(4, 2);
    for (let turn = 0; turn < 3; turn++) {
      assert.equal(position(single.state.currentNote), '4/2');
      single.send({ type: 'pressNoteKey', pitchClass: single.state.currentNote.pitchClass });
      single.advance(2000);
    }
  });

  // Two positions of one pitch: the score game's rule (another pitch) could
  // never leave the first; the drill's (another position) alternates them.
  it('counts a repeat by position, not by pitch', () => {
    const a2 = [guitar(6, 5), guitar(5, 0)];
    const area = { strings: { low: 1, high: 6 }, frets: { low: 0, high: 18 } };
    let last = a2[0];
    let next = 0;
    const random = () => [0, 0.9][next++ % 2];
    for (let draw = 0; draw < 4; draw++) {
      const { note } = nextAskedPosition(a2, area, BOTH_ON, last, random);
      assert.notEqual(note, last);
      last = note;
    }
  });
});

describe('an answer', () => {
  // Each question is the only position of its play area; every answer is
  // typed, or pressed as a note key, in the notation given.
  const CASES = [
    { at: [5, 4], notation: 'anglo', typed: ['C#', 'c#', 'Db', 'db', 'C♯', 'D♭'], wrong: ['C', 'D', 'Eb'] },
    { at: [5, 4], notation: 'latin', typed: ['do#', 'Do#', 'reb', 'réb', 'RÉb', 'ré♭', 'C#'], wrong: ['do', 'mib'] },
    { at: [5, 4], notation: 'both', typed: ['db', 'do#', 'D♭', 'Ré♭'], wrong: ['solb'] },
    { at: [6, 1], notation: 'anglo', typed: ['F', 'f', 'E#', 'e♯'], wrong: ['Fb', 'Gb'] },
    { at: [6, 7], notation: 'latin', typed: ['si', 'SI', 'Cb', 'dob', 'do♭'], wrong: ['sib', 'B#'] },
    { at: [5, 3], notation: 'both', typed: ['C', 'do', 'B#', 'si#', 'sí♯'], wrong: ['Cb', 'dob'] },
  ];
  for (const { at, notation, typed, wrong } of CASES) {
    const question = guitar(...at);
    for (const [text, expected] of [...typed.map((t) => [t, 'correct']), ...wrong.map((t) => [t, 'wrong'])]) {
      it(`"${text}" for ${question.pitchName} in ${notation} notation is ${expected}`, () => {
        const session = drillOn(...at, { notation });
        type(session, text);
        session.send({ type: 'commitTyped' });
        assert.equal(session.state.scoreData[0]?.result, expected);
        assert.equal(session.state.questionOpen, expected === 'wrong');
        assert.equal(session.state.typedAnswer, '');
      });
    }
  }

  it('from a note key counts every enharmonic spelling alike and is named as the keys are spelled', () => {
    const cases = [
      { switches: { includeSharp: true, includeFlat: false }, spelled: { letter: 'C', accidental: '#' } },
      { switches: { includeSharp: false, includeFlat: true }, spelled: { letter: 'D', accidental: 'b' } },
    ];
    for (const { switches, spelled } of cases) {
      const session = drillOn(5, 4, { switches });
      session.send({ type: 'pressNoteKey', pitchClass: 1 });
      assert.deepEqual(session.state.header.answer, { spelled, result: 'correct' });
    }
    // A key spelled both ways is named as the question is spelled.
    const both = drillOn(5, 4);
    both.send({ type: 'pressNoteKey', pitchClass: 3 });
    const expected = both.state.sharpSpelling ? { letter: 'D', accidental: '#' } : { letter: 'E', accidental: 'b' };
    assert.deepEqual(both.state.header.answer, { spelled: expected, result: 'wrong' });
  });

  it('wrong, then right: the first is scored, the turn ends on the right one with its name and staff', () => {
    const session = drillOn(6, 5, { soundMode: true }); // A2
    const question = session.state.currentNote;
    session.send({ type: 'pressNoteKey', pitchClass: 7 }); // G
    assert.deepEqual(session.state.status, { message: 'wrongName', spelled: { letter: 'G', accidental: '' }, notation: 'anglo' });
    assert.equal(session.state.header.question.masked, true, 'still "?"');
    assert.deepEqual(session.state.staff, { question: null, answer: null });
    assert.deepEqual(viewSlices(session.state).scoreTable.maskedTurn, 0, 'the recorded cell keeps "?"');
    assert.equal(session.waitingCount(), 0);
    session.send({ type: 'pressNoteKey', pitchClass: 9 }); // A
    assert.deepEqual(session.state.scoreData, [{ result: 'wrong', noteData: question, points: 0, sharpSpelling: false }]);
    assert.equal(session.state.status.message, 'correct');
    assert.deepEqual(session.state.header.question, { row: question, replay: true, masked: false });
    assert.deepEqual(session.state.staff, { question: { row: question, sharpSpelling: false }, answer: null });
    assert.deepEqual(viewSlices(session.state).scoreTable.maskedTurn, -1);
    // The asked position and every unison show as found, the octaves faintly.
    assert.ok(session.state.marks.some((m) => m.mark === 'active' && m.string === 6 && m.fret === 5));
    // The question's tone, then each answer's tone in the question's octave
    // and its sound a second later.
    assert.deepEqual(session.log.filter((c) => c.type === 'playTone' || c.type === 'playGameSound').map(describeCommand), [
      'target tone 45', 'answer tone 43', 'sound false.mp3 after 1000', 'answer tone 45', 'sound good.mp3 after 1000',
    ]);
    session.advance(1999);
    assert.equal(session.state.currentTurn, 0);
    session.advance(1);
    assert.deepEqual([session.state.currentTurn, session.state.questionOpen], [1, true]);
  });

  it('is ignored while no question waits', () => {
    const session = drillOn(6, 5);
    session.send({ type: 'pressNoteKey', pitchClass: 9 });
    const waiting = session.state;
    session.send({ type: 'pressNoteKey', pitchClass: 9 });
    type(session, 'A#');
    session.send({ type: 'clickPosition', string: 6, fret: 5 });
    assert.equal(session.state, waiting);
  });
});

describe('typing', () => {
  it('is taken from the keyboard only while a question waits and the guide is closed', () => {
    const session = drillOn(5, 4);
    const takesNames = () => viewSlices(session.state).keyboard.takesNames;
    assert.equal(takesNames(), true);
    session.send({ type: 'openHelp' });
    assert.equal(takesNames(), false);
    session.send({ type: 'closeHelp' });
    session.send({ type: 'pressNoteKey', pitchClass: 1 });
    assert.equal(takesNames(), false, 'the wait after a right answer');
  });

  it('a bare name waits: an accidental commits at once, Enter or the pause commits it bare', () => {
    const accidental = drillOn(5, 4);
    type(accidental, 'D');
    assert.deepEqual([accidental.state.typedAnswer, accidental.state.scoreData.length], ['D', 0]);
    assert.equal(viewSlices(accidental.state).header.typedAnswer, 'D', 'shown in the answer cell');
    type(accidental, 'b');
    assert.equal(accidental.state.scoreData[0].result, 'correct');

    const paused = drillOn(5, 3); // C3
    type(paused, 'c');
    paused.advance(999);
    assert.equal(paused.state.scoreData.length, 0);
    paused.advance(1);
    assert.equal(paused.state.scoreData[0].result, 'correct');

    const entered = drillOn(5, 3);
    type(entered, 'C');
    entered.send({ type: 'commitTyped' });
    assert.equal(entered.state.scoreData[0].result, 'correct');
    entered.advance(3000);
    assert.equal(entered.state.scoreData.length, 1, 'the pause it cancelled does not answer again');
  });

  it('a syllable begun waits for the rest; each key restarts the pause; Backspace edits', () => {
    const session = drillOn(6, 3, { notation: 'latin' }); // G2
    type(session, 'so');
    session.send({ type: 'commitTyped' });
    session.advance(5000);
    assert.deepEqual([session.state.typedAnswer, session.state.scoreData.length], ['so', 0], 'nothing to commit yet');
    type(session, 'l');
    session.advance(600);
    session.send({ type: 'eraseCharacter' });
    session.advance(5000);
    assert.deepEqual([session.state.typedAnswer, session.state.scoreData.length], ['so', 0], 'Backspace stopped the pause');
    type(session, 'l');
    session.advance(1000);
    assert.equal(session.state.scoreData[0].result, 'correct');
  });

  it('"d" is D after a pause but "do" if an "o" follows, while the Latin names show', () => {
    const latin = drillOn(5, 3, { notation: 'latin' }); // C3
    type(latin, 'd');
    latin.advance(500);
    type(latin, 'o');
    latin.advance(1000);
    assert.equal(latin.state.scoreData[0].result, 'correct');

    const english = drillOn(5, 3); // C3
    type(english, 'do');
    assert.equal(english.state.typedAnswer, 'd', 'no syllables in the English notation');
    english.advance(1000);
    assert.equal(english.state.scoreData[0].result, 'wrong');
  });

  it('ignores keys that make no name', () => {
    const session = drillOn(5, 3);
    type(session, '#x7');
    assert.equal(session.state.typedAnswer, '');
    type(session, 'AB');
    assert.equal(session.state.typedAnswer, 'A');
  });
});

describe('a whole series', () => {
  it('ten turns, a total of right first answers and the end message naming the drill', () => {
    const session = drill({ strings: [1, 3], frets: [0, 5], seed: 21 });
    const firsts = ['correct', 'wrong', 'correct', 'correct', 'wrong', 'correct', 'correct', 'correct', 'wrong', 'correct'];
    for (const first of firsts) {
      const { pitchClass } = session.state.currentNote;
      if (first === 'wrong') session.send({ type: 'pressNoteKey', pitchClass: (pitchClass + 1) % 12 });
      session.send({ type: 'pressNoteKey', pitchClass });
      session.advance(2000);
    }
    assert.deepEqual(session.state.scoreData.map((entry) => entry.points), firsts.map((first) => (first === 'correct' ? 1 : 0)));
    assert.deepEqual(viewSlices(session.state).endMessage, { shown: true, total: 7, turns: 10, gameMode: 'nommer', language: 'fr' });
    assert.equal(sounds(session).at(-1), 'sound coda.mp3 after 0');
    assert.equal(session.waitingCount(), 0);
  });
});

describe('the end of a series', () => {
  it('Escape ends it with the turns played, shows the open question, and comes once', () => {
    const session = drill({ strings: [6, 6], frets: [0, 5] });
    for (let turn = 0; turn < 3; turn++) {
      session.send({ type: 'pressNoteKey', pitchClass: session.state.currentNote.pitchClass });
      session.advance(2000);
    }
    session.send({ type: 'pressNoteKey', pitchClass: (session.state.currentNote.pitchClass + 1) % 12 });
    type(session, 'D');
    const question = session.state.currentNote;
    session.send({ type: 'escape' });
    assert.deepEqual(viewSlices(session.state).endMessage, { shown: true, total: 3, turns: 4, gameMode: 'nommer', language: 'fr' });
    assert.deepEqual([session.state.questionOpen, session.state.typedAnswer, session.waitingCount()], [false, '', 0]);
    assert.equal(session.state.header.question.masked, false);
    assert.deepEqual(session.state.staff.question.row, question);
    assert.equal(session.state.status.message, 'clickPrompt', 'no longer asking');
    assert.equal(sounds(session).at(-1), 'sound coda.mp3 after 0');
    const ended = session.state;
    session.send({ type: 'escape' });
    assert.equal(session.state, ended);
  });

  it('Escape closes the help panel first, then the options panel, and ends nothing else', () => {
    const session = drillOn(6, 5);
    session.send({ type: 'openHelp' });
    session.send({ type: 'toggleOptionsPanel' });
    session.send({ type: 'escape' });
    assert.deepEqual([session.state.helpOpen, session.state.optionsOpen, session.state.questionOpen], [false, true, true]);
    session.send({ type: 'escape' });
    assert.deepEqual([session.state.optionsOpen, session.state.questionOpen], [false, true]);
    session.send({ type: 'escape' });
    assert.equal(session.state.questionOpen, false);

    const score = createSession();
    score.send({ type: 'setMode', mode: 'score' });
    score.advance(100);
    const asked = score.state;
    score.send({ type: 'escape' });
    assert.equal(score.state, asked, 'Escape leaves the score game alone');
  });

  it('a mode press ends it: Libre leaves it, Nommer la note restarts it, with nothing left pending', () => {
    const session = drillOn(6, 5);
    type(session, 'A');
    session.send({ type: 'setMode', mode: 'nommer' });
    assert.deepEqual([session.state.scoreData.length, session.state.typedAnswer, session.state.questionOpen], [0, '', false]);
    assert.deepEqual(session.state.marks, []);
    session.advance(1000);
    assert.deepEqual([session.state.questionOpen, session.state.scoreData.length], [true, 0], 'the pause did not answer');
    session.send({ type: 'setMode', mode: 'libre' });
    assert.equal(session.waitingCount(), 0);
    assert.equal(session.state.header.kind, 'placeholder');
    assert.equal(viewSlices(session.state).noteKeys.shown, false);
  });

  it('locks the settings and the options as the score game does', () => {
    const session = drillOn(6, 5);
    const before = session.state;
    for (const intent of [
      { type: 'setInstrument', instrument: 'basse' },
      { type: 'setView', viewMode: 'objectif' },
      { type: 'toggleAlteration', kind: 'sharp' },
      { type: 'movePlayArea', range: 'frets', low: 0, high: 18 },
      { type: 'applyPreset', id: 1 },
      { type: 'setOption', option: 'leftHanded', on: true },
    ]) {
      session.send(intent);
      assert.equal(session.state, before, intent.type);
    }
    session.send({ type: 'setNotation', notation: 'latin' });
    assert.equal(session.state.notation, 'latin', 'the notation stays free');
  });
});
