// The interval drill, as rules and through the update with a seeded random
// source: the note each interval leads to and how it is spelled, the judging
// of an answer above and below, the questions the play area and the options
// allow, and a whole series to its end and its record.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { findNoteRow } from '../../../src/music/noteRows.js';
import { isInPlayArea } from '../../../src/music/playArea.js';
import { nextIntervalQuestion, soughtMidi, soughtSpelling } from '../../../src/practice/rules/intervals.js';
import { seededRandom } from '../../../src/practice/rules/random.js';
import { exportRows } from '../../../src/practice/rules/exportRows.js';
import { viewSlices } from '../../../src/practice/slices.js';
import { createSession, describeCommand } from './session.js';
import { FRETBOARD_NOTES } from '../../../src/music/noteTables.js';

const GUITAR = FRETBOARD_NOTES;
const guitar = (string, fret) => findNoteRow(GUITAR, string, fret);
const BOTH_ON = { includeSharp: true, includeFlat: true };

// The drill entered with the play area, options and switches set as by hand,
// and its first question drawn.
function drill({ strings = [1, 6], frets = [0, 18], direction = 'up', only = null, sharps = true, flats = true, seed = 7 } = {}) {
  const session = createSession({ seed });
  session.send({ type: 'movePlayArea', range: 'strings', low: strings[0], high: strings[1] });
  session.send({ type: 'movePlayArea', range: 'frets', low: frets[0], high: frets[1] });
  if (!sharps) session.send({ type: 'toggleAlteration', kind: 'sharp' });
  if (!flats) session.send({ type: 'toggleAlteration', kind: 'flat' });
  session.send({ type: 'setOption', option: 'intervalDirection', value: direction });
  if (only) {
    for (let semitones = 1; semitones <= 12; semitones++) {
      if (!only.includes(semitones)) session.send({ type: 'toggleInterval', semitones });
    }
  }
  session.send({ type: 'setMode', mode: 'intervalles' });
  session.advance(100);
  return session;
}

const asked = (session) => session.held.turn.asked;
const click = (session, row) => session.send({ type: 'clickPosition', string: row.string, fret: row.fret });
const sounds = (session) => session.log.filter((c) => c.type === 'playGameSound').map(describeCommand);

// A position of the play area whose pitch is the one sought, the same note
// in another octave, or neither.
function answering(session, kind) {
  const { sought } = asked(session);
  const area = session.state.playArea;
  const match = {
    correct: (row) => row.midi === sought.midi,
    partial: (row) => row.midi !== sought.midi && row.pitchClass === sought.pitchClass,
    wrong: (row) => row.pitchClass !== sought.pitchClass,
  }[kind];
  return GUITAR.find((row) => isInPlayArea(area, row.string, row.fret) && match(row));
}

describe('the note sought', () => {
  it('lies the interval away, spelled by the letters the interval spans', () => {
    const cases = [
      { from: [1, 0], spelling: false, semitones: 4, direction: 'up', midi: 68, sharp: true, name: 'E4 major third above: G♯4' },
      { from: [2, 1], spelling: false, semitones: 3, direction: 'up', midi: 63, sharp: false, name: 'C4 minor third above: E♭4' },
      { from: [4, 3], spelling: false, semitones: 5, direction: 'up', midi: 58, sharp: false, name: 'F3 fourth above: B♭3' },
      { from: [2, 0], spelling: false, semitones: 1, direction: 'down', midi: 58, sharp: true, name: 'B3 minor second below: A♯3' },
      { from: [2, 1], spelling: false, semitones: 2, direction: 'down', midi: 58, sharp: false, name: 'C4 major second below: B♭3' },
      { from: [4, 0], spelling: false, semitones: 6, direction: 'up', midi: 56, sharp: true, name: 'D3 tritone above: G♯3' },
      { from: [5, 1], spelling: true, semitones: 4, direction: 'up', midi: 50, sharp: true, name: 'A♯2 major third above: C𝄪, a white key' },
      { from: [6, 6], spelling: false, semitones: 4, direction: 'up', midi: 50, sharp: false, name: 'B♭2 major third above: D3' },
      { from: [6, 0], spelling: false, semitones: 12, direction: 'down', midi: 28, sharp: false, name: 'E2 octave below: E1' },
    ];
    for (const { from, spelling, semitones, direction, midi, sharp, name } of cases) {
      const row = guitar(...from);
      const interval = { semitones, direction };
      assert.equal(soughtMidi(row, interval), midi, name);
      assert.equal(soughtSpelling(row, spelling, interval), sharp, name);
    }
  });

  it('is always somewhere in the play area, and both notes obey the accidental switches', () => {
    const area = { strings: { low: 5, high: 6 }, frets: { low: 0, high: 4 } };
    const intervals = { semitones: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12], direction: 'both' };
    for (const switches of [BOTH_ON, { includeSharp: false, includeFlat: false }]) {
      const random = seededRandom(11);
      let last = null;
      for (let draw = 0; draw < 200; draw++) {
        const question = nextIntervalQuestion(GUITAR, area, switches, intervals, last, random);
        const { row, sought, interval } = question;
        assert.ok(isInPlayArea(area, row.string, row.fret) && isInPlayArea(area, sought.string, sought.fret));
        assert.equal(sought.midi, soughtMidi(row, interval));
        if (!switches.includeSharp) assert.ok(row.sharpName === row.flatName && sought.sharpName === sought.flatName, 'naturals only');
        assert.notDeepEqual([row.string, row.fret], last && [last.string, last.fret], 'never the same position twice in a row');
        last = row;
      }
    }
  });
});

describe('an answer', () => {
  it('scores the right pitch 1 and the right note in another octave 0.5, above and below', () => {
    for (const direction of ['up', 'down']) {
      for (const [kind, points, sound] of [['correct', 1, 'good.mp3'], ['partial', 0.5, 'octav.mp3'], ['wrong', 0, 'false.mp3']]) {
        const session = drill({ direction, seed: 3 });
        assert.equal(asked(session).interval.direction, direction);
        click(session, answering(session, kind));
        assert.deepEqual(session.state.scoreData.map(({ points: p }) => p), [points], `${direction} ${kind}`);
        assert.equal(sounds(session).at(-1), `sound ${sound} after 0`);
        assert.equal(session.state.questionOpen, kind !== 'correct', `${direction} ${kind}: a right answer ends it`);
      }
    }
  });

  it('takes any position of the pitch sought, whatever its string, and names it as the interval spells it', () => {
    // E4 alone, an open string, then a major third above: G♯4 on four strings.
    const session = drill({ strings: [1, 4], frets: [0, 14], only: [4], seed: 5 });
    for (let turn = 0; asked(session).row.midi !== 64 && turn < 40; turn++) {
      click(session, answering(session, 'correct'));
      session.advance(2000);
    }
    assert.equal(asked(session).row.midi, 64, 'an E4 came');
    const other = GUITAR.filter((row) => row.midi === 68 && isInPlayArea(session.state.playArea, row.string, row.fret)).at(-1);
    assert.notDeepEqual([other.string, other.fret], [asked(session).sought.string, asked(session).sought.fret]);
    click(session, other);
    assert.equal(session.state.scoreData.at(-1).result, 'correct');
    assert.deepEqual(session.state.header.answer, { row: asked(session).sought, result: 'correct' });
    assert.equal(session.state.sharpSpelling, true, 'G♯, not A♭');
  });

  it('shows the interval and the marked position, never the note sought, until it is found', () => {
    const session = drill({ seed: 9 });
    const { row, interval, sought } = asked(session);
    assert.deepEqual(session.state.header.question, { row, replay: false, masked: true, interval, sharpSpelling: asked(session).sharpSpelling });
    assert.deepEqual(session.state.status, { message: 'intervalPrompt', interval });
    assert.deepEqual(session.state.marks, [{ string: row.string, fret: row.fret, mark: 'asked' }]);
    assert.deepEqual(session.state.staff, { question: { row, sharpSpelling: asked(session).sharpSpelling }, answer: null, sideBySide: true });
    assert.equal(viewSlices(session.held).scoreTable.maskedTurn, 0, 'the score cell hides the note sought');

    const wrong = answering(session, 'wrong');
    click(session, wrong);
    assert.deepEqual(session.state.marks, [
      { string: wrong.string, fret: wrong.fret, mark: 'wrong' },
      { string: row.string, fret: row.fret, mark: 'asked' },
    ]);
    click(session, answering(session, 'correct'));
    const marked = new Map(session.state.marks.map((mark) => [`${mark.string}/${mark.fret}`, mark.mark]));
    assert.equal(marked.get(`${row.string}/${row.fret}`), 'asked', 'the starting note stays marked');
    assert.equal(marked.get(`${sought.string}/${sought.fret}`), 'active');
    assert.equal(viewSlices(session.held).scoreTable.maskedTurn, -1);
  });
});

describe('the questions the settings allow', () => {
  it('asks only the intervals in play, in the direction chosen', () => {
    for (const direction of ['up', 'down', 'both']) {
      const session = drill({ only: [3, 7, 12], direction, seed: 21 });
      const seen = new Set();
      for (let turn = 0; turn < 10; turn++) {
        const { interval } = asked(session);
        assert.ok([3, 7, 12].includes(interval.semitones), `${direction}: ${interval.semitones}`);
        if (direction !== 'both') assert.equal(interval.direction, direction);
        seen.add(interval.direction);
        click(session, answering(session, 'correct'));
        session.advance(2000);
      }
      if (direction === 'both') assert.deepEqual([...seen].sort(), ['down', 'up']);
    }
  });

  it('keeps the last interval in play, and is locked during a series', () => {
    const session = createSession();
    for (let semitones = 1; semitones <= 12; semitones++) session.send({ type: 'toggleInterval', semitones });
    assert.deepEqual(session.state.intervalsInPlay, [12], 'all out but the last, which stays');
    session.send({ type: 'toggleInterval', semitones: 5 });
    assert.deepEqual(session.state.intervalsInPlay, [5, 12], 'in order');
    session.send({ type: 'setMode', mode: 'intervalles' });
    session.send({ type: 'toggleInterval', semitones: 7 });
    session.send({ type: 'setOption', option: 'intervalDirection', value: 'down' });
    assert.deepEqual([session.state.intervalsInPlay, session.state.intervalDirection], [[5, 12], 'up']);
  });

  it('reaches the play area edges: from a one-string area, only what that string holds', () => {
    // String 6, frets 0 to 3: E2 F2 F♯2 G2; nothing lies more than three semitones apart.
    const session = drill({ strings: [6, 6], frets: [0, 3], direction: 'both', seed: 4 });
    for (let turn = 0; turn < 10; turn++) {
      const { row, interval, sought } = asked(session);
      assert.ok(interval.semitones <= 3, `${row.pitchName} ${interval.semitones} ${interval.direction}`);
      assert.equal(sought.string, 6);
      click(session, sought);
      session.advance(2000);
    }
  });

  it('alerts and asks nothing when no interval can be answered in the play area', () => {
    const session = drill({ strings: [6, 6], frets: [0, 3], only: [12] });
    assert.deepEqual(session.log.filter((c) => c.type === 'alert').map(describeCommand), ['alert Aucune note ne correspond à ces critères']);
    assert.equal(session.state.questionOpen, false);
  });
});

describe('a whole series', () => {
  it('runs ten turns to the end message, recorded and exported as the interval drill', () => {
    const session = drill({ seed: 13 });
    const firsts = ['correct', 'partial', 'wrong', 'correct', 'correct', 'wrong', 'partial', 'correct', 'correct', 'correct'];
    for (const first of firsts) {
      session.advance(700);
      click(session, answering(session, first));
      if (first !== 'correct') click(session, answering(session, 'correct'));
      session.advance(2000);
    }
    const end = viewSlices(session.held).endMessage;
    assert.deepEqual(end, { shown: true, total: 7, turns: 10, gameMode: 'intervalles', language: 'fr' });
    const rows = exportRows(session.state.sessionAnswers);
    assert.deepEqual([...new Set(rows.map((row) => row.drill))], ['intervalles']);
    assert.deepEqual(rows.map((row) => row.result), firsts);
    assert.ok(rows.every((row) => row.milliseconds === 700), 'each timed from its question');
  });
});
