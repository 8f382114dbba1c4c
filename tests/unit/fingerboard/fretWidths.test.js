import { test } from 'node:test';
import assert from 'node:assert/strict';
import { FRET_WIDTHS } from '../../../src/fingerboard/fretWidths.js';

// Left edge of each fret's column: tablature view (nut on the left) and
// objective view (nut on the right).
const LEFT_EDGES = [
  [0, 0, 1060], [1, 40, 968], [2, 132, 881], [3, 219, 799], [4, 301, 722],
  [5, 378, 649], [6, 451, 580], [7, 520, 515], [8, 585, 453], [9, 647, 395],
  [10, 705, 341], [11, 759, 289], [12, 811, 240], [13, 860, 194], [14, 906, 151],
  [15, 949, 110], [16, 990, 71], [17, 1029, 34], [18, 1066, 0],
];

const sum = (widths) => widths.reduce((total, width) => total + width, 0);

test('nineteen columns fill the 1100-pixel fingerboard, 40 for the open strings', () => {
  assert.equal(FRET_WIDTHS.length, 19);
  assert.equal(sum(FRET_WIDTHS), 1100);
  assert.equal(FRET_WIDTHS[0], 40);
});

test('columns start where the neck pictures put their fret wires, in both views', () => {
  for (const [fret, tabLeft, objectiveLeft] of LEFT_EDGES) {
    assert.equal(sum(FRET_WIDTHS.slice(0, fret)), tabLeft, `tab fret ${fret}`);
    assert.equal(sum(FRET_WIDTHS.slice(fret + 1)), objectiveLeft, `objectif fret ${fret}`);
  }
});
