// The learner's file through the update: opening a session file from the
// Bilan, one dialog at a time; the rows joining the history, those held
// already counted once; a refusal that changes nothing; the export of the
// whole history in the page's language; and the Bilan's slices over the
// history: the neck by each position's latest answer, the figures, one mark
// per session and the answers on other necks.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { positionAnswersTitle } from '../../../src/display/answerText.js';
import { FRETBOARD_NOTES } from '../../../src/music/noteTables.js';
import { FR } from '../../../src/texts/fr.js';
import { isInPlayArea } from '../../../src/music/playArea.js';
import { answerOutcome } from '../../../src/practice/rules/answerTimes.js';
import { classifyAnswer } from '../../../src/practice/rules/gameRules.js';
import { exportRows } from '../../../src/practice/rules/exportRows.js';
import { answerOfRow, medianOf } from '../../../src/practice/rules/historyPicture.js';
import { joinOpened } from '../../../src/practice/rules/learnerHistory.js';
import { viewSlices } from '../../../src/practice/slices.js';
import { fileRow } from './fileRows.js';
import { createSession } from './session.js';

const NBSP = '\u00a0';
const FIRST_DAY = '2026-06-10';
const day = (n) => `2026-06-${String(n).padStart(2, '0')}`;
const opened = (rows, message = 'Séance ouverte : /home/a/progrès.csv') => ({ type: 'sessionFileOpened', outcome: 'opened', rows, message });

function withBilan(seed = 7) {
  const session = createSession({ seed, firstDay: FIRST_DAY });
  session.send({ type: 'openBilan' });
  return session;
}

function open(session, rows) {
  session.send({ type: 'chooseSessionFile' });
  session.send(opened(rows));
}

const commandsOf = (session, type) => session.log.filter((command) => command.type === type);

// One name-drill question on `string`/`fret` alone, named right (or not) after `afterMs`.
function nameAt(session, string, fret, right, afterMs = 900) {
  session.send({ type: 'setMode', mode: 'libre' });
  session.send({ type: 'movePlayArea', range: 'strings', low: string, high: string });
  session.send({ type: 'movePlayArea', range: 'frets', low: fret, high: fret });
  session.send({ type: 'setMode', mode: 'nommer' });
  session.advance(100 + afterMs);
  const { pitchClass } = session.state.currentNote;
  session.send({ type: 'pressNoteKey', pitchClass: right ? pitchClass : (pitchClass + 1) % 12 });
  session.send({ type: 'setMode', mode: 'libre' });
}

describe('opening a session file', () => {
  it('is asked from the open Bilan, one dialog at a time, and its rows join the history', () => {
    const session = createSession({ firstDay: FIRST_DAY });
    session.send({ type: 'chooseSessionFile' });
    assert.deepEqual(commandsOf(session, 'openSessionFile'), [], 'the Bilan is closed');
    session.send({ type: 'openBilan' });
    session.send({ type: 'chooseSessionFile' });
    session.send({ type: 'chooseSessionFile' });
    session.send({ type: 'exportAnswers' });
    assert.deepEqual(commandsOf(session, 'openSessionFile'), [{ type: 'openSessionFile', language: 'fr' }]);
    assert.deepEqual(commandsOf(session, 'exportSession'), [], 'no export while the dialog is open');
    assert.equal(viewSlices(session.state).bilan.opening, true);

    const rows = [fileRow({ date: day(9), string: 6, fret: 3 }), fileRow({ date: day(9), time: '10:00:05', string: 5, fret: 2 })];
    session.send(opened(rows));
    assert.deepEqual(session.state.history, [rows]);
    assert.deepEqual(session.state.sessionAnswers, [], "this session's own answers stay apart");
    const { bilan } = viewSlices(session.state);
    assert.deepEqual([bilan.opening, bilan.openResult], [false, { outcome: 'opened', message: 'Séance ouverte : /home/a/progrès.csv', repeated: 0, language: 'fr' }]);
    session.send({ type: 'closeBilan' });
    session.send({ type: 'openBilan' });
    assert.equal(viewSlices(session.state).bilan.openResult, null, "a new opening of the Bilan, without the last file's message");
  });

  it("is asked in the page's language, and its outcome keeps the language the shell answered in", () => {
    const session = withBilan();
    session.send({ type: 'setLanguage', language: 'en' });
    session.send({ type: 'chooseSessionFile' });
    assert.deepEqual(commandsOf(session, 'openSessionFile'), [{ type: 'openSessionFile', language: 'en' }]);
    session.send(opened([fileRow({ date: day(9), string: 6, fret: 3 })], 'Session opened: /home/a/progress.csv (1 answer)'));
    session.send({ type: 'setLanguage', language: 'fr' });
    assert.equal(viewSlices(session.state).bilan.openResult.language, 'en');
  });

  it('changes nothing of the session when the file is refused, the dialog cancelled or the answer unknown', () => {
    const answers = [
      { outcome: 'failed', rows: [], message: "Impossible d'ouvrir « abîmée.csv » : ligne 12 : la case « 23 » n'existe pas." },
      { outcome: 'cancelled', rows: [], message: '' },
    ];
    for (const answer of answers) {
      const session = withBilan();
      nameAt(session, 6, 3, true);
      session.send({ type: 'openBilan' });
      open(session, [fileRow({ date: day(9), string: 6, fret: 0 })]);
      session.send({ type: 'chooseSessionFile' });
      const before = session.held;
      session.send({ type: 'sessionFileOpened', ...answer });
      const after = session.held;
      assert.deepEqual({ ...after, opening: true, openResult: before.openResult }, before, answer.outcome);
      assert.deepEqual(after.openResult, { outcome: answer.outcome, message: answer.message, repeated: 0, language: 'fr' });
      session.send({ type: 'chooseSessionFile' });
      session.send({ type: 'sessionFileOpened', outcome: 'bogus', rows: [], message: 'x' });
      assert.equal(session.held.opening, true, 'an answer of no known outcome is not one');
    }
  });
});

describe('rows held already', () => {
  const morning = [fileRow({ date: day(9), string: 6, fret: 3 }), fileRow({ date: day(9), time: '10:00:04', string: 5, fret: 2 })];
  const evening = [fileRow({ date: day(9), time: '19:30:00', string: 4, fret: 4, result: 'wrong' })];
  // Two answers alike to the millisecond, in one second: both count.
  const twice = [fileRow({ date: day(8), string: 1, fret: 0 }), fileRow({ date: day(8), string: 1, fret: 0 })];
  const cases = [
    ['the same file opened twice adds nothing', [morning], [], morning, { added: [], repeated: 2 }],
    ['a file grown from one opened before adds what it gained', [morning], [], [...morning, ...evening], { added: evening, repeated: 2 }],
    ["an export of this session's answers adds nothing", [], morning, morning, { added: [], repeated: 2 }],
    ['a file of rows alike keeps each of them', [], [], twice, { added: twice, repeated: 0 }],
    ['one of two rows alike held, the other comes', [twice.slice(1)], [], twice, { added: twice.slice(1), repeated: 1 }],
  ];
  for (const [name, history, sessionRows, file, { added, repeated }] of cases) {
    it(name, () => {
      const joined = joinOpened(history, sessionRows, file);
      assert.deepEqual(joined, { history: added.length > 0 ? [...history, added] : history, repeated });
    });
  }

  it("are told beside the shell's message, and this session's answers exported and opened back count once", () => {
    const session = withBilan();
    nameAt(session, 6, 3, true);
    nameAt(session, 5, 2, false);
    session.send({ type: 'openBilan' });
    session.send({ type: 'exportAnswers' });
    const [{ rows }] = commandsOf(session, 'exportSession');
    session.send({ type: 'exportFinished', outcome: 'saved', message: 'Fichier enregistré : /home/a/progrès.csv' });
    open(session, rows);
    assert.deepEqual(session.state.history, []);
    assert.equal(viewSlices(session.state).bilan.openResult.repeated, 2);
    assert.equal(viewSlices(session.state).bilan.history, null, 'nothing opened: the Bilan of the session alone');
  });
});

describe('the export of the history', () => {
  it("writes the files' rows as they came, then this session's, in the page's language", () => {
    const session = withBilan();
    const file = [
      fileRow({ date: day(7), string: 6, fret: 3, result: 'wrong' }),
      fileRow({ date: day(8), drill: 'score', string: 2, fret: 0, capo: 2, tuning: 'D2 A2 D3 G3 B3 E4', asked: 'C#4', answered: 'C#4' }),
      fileRow({ date: day(8), drill: 'ecoute', instrument: 'ukulele', tuning: 'G4 C4 E4 A4', string: 4, fret: 0, asked: 'G4', answered: '', result: 'timeout', points: 0 }),
    ];
    open(session, file);
    session.send({ type: 'exportAnswers' });
    assert.deepEqual(commandsOf(session, 'exportSession'), [{ type: 'exportSession', rows: file, language: 'fr' }], 'a history alone is exported');
    session.send({ type: 'exportFinished', outcome: 'saved', message: 'Fichier enregistré' });

    nameAt(session, 6, 5, true);
    session.send({ type: 'setLanguage', language: 'en' });
    session.send({ type: 'openBilan' });
    session.send({ type: 'exportAnswers' });
    const [, { rows, language }] = commandsOf(session, 'exportSession');
    assert.equal(language, 'en');
    assert.deepEqual(rows, [...file, ...exportRows(session.state.sessionAnswers)]);
    assert.deepEqual(rows.slice(3).map(({ date, drill, string, fret }) => [date, drill, string, fret]), [[FIRST_DAY, 'nommer', 6, 5]]);
  });
});

// What the Bilan reads, once a file is opened: on the guitar in standard
// tuning, E2 (6/0) missed on the 8th and right on the 9th; F2 (6/1) right
// fast on the 8th, then missed this session (the 10th); G2 (6/3) slow on the
// 9th; a second file, opened after, with another session on the 9th and G2
// missed on the 7th; and answers on the bass, in drop D and on the
// seven-string guitar, elsewhere.
function historySession() {
  const session = withBilan();
  const first = [
    fileRow({ date: day(8), string: 6, fret: 0, result: 'wrong', milliseconds: 1500 }),
    fileRow({ date: day(8), time: '10:00:03', string: 6, fret: 1, milliseconds: 1000 }),
    fileRow({ date: day(9), string: 6, fret: 0, milliseconds: 2000 }),
    fileRow({ date: day(9), time: '10:00:05', string: 6, fret: 3, milliseconds: 4000 }),
    fileRow({ date: day(9), string: 4, fret: 3, instrument: 'basse', tuning: 'E1 A1 D2 G2' }),
    fileRow({ date: day(9), string: 6, fret: 3, tuning: 'D2 A2 D3 G3 B3 E4' }),
  ];
  const second = [
    fileRow({ date: day(7), string: 6, fret: 3, result: 'wrong', milliseconds: 1000 }),
    fileRow({ date: day(9), time: '18:00:00', string: 6, fret: 5, milliseconds: 2600 }),
    fileRow({ date: day(9), string: 6, fret: 0, instrument: 'guitare7', tuning: 'B1 E2 A2 D3 G3 B3 E4' }),
  ];
  open(session, first);
  open(session, second);
  nameAt(session, 6, 1, false, 700);
  session.send({ type: 'openBilan' });
  return session;
}

describe('the Bilan over the history', () => {
  it('colours each position by its latest answer, a file\'s or this session\'s, and says so under the pointer', () => {
    const { fretboard } = viewSlices(historySession().state);
    const picture = fretboard.marks.map(({ string, fret, mark, answers }) => [
      `${string}/${fret}`,
      mark,
      positionAnswersTitle(FR, answers, 'anglo'),
    ]);
    assert.deepEqual(picture.sort(), [
      ['6/0', 'bilan-fast', `E(2)${NBSP}: 2${NBSP}réponses${NBSP}; la dernière juste en 2,0${NBSP}s`],
      ['6/1', 'bilan-missed', `F(2)${NBSP}: 2${NBSP}réponses${NBSP}; la dernière fausse`],
      ['6/3', 'bilan-slow', `G(2)${NBSP}: 2${NBSP}réponses${NBSP}; la dernière juste, mais en 4,0${NBSP}s`],
      ['6/5', 'bilan-fast', `A(2)${NBSP}: 1${NBSP}réponse${NBSP}; la dernière juste en 2,6${NBSP}s`],
    ]);
  });

  it('gives the figures of the neck in use, a mark per day of each file and of this session, and counts the rest', () => {
    const { bilan } = viewSlices(historySession().state);
    assert.deepEqual(bilan.history, {
      answers: 7,
      positionsSeen: 4,
      rightFirstShare: 4 / 7,
      medianMs: 1500,
      slowest: [
        { row: FRETBOARD_NOTES.find((row) => row.string === 6 && row.fret === 5), sharpSpelling: false, medianMs: 2600 },
        { row: FRETBOARD_NOTES.find((row) => row.string === 6 && row.fret === 3), sharpSpelling: false, medianMs: 2500 },
        { row: FRETBOARD_NOTES.find((row) => row.string === 6 && row.fret === 0), sharpSpelling: false, medianMs: 1750 },
      ],
    });
    assert.deepEqual(
      bilan.sessions.map(({ date, current, count, medianMs, speed }) => [date, current, count, medianMs, speed]),
      [
        [day(7), false, 1, 1000, 'fast'],
        [day(8), false, 2, 1250, 'fast'],
        [day(9), false, 2, 3000, 'slow'],
        [day(9), false, 1, 2600, 'fast'],
        [day(10), true, 1, 700, 'fast'],
      ],
    );
    assert.deepEqual(bilan.elsewhere, { count: 3, neck: null }, 'on a seven-string guitar and in Drop D');
    assert.deepEqual([bilan.summary.count, bilan.summary.rightFirstShare], [1, 0], "this session's own figures");
  });

  it("names a file's answer as this session names its own", () => {
    // A mixed session: score answers right, at the wrong octave, wrong and
    // out of time, names right and wrong, with sharps and flats.
    const session = createSession({ seed: 5, firstDay: FIRST_DAY });
    session.send({ type: 'setOption', option: 'countdownSeconds', value: 5 });
    session.send({ type: 'setMode', mode: 'score' });
    session.advance(100);
    for (const kind of ['correct', 'partial', 'wrong', 'timeout', 'wrong', 'partial']) {
      session.advance(kind === 'timeout' ? 5000 : 1100);
      const question = session.state.currentNote;
      const candidates = FRETBOARD_NOTES.filter((row) => isInPlayArea(session.state.playArea, row.string, row.fret));
      if (kind !== 'timeout') {
        const first = candidates.find((row) => classifyAnswer(question, row) === kind);
        session.send({ type: 'clickPosition', string: first.string, fret: first.fret });
        const right = candidates.find((row) => classifyAnswer(question, row) === 'correct');
        session.send({ type: 'clickPosition', string: right.string, fret: right.fret });
      }
      session.advance(2000);
    }
    session.send({ type: 'setMode', mode: 'libre' });
    nameAt(session, 3, 3, false);
    nameAt(session, 2, 2, true);
    const { sessionAnswers } = session.state;
    assert.equal(sessionAnswers.length, 8);
    for (const answer of sessionAnswers) {
      const [row] = exportRows([answer]);
      for (const notation of ['anglo', 'latin', 'both']) {
        const title = (latest) => positionAnswersTitle(FR, { count: 1, latest, outcome: answerOutcome(answer) }, notation);
        assert.equal(title(answerOfRow(row)), title(answer), `${row.drill} ${row.asked} ${row.answered} ${row.result}`);
      }
    }
  });
});

describe('the median', () => {
  it('is the middle time, or the mean of the two middle ones', () => {
    const cases = [
      [[], null],
      [[4000], 4000],
      [[3000, 1000, 2000], 2000],
      [[4000, 1000, 3000, 2000], 2500],
    ];
    for (const [times, median] of cases) assert.equal(medianOf(times), median, times.join(' '));
  });
});
