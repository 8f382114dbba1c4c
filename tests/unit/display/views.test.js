// The views' render on a stand-in document: what a slice of the state draws,
// and that drawing the same slice again does nothing.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { createFakeDocument } from './fakeDocument.js';
import { findNoteRow } from '../../../src/music/noteRows.js';
import { FRETBOARD_NOTES } from '../../../src/music/noteTables.js';

const { createHeader } = await import('../../../src/display/header.js');
const { createStatusLine } = await import('../../../src/display/statusLine.js');
const { createScoreTable } = await import('../../../src/display/scoreTable.js');
const { createEndMessage } = await import('../../../src/display/endMessage.js');
const { createStaff } = await import('../../../src/display/staff.js');

const SPEAKER_ICON = '<span class="speaker-icon"></span>';
const A2 = findNoteRow(FRETBOARD_NOTES, 6, 5);
const C_SHARP_3 = findNoteRow(FRETBOARD_NOTES, 5, 4);

function headerOn(document) {
  const intents = [];
  return { header: createHeader((intent) => intents.push(intent), document), intents };
}

describe('a header cell keeps what it was drawn with', () => {
  const cases = [
    ['free exploration', (replay) => ({ kind: 'note', row: A2, replay }), 'headerSingle'],
    ['score question', (replay) => ({ kind: 'pair', question: { row: A2, replay, masked: false }, answer: null }), 'headerQuestion'],
  ];
  for (const [label, headerWith, id] of cases) {
    for (const replay of [false, true]) {
      it(`${label} drawn with tones ${replay ? 'on' : 'off'}, then renamed in Latin`, () => {
        const document = createFakeDocument();
        const { header, intents } = headerOn(document);
        const shown = headerWith(replay);
        header.render({ header: shown, notation: 'anglo', sharpSpelling: true, typedAnswer: '' });
        header.render({ header: shown, notation: 'latin', sharpSpelling: true, typedAnswer: '' });
        const cell = document.getElementById(id);
        assert.match(cell.innerHTML, /^la/);
        assert.equal(cell.innerHTML.endsWith(SPEAKER_ICON), replay);
        assert.equal(cell.classList.contains('clickable'), replay);
        assert.equal(cell.onclick !== null, replay);
        cell.onclick?.();
        assert.deepEqual(intents, replay ? [{ type: 'replayNote', row: A2 }] : []);
      });
    }
  }

  it('shows the answer cell "?" until an answer, which a right one makes blink', () => {
    const document = createFakeDocument();
    const { header } = headerOn(document);
    const question = { row: A2, replay: false, masked: false };
    const answer = document.getElementById('headerAnswer');
    header.render({ header: { kind: 'pair', question, answer: null }, notation: 'anglo', sharpSpelling: false, typedAnswer: '' });
    assert.deepEqual([answer.textContent, answer.className], ['?', 'header-cell answer-empty']);
    header.render({ header: { kind: 'pair', question, answer: { row: A2, result: 'correct' } }, notation: 'anglo', sharpSpelling: false, typedAnswer: '' });
    assert.equal(answer.className, 'header-cell answer-correct blink');
    header.render({ header: { kind: 'hidden' }, notation: 'anglo', sharpSpelling: false, typedAnswer: '' });
    assert.deepEqual(
      ['headerSingle', 'headerTable', 'headerAnswer'].map((id) => document.getElementById(id).style.display),
      ['none', 'none', 'none'],
    );
  });
});

describe('rendering the same slice again', () => {
  it('leaves the page alone', () => {
    const document = createFakeDocument();
    const { header } = headerOn(document);
    const slice = { header: { kind: 'note', row: A2, replay: false }, notation: 'anglo', sharpSpelling: true, typedAnswer: '' };
    header.render(slice);
    const cell = document.getElementById('headerSingle');
    cell.innerHTML = 'touched';
    header.render({ ...slice });
    assert.equal(cell.innerHTML, 'touched');
  });
});

describe('the status line', () => {
  it('keeps a wrong note in the notation and spelling it was written in', () => {
    const document = createFakeDocument();
    const line = createStatusLine(document);
    line.render({ status: { message: 'wrongNote', row: C_SHARP_3, notation: 'anglo', sharpSpelling: false } });
    assert.equal(document.getElementById('gameStatus').textContent, "Ce n'est pas D♭(3) ... insistez !");
    line.render({ status: { message: 'clickPrompt' } });
    assert.equal(document.getElementById('gameStatus').textContent, 'Cliquez sur le manche...');
  });
});

describe('the score table', () => {
  it('names each recorded turn in its own spelling, pulses the open one, empties the rest', () => {
    const document = createFakeDocument();
    createScoreTable(document).render({
      scoreData: [{ result: 'wrong', noteData: C_SHARP_3, points: 0, sharpSpelling: true }],
      openTurn: 1,
      openRow: C_SHARP_3,
      sharpSpelling: false,
      notation: 'anglo',
    });
    const cell = (turn) => document.getElementById(`cell-${turn}`);
    assert.deepEqual([cell(0).textContent, cell(0).className], ['C♯(3)', 'score-cell wrong']);
    assert.deepEqual([cell(1).textContent, cell(1).className], ['D♭(3)', 'score-cell pulse-target']);
    assert.deepEqual([cell(2).textContent, cell(2).className], ['', 'score-cell']);
  });
});

describe('the end message', () => {
  for (const [total, printed] of [[7.5, '7.5'], [5, '5'], [10, '10'], [0, '0']]) {
    it(`prints ${total} as ${printed}`, () => {
      const document = createFakeDocument();
      createEndMessage(document).render({ shown: true, total, turns: 10 });
      const message = document.getElementById('endGameMessage');
      assert.equal(message.innerHTML, `Score final: <br>${printed} / 10<br>Cliquez sur <strong>Score</strong> pour rejouer`);
      assert.equal(message.style.display, 'block');
    });
  }
});

describe("the staff's answer", () => {
  const guitar = (string, fret) => findNoteRow(FRETBOARD_NOTES, string, fret);
  const F4 = guitar(1, 1);
  const F_SHARP_4 = guitar(1, 2);
  const F3 = guitar(4, 3);
  const G4 = guitar(1, 3);
  // The oval of a head's picture ends 44 px from its left; the sign's line is
  // 22 px high, 18 px wide; the staff area 190 px wide.
  const OVAL_RIGHT = 44;
  const HEAD_CENTRE = 15;

  function drawn(staff) {
    const document = createFakeDocument();
    createStaff(document).render({ staff, instrument: 'guitare' });
    const px = (element, side) => Number.parseFloat(element.style[side]);
    const head = document.getElementById('staffHeadAnswer');
    const mark = document.getElementById('staffAnswerMark');
    return { head, mark, px };
  }

  const CASES = [
    ['a right answer, over the question', { row: F4, result: 'correct' }, 'correct'],
    ['an answer an octave away', { row: F3, result: 'partial' }, 'partial'],
    ['a wrong note at another height', { row: G4, result: 'wrong' }, 'wrong'],
    // Under the question's sharp, the natural covers its head: only the sign tells.
    ['a wrong note covering the question', { row: F4, result: 'wrong', sharpSpelling: true, question: F_SHARP_4 }, 'wrong'],
  ];
  for (const [label, { row, result, sharpSpelling = false, question = F4 }, sign] of CASES) {
    it(`signs ${label} beside its head, centred on it`, () => {
      const { head, mark, px } = drawn({ question: { row: question, sharpSpelling }, answer: { row, sharpSpelling, result } });
      assert.deepEqual([head.className, mark.className, mark.style.display], [`staff-note-${result}`, `staff-answer-mark ${sign}`, 'block']);
      assert.ok(px(mark, 'left') >= px(head, 'left') + OVAL_RIGHT, 'clear of the oval');
      assert.ok(px(mark, 'left') + 18 <= 190, 'inside the staff area');
      assert.equal(px(mark, 'top') + 11, px(head, 'top') + HEAD_CENTRE);
    });
  }

  it("moves the sign with an interval's answer, and hides it with the answer", () => {
    const question = { row: F4, sharpSpelling: false };
    const interval = drawn({ question, answer: { row: G4, sharpSpelling: false, result: 'wrong' }, sideBySide: true });
    assert.ok(interval.px(interval.mark, 'left') >= interval.px(interval.head, 'left') + OVAL_RIGHT);
    const document = createFakeDocument();
    const staff = createStaff(document);
    staff.render({ staff: { question, answer: { row: G4, sharpSpelling: false, result: 'wrong' } }, instrument: 'guitare' });
    staff.render({ staff: { question, answer: null }, instrument: 'guitare' });
    const mark = document.getElementById('staffAnswerMark');
    assert.deepEqual([mark.style.display, mark.className], ['none', '']);
  });
});
