// The views of the drill and the options on a stand-in document: the masked
// question, typed and given names, the masked score cell, the end message of
// either series, the note keys, the options panel, the reset images and the
// keys the drill takes.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { createFakeDocument } from './fakeDocument.js';
import { findNoteRow } from '../../../src/music/noteRows.js';
import { noteKeys } from '../../../src/practice/rules/noteKeys.js';
import { wholeNeck } from '../../../src/practice/rules/presets.js';
import { FRETBOARD_NOTES } from '../../../src/music/noteTables.js';

const { createHeader } = await import('../../../src/display/header.js');
const { createStatusLine } = await import('../../../src/display/statusLine.js');
const { createScoreTable } = await import('../../../src/display/scoreTable.js');
const { createEndMessage } = await import('../../../src/display/endMessage.js');
const { createNoteKeys } = await import('../../../src/controls/noteKeys.js');
const { createOptionsPanel } = await import('../../../src/controls/optionsPanel.js');
const { createPlayArea } = await import('../../../src/fingerboard/playArea.js');
const { createKeyboard } = await import('../../../src/controls/keyboard.js');

const A2 = findNoteRow(FRETBOARD_NOTES, 6, 5);
const SPEAKER_ICON = '<span class="speaker-icon"></span>';
const D_FLAT = { letter: 'D', accidental: 'b' };

function viewOn(create) {
  const document = createFakeDocument();
  const intents = [];
  return { document, intents, view: create((intent) => intents.push(intent), document) };
}

describe('the header in a series', () => {
  const pair = (question, answer = null) => ({ kind: 'pair', question: { row: A2, ...question }, answer });
  const slice = (header, extra = {}) => ({ header, notation: 'anglo', sharpSpelling: false, typedAnswer: '', ...extra });

  it('shows a masked question as "?", keeping its speaker, which Enter sounds', () => {
    const { document, intents, view } = viewOn(createHeader);
    view.render(slice(pair({ replay: true, masked: true })));
    const cell = document.getElementById('headerQuestion');
    assert.equal(cell.innerHTML, `?${SPEAKER_ICON}`);
    assert.equal(cell.className, 'header-cell question pulse-target clickable');
    assert.deepEqual([cell.getAttribute('tabindex'), cell.getAttribute('role')], ['0', 'button']);
    cell.onkeydown({ key: 'Enter', preventDefault() {} });
    cell.onkeydown({ key: 'a', preventDefault() {} });
    assert.deepEqual(intents, [{ type: 'replayNote', row: A2 }]);

    view.render(slice(pair({ replay: false, masked: false })));
    assert.equal(cell.innerHTML, 'A<span class="octave">(2)</span>');
    assert.deepEqual([cell.getAttribute('tabindex'), cell.onclick, cell.onkeydown], [null, null, null], 'no longer a button');
  });

  it('shows what is typed as text, and a given name in the notation of the moment', () => {
    const { document, view } = viewOn(createHeader);
    const answer = document.getElementById('headerAnswer');
    view.render(slice(pair({ replay: false, masked: true }), { typedAnswer: '<ré' }));
    assert.deepEqual([answer.innerHTML, answer.className], ['&lt;ré', 'header-cell answer-typing']);
    view.render(slice(pair({ replay: false, masked: true }, { spelled: D_FLAT, result: 'wrong' }), { notation: 'both' }));
    assert.equal(answer.textContent, 'D♭ - ré♭');
    assert.equal(answer.className, 'header-cell answer-wrong');
  });
});

describe('the status line', () => {
  it('names a wrong name without octave, in the notation it was written in', () => {
    const { document } = viewOn(() => null);
    createStatusLine(document).render({ status: { message: 'wrongName', spelled: D_FLAT, notation: 'latin' } });
    assert.equal(document.getElementById('gameStatus').textContent, "Ce n'est pas ré♭ ... insistez !");
    createStatusLine(document).render({ status: { message: 'namePrompt' } });
    assert.equal(document.getElementById('gameStatus').textContent, 'Nommez la note marquée');
  });
});

describe('the score table', () => {
  it('keeps "?" in the masked turn\'s cell, pulsing or recorded', () => {
    const document = createFakeDocument();
    const table = createScoreTable(document);
    const base = { openRow: A2, sharpSpelling: false, notation: 'anglo' };
    table.render({ ...base, scoreData: [], openTurn: 0, maskedTurn: 0 });
    assert.deepEqual([document.getElementById('cell-0').textContent, document.getElementById('cell-0').className], ['?', 'score-cell pulse-target']);
    const entry = { result: 'wrong', noteData: A2, points: 0, sharpSpelling: false };
    table.render({ ...base, scoreData: [entry], openTurn: -1, maskedTurn: 0 });
    assert.deepEqual([document.getElementById('cell-0').textContent, document.getElementById('cell-0').className], ['?', 'score-cell wrong']);
    table.render({ ...base, scoreData: [entry], openTurn: -1, maskedTurn: -1 });
    assert.equal(document.getElementById('cell-0').textContent, 'A(2)');
  });
});

describe('the end message', () => {
  it('names the button that plays the series again, over the turns played', () => {
    const cases = [
      [{ gameMode: 'score', total: 7.5, turns: 10 }, 'Score final: <br>7.5 / 10<br>Cliquez sur <strong>Score</strong> pour rejouer'],
      [{ gameMode: 'nommer', total: 3, turns: 4 }, 'Score final: <br>3 / 4<br>Cliquez sur <strong>Nommer la note</strong> pour rejouer'],
    ];
    for (const [slice, html] of cases) {
      const document = createFakeDocument();
      createEndMessage(document).render({ shown: true, ...slice });
      assert.equal(document.getElementById('endGameMessage').innerHTML, html);
    }
  });
});

describe('the note keys', () => {
  const labels = (document) => document.getElementById('noteKeys').children.map((key) => key.textContent);

  it('name the twelve notes in the notation, black keys spelled by the switches', () => {
    const cases = [
      { switches: { includeSharp: true, includeFlat: true }, notation: 'anglo', second: 'C♯/D♭', last: 'B' },
      { switches: { includeSharp: true, includeFlat: false }, notation: 'anglo', second: 'C♯', last: 'B' },
      { switches: { includeSharp: false, includeFlat: true }, notation: 'latin', second: 'ré♭', last: 'si' },
      { switches: { includeSharp: false, includeFlat: false }, notation: 'both', second: 'C♯/D♭do♯/ré♭', last: 'Bsi' },
    ];
    for (const { switches, notation, second, last } of cases) {
      const { document, view } = viewOn(createNoteKeys);
      view.render({ shown: true, keys: noteKeys(switches), notation });
      const shown = labels(document);
      assert.equal(shown.length, 12);
      assert.deepEqual([shown[1], shown[11]], [second, last], `${notation}, ${JSON.stringify(switches)}`);
    }
  });

  it('report the pitch class pressed, and show only in the drill', () => {
    const { document, intents, view } = viewOn(createNoteKeys);
    view.render({ shown: true, keys: noteKeys({ includeSharp: true, includeFlat: true }), notation: 'anglo' });
    const keys = document.getElementById('noteKeys').children;
    assert.deepEqual(keys.map((key) => key.className.includes('black-key')), [
      false, true, false, true, false, false, true, false, true, false, true, false,
    ]);
    keys[10].fire('click');
    assert.deepEqual(intents, [{ type: 'pressNoteKey', pitchClass: 10 }]);
    assert.equal(document.getElementById('noteKeys').style.display, 'grid');
    view.render({ shown: false, keys: noteKeys({ includeSharp: true, includeFlat: true }), notation: 'anglo' });
    assert.equal(document.getElementById('noteKeys').style.display, 'none');
  });
});

describe('the options panel', () => {
  it('shows the options, locked with their note during a series, and reports each change', () => {
    const { document, intents, view } = viewOn(createOptionsPanel);
    const byId = (id) => document.getElementById(id);
    view.render({ optionsOpen: true, staffAlone: false, leftHanded: true, locked: false });
    assert.deepEqual([byId('optionsPanel').style.display, byId('optionsButton').className], ['block', 'active']);
    assert.deepEqual([byId('optionStaffAlone').checked, byId('optionLeftHanded').checked], [false, true]);
    assert.equal(byId('optionsLockNote').style.display, 'none');
    byId('optionStaffAlone').checked = true;
    byId('optionStaffAlone').fire('change');
    byId('optionsClose').fire('click');
    byId('optionsButton').fire('click');
    assert.deepEqual(intents, [
      { type: 'setOption', option: 'staffAlone', on: true },
      { type: 'closeOptions' },
      { type: 'toggleOptionsPanel' },
    ]);
    view.render({ optionsOpen: true, staffAlone: true, leftHanded: true, locked: true });
    assert.deepEqual([byId('optionStaffAlone').disabled, byId('optionLeftHanded').disabled], [true, true]);
    assert.equal(byId('optionsLockNote').style.display, 'block');
    view.render({ optionsOpen: false, staffAlone: true, leftHanded: true, locked: true });
    assert.deepEqual([byId('optionsPanel').style.display, byId('optionsButton').getAttribute('aria-expanded')], ['none', 'false']);
  });
});

describe('the play area', () => {
  const slice = (extra) => ({ playArea: wholeNeck(6), stringCount: 6, viewMode: 'tab', leftHanded: false, locked: false, ...extra });

  it('runs the sliders the way the frets run on screen', () => {
    const cases = [['tab', false, 'ltr'], ['objectif', false, 'rtl'], ['tab', true, 'rtl'], ['objectif', true, 'ltr']];
    for (const [viewMode, leftHanded, dir] of cases) {
      const { document, view } = viewOn(createPlayArea);
      view.render(slice({ viewMode, leftHanded }));
      assert.deepEqual(['minString', 'maxString', 'minFret', 'maxFret'].map((id) => document.getElementById(id).dir), Array(4).fill(dir));
    }
  });

  it('makes each reset image a button that Enter and Space press, out of the Tab order while locked', () => {
    const { document, intents, view } = viewOn(createPlayArea);
    const image = document.getElementById('fretResetImage');
    view.render(slice({}));
    assert.deepEqual([image.tabIndex, image.getAttribute('role'), image.getAttribute('aria-disabled')], [0, 'button', 'false']);
    image.fire('keydown', { key: 'Enter' });
    image.fire('keydown', { key: ' ' });
    image.fire('keydown', { key: 'x' });
    assert.deepEqual(intents, [{ type: 'resetRange', range: 'frets' }, { type: 'resetRange', range: 'frets' }]);
    view.render(slice({ locked: true }));
    assert.deepEqual([image.tabIndex, image.getAttribute('aria-disabled')], [-1, 'true']);
  });
});

describe('the keyboard', () => {
  it('takes characters while a question of the drill waits, and Enter, Space and Backspace only while a name is typed', () => {
    const { document, intents, view } = viewOn(createKeyboard);
    const key = (name, extra = {}) => document.fire('keydown', { key: name, ...extra });
    view.render({ takesNames: false, typing: false });
    assert.equal(key('C'), false);
    view.render({ takesNames: true, typing: false });
    assert.deepEqual([key('C'), key('Enter'), key(' '), key('Backspace'), key('q', { ctrlKey: true }), key('Shift')], [
      true, false, false, false, false, false,
    ]);
    view.render({ takesNames: true, typing: true });
    assert.deepEqual([key('Enter'), key('Backspace'), key(' ')], [true, true, true]);
    assert.equal(document.fire('keyup', { key: ' ' }), true, 'the Space taken going down is taken coming up');
    assert.equal(document.fire('keyup', { key: ' ' }), false);
    assert.deepEqual(intents, [
      { type: 'typeCharacter', character: 'C' },
      { type: 'commitTyped' },
      { type: 'eraseCharacter' },
      { type: 'commitTyped' },
    ]);
  });
});
