// The session's picture through the update: when it opens and closes, each
// position answered coloured by its latest answer on the neck, the summary
// beside it, and the export of the session's answers, whose rows must pass
// every check the desktop shell makes (shell/session_message.cpp).
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { findNoteRow } from '../../../src/music/noteRows.js';
import { FRETBOARD_NOTES, noteTableOf } from '../../../src/music/noteTables.js';
import { isInPlayArea } from '../../../src/music/playArea.js';
import { classifyAnswer } from '../../../src/practice/rules/gameRules.js';
import { viewSlices } from '../../../src/practice/slices.js';
import { createSession } from './session.js';

const ROW_FIELDS = [
  'date',
  'time',
  'drill',
  'instrument',
  'tuning',
  'capo',
  'string',
  'fret',
  'asked',
  'answered',
  'result',
  'points',
  'milliseconds',
];
const NOTE_NAME = /^[A-G][#b]?[0-9]?$/;
// The open strings of each instrument the page plays, from the last string to the first.
const STANDARD_TUNINGS = { guitare: 'E2 A2 D3 G3 B3 E4', basse: 'E1 A1 D2 G2' };

// A day of the calendar, as the shell checks it.
function isDate(text) {
  const match = /^(\d{4})-(\d\d)-(\d\d)$/.exec(text);
  if (!match) return false;
  const [year, month, day] = match.slice(1).map(Number);
  const date = new Date(Date.UTC(year, month - 1, day));
  return year >= 1970 && date.getUTCMonth() === month - 1 && date.getUTCDate() === day;
}

const isIntegerIn = (value, low, high) => Number.isInteger(value) && value >= low && value <= high;

// What the shell refuses in a row, as it says it; null for a row it takes.
function shellRefusal(row) {
  const keys = Object.keys(row);
  if (keys.length !== ROW_FIELDS.length || !ROW_FIELDS.every((field) => keys.includes(field))) return 'fields';
  const time = /^(\d\d):(\d\d):(\d\d)$/.exec(row.time);
  const checks = {
    date: isDate(row.date),
    time: time !== null && Number(time[1]) < 24 && Number(time[2]) < 60 && Number(time[3]) < 60,
    drill: ['score', 'nommer', 'intervalles', 'ecoute'].includes(row.drill),
    instrument: ['guitare', 'basse'].includes(row.instrument),
    tuning: row.tuning === STANDARD_TUNINGS[row.instrument],
    capo: row.capo === 0,
    string: isIntegerIn(row.string, 1, row.instrument === 'basse' ? 4 : 6),
    fret: isIntegerIn(row.fret, 0, 18),
    asked: typeof row.asked === 'string' && NOTE_NAME.test(row.asked),
    answered: typeof row.answered === 'string' && (row.answered === '' || NOTE_NAME.test(row.answered)),
    result: ['correct', 'partial', 'wrong', 'timeout'].includes(row.result),
    points: [0, 0.5, 1].includes(row.points),
    milliseconds: isIntegerIn(row.milliseconds, 0, 86_400_000),
  };
  return ROW_FIELDS.find((field) => !checks[field]) ?? null;
}

const guitar = (string, fret) => findNoteRow(FRETBOARD_NOTES, string, fret);

const LETTER_SEMITONES = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };
// "Db3" to its MIDI number.
function midiOf(name) {
  const [, letter, accidental, octave] = /^([A-G])([#b]?)(\d)$/.exec(name);
  return (Number(octave) + 1) * 12 + LETTER_SEMITONES[letter] + (accidental === '#' ? 1 : accidental === 'b' ? -1 : 0);
}

// The score game on the whole neck.
function scoreOn({ countdownSeconds = 0, seed = 7 } = {}) {
  const session = createSession({ seed });
  if (countdownSeconds) session.send({ type: 'setOption', option: 'countdownSeconds', value: countdownSeconds });
  session.send({ type: 'setMode', mode: 'score' });
  session.advance(100);
  return session;
}

// A position of the play area answering the open score question with `kind`.
const rowAnswering = (session, kind) =>
  FRETBOARD_NOTES.find(
    (row) => isInPlayArea(session.state.playArea, row.string, row.fret) && classifyAnswer(session.state.currentNote, row) === kind,
  );

// `afterMs` after the question, a first answer of `kind`, then the right one, then the wait.
function answer(session, kind, afterMs) {
  session.advance(afterMs);
  for (const each of kind === 'correct' ? ['correct'] : [kind, 'correct']) {
    const row = rowAnswering(session, each);
    session.send({ type: 'clickPosition', string: row.string, fret: row.fret });
  }
  session.advance(2000);
}

describe('opening and closing', () => {
  it('opens only while no question waits; Escape, its button, a mode press or the next question close it', () => {
    const session = scoreOn();
    session.send({ type: 'openBilan' });
    assert.equal(session.state.bilanOpen, false, 'a question waits');
    assert.equal(viewSlices(session.state).bilan.enabled, false);

    answer(session, 'correct', 500);
    session.send({ type: 'setMode', mode: 'libre' });
    session.send({ type: 'toggleOptionsPanel' });
    session.send({ type: 'openBilan' });
    assert.deepEqual([session.state.bilanOpen, session.state.optionsOpen], [true, false], 'the options give way');
    session.send({ type: 'escape' });
    assert.equal(session.state.bilanOpen, false);

    session.send({ type: 'openBilan' });
    session.send({ type: 'openHelp' });
    session.send({ type: 'escape' });
    assert.deepEqual([session.state.helpOpen, session.state.bilanOpen], [false, true], 'the help panel closes first');
    session.send({ type: 'closeBilan' });
    assert.equal(session.state.bilanOpen, false);

    session.send({ type: 'openBilan' });
    session.send({ type: 'setMode', mode: 'score' });
    assert.equal(session.state.bilanOpen, false, 'a mode press');

    // Opened during the wait after a right answer, it gives way to the next question.
    session.advance(100);
    const right = rowAnswering(session, 'correct');
    session.send({ type: 'clickPosition', string: right.string, fret: right.fret });
    session.send({ type: 'openBilan' });
    assert.equal(session.state.bilanOpen, true);
    session.advance(2000);
    assert.deepEqual([session.state.bilanOpen, session.state.questionOpen], [false, true]);
  });

  it('leaves the neck to the picture: clicks answer nothing while it is open', () => {
    const session = createSession();
    session.send({ type: 'openBilan' });
    session.send({ type: 'clickPosition', string: 3, fret: 5 });
    assert.deepEqual([session.state.currentNote, session.state.marks], [null, []]);
  });
});

describe('the picture', () => {
  it('colours each position by its latest answer: right under 3 s, right but slow, missed', () => {
    const session = createSession();
    // The drill on one position at a time, so the position asked is known.
    const ask = (string, fret, right, afterMs) => {
      session.send({ type: 'setMode', mode: 'libre' });
      session.send({ type: 'movePlayArea', range: 'strings', low: string, high: string });
      session.send({ type: 'movePlayArea', range: 'frets', low: fret, high: fret });
      session.send({ type: 'setMode', mode: 'nommer' });
      session.advance(100 + afterMs);
      const { pitchClass } = session.state.currentNote;
      session.send({ type: 'pressNoteKey', pitchClass: right ? pitchClass : (pitchClass + 1) % 12 });
    };
    ask(6, 3, false, 1000);
    ask(6, 3, true, 1500); // G2: missed, then right and fast
    ask(5, 2, true, 3000); // C#3: right but slow, at 3 s exactly
    ask(4, 4, true, 800);
    ask(4, 4, false, 900); // F#3: right, then missed
    ask(1, 0, true, 2999); // E4: right, just under 3 s
    session.send({ type: 'setMode', mode: 'libre' });
    session.send({ type: 'openBilan' });

    const { marks } = viewSlices(session.state).fretboard;
    const picture = marks.map(({ string, fret, mark, answers }) => [`${string}/${fret}`, mark, answers.count]);
    assert.deepEqual(picture.sort(), [
      ['1/0', 'bilan-fast', 1],
      ['4/4', 'bilan-missed', 2],
      ['5/2', 'bilan-slow', 1],
      ['6/3', 'bilan-fast', 2],
    ]);
    assert.equal(marks.find((mark) => mark.string === 4).answers.latest.result, 'wrong');

    const { summary } = viewSlices(session.state).bilan;
    assert.deepEqual(summary.points.map((point) => [point.milliseconds, point.outcome]), [
      [1000, 'missed'], [1500, 'fast'], [3000, 'slow'], [800, 'fast'], [900, 'missed'], [2999, 'fast'],
    ]);
    assert.equal(summary.count, 6);
    assert.equal(summary.meanMs, (1000 + 1500 + 3000 + 800 + 900 + 2999) / 6);
    assert.equal(summary.rightFirstShare, 4 / 6);

    session.send({ type: 'closeBilan' });
    assert.deepEqual(viewSlices(session.state).fretboard.marks, [], 'the neck shows what it showed before');
  });

  it('in the score game, colours the position answered, or the question\'s when its time ran out', () => {
    // Seed 2: the first question, E3, is drawn at 4/2 and lies at 5/7 and 6/12 too.
    const session = createSession({ seed: 2 });
    // Strings 6 to 4, frets 0 to 12: most notes lie at two or three positions.
    session.send({ type: 'movePlayArea', range: 'strings', low: 4, high: 6 });
    session.send({ type: 'movePlayArea', range: 'frets', low: 0, high: 12 });
    session.send({ type: 'setOption', option: 'countdownSeconds', value: 8 });
    session.send({ type: 'setMode', mode: 'score' });
    session.advance(100);
    const clicked = [];
    for (let turn = 0; turn < 3; turn++) {
      const question = session.state.currentNote;
      // The first turn is answered right at another position of its pitch,
      // the second first at a wrong one, the third not at all.
      const other = (row) =>
        isInPlayArea(session.state.playArea, row.string, row.fret) && row !== question && !clicked.includes(`${row.string}/${row.fret}`);
      const right = FRETBOARD_NOTES.find((row) => other(row) && row.midi === question.midi) ?? question;
      const wrong = FRETBOARD_NOTES.find((row) => other(row) && classifyAnswer(question, row) === 'wrong');
      if (turn < 2) {
        const first = turn === 0 ? right : wrong;
        clicked.push(`${first.string}/${first.fret}`);
        session.send({ type: 'clickPosition', string: first.string, fret: first.fret });
        session.send({ type: 'clickPosition', string: right.string, fret: right.fret });
        session.advance(2000);
      } else {
        clicked.push(`${question.string}/${question.fret}`);
        session.advance(8000 + 2000);
      }
    }
    session.send({ type: 'setMode', mode: 'libre' });
    session.send({ type: 'openBilan' });
    assert.notEqual(clicked[0], '4/2', 'answered at another position than the one drawn');
    const marks = viewSlices(session.state).fretboard.marks;
    const markOf = (key) => marks.find((mark) => `${mark.string}/${mark.fret}` === key)?.mark;
    assert.deepEqual(clicked.map(markOf), ['bilan-fast', 'bilan-missed', 'bilan-missed']);
    assert.equal(marks.length, new Set(clicked).size);
  });

  it('shows the positions of the instrument on screen, and counts the others', () => {
    const session = scoreOn();
    answer(session, 'correct', 700);
    session.send({ type: 'setMode', mode: 'libre' });
    session.send({ type: 'setInstrument', instrument: 'basse' });
    session.send({ type: 'openBilan' });
    const { fretboard, bilan } = viewSlices(session.state);
    const guitar = { instrument: 'guitare', tuning: 'E2 A2 D3 G3 B3 E4' };
    assert.deepEqual([fretboard.marks, bilan.elsewhere, bilan.summary.count], [[], { count: 1, neck: guitar }, 1]);
  });

  it('feeds on both drills, and a timeout is a miss without a time of its own in the mean', () => {
    const session = scoreOn({ countdownSeconds: 3 });
    session.advance(3000);
    session.advance(2000);
    answer(session, 'correct', 1200);
    session.send({ type: 'setMode', mode: 'nommer' });
    session.advance(100);
    session.advance(600);
    session.send({ type: 'pressNoteKey', pitchClass: session.state.currentNote.pitchClass });
    session.send({ type: 'setMode', mode: 'libre' });
    session.send({ type: 'openBilan' });
    const { summary } = viewSlices(session.state).bilan;
    assert.deepEqual(session.state.sessionAnswers.map((each) => each.drill), ['score', 'score', 'nommer']);
    assert.deepEqual(summary.points.map((point) => point.outcome), ['missed', 'fast', 'fast']);
    assert.deepEqual([summary.count, summary.meanMs, summary.rightFirstShare], [3, 900, 2 / 3]);
  });
});

describe('the export', () => {
  it('dates each answer by the day it was given, and gives the open strings of its instrument', () => {
    // Three seconds before midnight.
    const session = createSession({ firstDay: '2026-06-01', startOfDay: 24 * 3600 - 3 });
    const answerRight = (afterMs) => {
      session.advance(afterMs);
      const row = noteTableOf({ instrument: session.state.instrument, tuning: session.state.tuning, capo: session.state.capo }).find(
        (each) => isInPlayArea(session.state.playArea, each.string, each.fret) && classifyAnswer(session.state.currentNote, each) === 'correct',
      );
      session.send({ type: 'clickPosition', string: row.string, fret: row.fret });
      session.advance(2000);
    };
    session.send({ type: 'setMode', mode: 'score' });
    session.advance(100);
    answerRight(500);
    answerRight(1000);
    session.send({ type: 'setMode', mode: 'libre' });
    session.send({ type: 'setInstrument', instrument: 'basse' });
    session.send({ type: 'setMode', mode: 'score' });
    session.advance(100);
    answerRight(500);
    session.send({ type: 'setMode', mode: 'libre' });
    session.send({ type: 'openBilan' });
    session.send({ type: 'exportAnswers' });
    const { rows } = session.log.find((each) => each.type === 'exportSession');
    assert.deepEqual(rows.map(shellRefusal), [null, null, null]);
    assert.deepEqual(
      rows.map(({ date, time, instrument, tuning, capo }) => [date, time, instrument, tuning, capo]),
      [
        ['2026-06-01', '23:59:57', 'guitare', 'E2 A2 D3 G3 B3 E4', 0],
        ['2026-06-02', '00:00:00', 'guitare', 'E2 A2 D3 G3 B3 E4', 0],
        ['2026-06-02', '00:00:03', 'basse', 'E1 A1 D2 G2', 0],
      ],
    );
  });

  it('hands the shell one row per answer, each passing its checks, and shows its answer', () => {
    const session = scoreOn({ countdownSeconds: 5 });
    answer(session, 'wrong', 1234.6);
    answer(session, 'partial', 400);
    session.advance(5000);
    session.advance(2000);
    answer(session, 'correct', 2000);
    session.send({ type: 'setMode', mode: 'libre' });
    session.send({ type: 'openBilan' });
    session.send({ type: 'exportAnswers' });
    const [command] = session.log.filter((each) => each.type === 'exportSession');
    assert.ok(command, 'the export asked for');
    const { rows } = command;
    assert.deepEqual(rows.map(shellRefusal), [null, null, null, null]);
    assert.deepEqual(rows.map(({ result, points, milliseconds }) => [result, points, milliseconds]), [
      ['wrong', 0, 1235],
      ['partial', 0.5, 400],
      ['timeout', 0, 5000],
      ['correct', 1, 2000],
    ]);
    assert.equal(rows[2].answered, '');
    // The position answered, and the note it holds; the question's when its time ran out.
    rows.forEach((row, index) => {
      const named = index === 2 ? row.asked : row.answered;
      assert.equal(midiOf(named), guitar(row.string, row.fret).midi, `row ${index + 1}`);
    });
    assert.deepEqual([session.state.exporting, viewSlices(session.state).bilan.exporting], [true, true]);

    session.send({ type: 'exportAnswers' });
    assert.equal(session.log.filter((each) => each.type === 'exportSession').length, 1, 'one export at a time');
    session.send({ type: 'exportFinished', outcome: 'failed', message: "Impossible d'enregistrer le fichier : le disque est plein." });
    assert.deepEqual(viewSlices(session.state).bilan.exportResult, {
      outcome: 'failed',
      message: "Impossible d'enregistrer le fichier : le disque est plein.",
    });
    assert.equal(session.state.sessionAnswers.length, 4, 'nothing of the session lost');
    session.send({ type: 'exportAnswers' });
    assert.equal(session.log.filter((each) => each.type === 'exportSession').length, 2, 'tried again');
    session.send({ type: 'exportFinished', outcome: 'bogus', message: 'x' });
    assert.equal(session.state.exporting, true, 'an answer of no known outcome is not one');
  });

  it('names notes as shown: the question in its spelling with its octave, a given name without; the position answered', () => {
    const session = createSession();
    session.send({ type: 'toggleAlteration', kind: 'sharp' });
    // The drill on A♯3/B♭3 alone (string 3, fret 3), asked with a flat, named with a sharp.
    session.send({ type: 'movePlayArea', range: 'strings', low: 3, high: 3 });
    session.send({ type: 'movePlayArea', range: 'frets', low: 3, high: 3 });
    session.send({ type: 'setMode', mode: 'nommer' });
    session.advance(100);
    session.send({ type: 'typeCharacter', character: 'A' });
    session.send({ type: 'typeCharacter', character: '#' });
    // The score game on F2 and F♯2/G♭2 (string 6, frets 1 and 2), answered with the other.
    session.send({ type: 'setMode', mode: 'libre' });
    session.send({ type: 'movePlayArea', range: 'strings', low: 6, high: 6 });
    session.send({ type: 'movePlayArea', range: 'frets', low: 1, high: 2 });
    session.send({ type: 'setMode', mode: 'score' });
    session.advance(100);
    const other = session.state.currentNote.fret === 1 ? 2 : 1;
    session.send({ type: 'clickPosition', string: 6, fret: other });
    session.send({ type: 'setMode', mode: 'libre' });
    session.send({ type: 'openBilan' });
    session.send({ type: 'exportAnswers' });
    const { rows } = session.log.find((each) => each.type === 'exportSession');
    const names = { 1: 'F2', 2: 'Gb2' };
    assert.deepEqual(rows.map(({ drill, string, fret, asked, answered, result }) => [drill, string, fret, asked, answered, result]), [
      ['nommer', 3, 3, 'Bb3', 'A#', 'correct'],
      ['score', 6, other, names[3 - other], names[other], 'wrong'],
    ]);
    assert.deepEqual(rows.map(shellRefusal), [null, null]);
  });

  it('is not asked with no answer yet, nor with the picture closed', () => {
    const session = createSession();
    session.send({ type: 'exportAnswers' });
    session.send({ type: 'openBilan' });
    session.send({ type: 'exportAnswers' });
    assert.deepEqual(session.log.filter((each) => each.type === 'exportSession'), []);
    assert.equal(viewSlices(session.state).bilan.summary.count, 0);
  });

  it('a time too long for the shell is written at its longest', () => {
    const session = createSession();
    session.send({ type: 'setMode', mode: 'score' });
    session.advance(100);
    session.advance(90_000_000);
    const right = FRETBOARD_NOTES.find((row) => classifyAnswer(session.state.currentNote, row) === 'correct');
    session.send({ type: 'clickPosition', string: right.string, fret: right.fret });
    session.send({ type: 'setMode', mode: 'libre' });
    session.send({ type: 'openBilan' });
    session.send({ type: 'exportAnswers' });
    const { rows } = session.log.find((each) => each.type === 'exportSession');
    assert.deepEqual([rows[0].milliseconds, rows[0].time, shellRefusal(rows[0])], [86_400_000, '15:00:00', null]);
  });
});
