import { beforeEach, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { register } from 'node:module';
import { formatNoteName } from '../../../src/music/noteNames.js';
import { findNoteRow, noteTableFor } from '../../../src/music/noteRows.js';

// The page bundles its style sheets; here they load as empty modules.
register(
  'data:text/javascript,' +
    encodeURIComponent(`export async function load(url, context, next) {
  if (url.endsWith('.css')) return { format: 'module', source: '', shortCircuit: true };
  return next(url, context);
}`),
);
const header = await import('../../../src/display/header.js');

const SPEAKER_ICON = '<span class="speaker-icon"></span>';
const CELL_IDS = ['headerSingle', 'headerTable', 'headerQuestion', 'headerAnswer'];

// Just what the header reads and writes on its cells.
function fakeElement() {
  const element = {
    style: {},
    dataset: {},
    innerHTML: '',
    className: '',
    onclick: null,
    classList: {
      add: (name) => {
        if (!element.classList.contains(name)) element.className += ` ${name}`;
      },
      contains: (name) => element.className.split(' ').includes(name),
    },
    insertAdjacentHTML: (where, html) => {
      element.innerHTML += html;
    },
  };
  return element;
}

let elements;
beforeEach(() => {
  elements = new Map(CELL_IDS.map((id) => [id, fakeElement()]));
  for (let turn = 0; turn < 10; turn++) elements.set(`cell-${turn}`, fakeElement());
  globalThis.document = { getElementById: (id) => elements.get(id) };
});

const row = findNoteRow(noteTableFor('guitare'), 6, 5);

// The cell's speaker icon and click action after a rename into Latin names.
function afterNotationChange(cell, rename) {
  rename(formatNoteName(row, 'latin', true).full);
  return {
    icon: cell.innerHTML.endsWith(SPEAKER_ICON),
    clickable: cell.classList.contains('clickable'),
    onclick: cell.onclick !== null,
  };
}

describe('a notation change on a shown note', () => {
  // Whatever the tones switch says now, the cell keeps what it was drawn
  // with, icon and click action together.
  const cases = [
    ['free exploration', header.showSingleNote, header.renameSingleNote, 'headerSingle'],
    ['score question', header.showQuestionNote, header.renameQuestionNote, 'headerQuestion'],
  ];
  for (const [label, show, rename, id] of cases) {
    for (const shownWithTones of [false, true]) {
      it(`${label} shown with tones ${shownWithTones ? 'on' : 'off'}, then renamed`, () => {
        show(formatNoteName(row, 'anglo', true).full, shownWithTones ? row.pitchName : null);
        const cell = elements.get(id);
        const drawn = afterNotationChange(cell, rename);
        assert.match(cell.innerHTML, /^la/);
        assert.deepEqual(drawn, {
          icon: shownWithTones,
          clickable: shownWithTones,
          onclick: shownWithTones,
        });
      });
    }
  }
});
