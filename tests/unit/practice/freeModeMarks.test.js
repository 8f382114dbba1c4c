import { test } from 'node:test';
import assert from 'node:assert/strict';
import { findNoteRow } from '../../../src/music/noteRows.js';
import { FRETBOARD_BASSE_NOTES, FRETBOARD_NOTES } from '../../../src/music/noteTables.js';
import { pitchMarks } from '../../../src/practice/rules/freeModeMarks.js';

const WHOLE_GUITAR = { strings: { low: 1, high: 6 }, frets: { low: 0, high: 18 } };
const WHOLE_BASS = { strings: { low: 1, high: 4 }, frets: { low: 0, high: 18 } };

// Every marked position of the fingerboard, as "string/fret" lists per mark.
function marksFor(table, [string, fret], area) {
  const marks = { active: [], partial: [] };
  for (const { string: s, fret: f, mark } of pitchMarks(table, area, findNoteRow(table, string, fret))) {
    marks[mark].push(`${s}/${f}`);
  }
  for (const list of Object.values(marks)) list.sort();
  return marks;
}

const CASES = [
  {
    name: 'guitar E3: three unisons, seven octaves',
    table: FRETBOARD_NOTES, click: [5, 7], area: WHOLE_GUITAR,
    active: ['4/2', '5/7', '6/12'],
    partial: ['1/0', '1/12', '2/17', '2/5', '3/9', '4/14', '6/0'],
  },
  {
    name: 'guitar D#3: unisons on three strings, octaves keep the sharp',
    table: FRETBOARD_NOTES, click: [4, 1], area: WHOLE_GUITAR,
    active: ['4/1', '5/6', '6/11'],
    partial: ['1/11', '2/16', '2/4', '3/8', '4/13', '5/18'],
  },
  {
    name: 'a click outside the play area marks only inside it',
    table: FRETBOARD_NOTES, click: [1, 15],
    area: { strings: { low: 6, high: 6 }, frets: { low: 0, high: 12 } },
    active: [],
    partial: ['6/3'],
  },
  {
    name: 'a note alone in its play area marks only itself',
    table: FRETBOARD_NOTES, click: [6, 1],
    area: { strings: { low: 6, high: 6 }, frets: { low: 0, high: 12 } },
    active: ['6/1'],
    partial: [],
  },
  {
    name: 'bass E1: no unison, five octaves',
    table: FRETBOARD_BASSE_NOTES, click: [4, 0], area: WHOLE_BASS,
    active: ['4/0'],
    partial: ['1/9', '2/14', '2/2', '3/7', '4/12'],
  },
];

test('free exploration marks of a click', () => {
  for (const { name, table, click, area, active, partial } of CASES) {
    assert.deepEqual(marksFor(table, click, area), { active, partial }, name);
  }
});
