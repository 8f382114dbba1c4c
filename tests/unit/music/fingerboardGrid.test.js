import { test } from 'node:test';
import assert from 'node:assert/strict';
import { FRET_WIDTHS } from '../../../src/fingerboard/fretWidths.js';
import {
  fretOrder,
  movedPosition,
  positionAt,
  slidersRunRightToLeft,
  stringOrder,
} from '../../../src/music/fingerboardGrid.js';
import { isInPlayArea } from '../../../src/music/playArea.js';

// Six strings for the guitar, four for the bass.
const LAYOUTS = [
  { strings: 6, viewMode: 'tab', topLeft: [1, 0], bottomRight: [6, 18], topRight: [1, 18] },
  { strings: 6, viewMode: 'objectif', topLeft: [6, 18], bottomRight: [1, 0], topRight: [6, 0] },
  { strings: 4, viewMode: 'tab', topLeft: [1, 0], bottomRight: [4, 18], topRight: [1, 18] },
  { strings: 4, viewMode: 'objectif', topLeft: [4, 18], bottomRight: [1, 0], topRight: [4, 0] },
];

test('corner cells of each neck and view', () => {
  for (const { strings, viewMode, topLeft, bottomRight, topRight } of LAYOUTS) {
    const rows = stringOrder(strings, viewMode).length;
    const corner = (r, c) => {
      const { string, fret } = positionAt(strings, viewMode, r, c);
      return [string, fret];
    };
    const label = `${strings} strings ${viewMode}`;
    assert.deepEqual(corner(0, 0), topLeft, label);
    assert.deepEqual(corner(0, 18), topRight, label);
    assert.deepEqual(corner(rows - 1, 18), bottomRight, label);
  }
});

test('each view lists every string and fret exactly once', () => {
  for (const { strings, viewMode } of LAYOUTS) {
    assert.deepEqual([...stringOrder(strings, viewMode)].sort(), Array.from({ length: strings }, (_, i) => i + 1));
    assert.deepEqual([...fretOrder(viewMode)].sort((a, b) => a - b), Array.from({ length: 19 }, (_, i) => i));
  }
});

// Left edges of the fret columns as the cells lay them out, tablature and objective.
test('column left edges follow the fret widths in both views', () => {
  const leftEdges = (viewMode) => {
    const edges = new Map();
    let x = 0;
    for (const fret of fretOrder(viewMode)) {
      edges.set(fret, x);
      x += FRET_WIDTHS[fret];
    }
    assert.equal(x, 1100);
    return edges;
  };
  const cases = [
    { fret: 0, tab: 0, objectif: 1060 },
    { fret: 1, tab: 40, objectif: 968 },
    { fret: 7, tab: 520, objectif: 515 },
    { fret: 12, tab: 811, objectif: 240 },
    { fret: 18, tab: 1066, objectif: 0 },
  ];
  const tab = leftEdges('tab');
  const objectif = leftEdges('objectif');
  for (const { fret, tab: tabLeft, objectif: objectifLeft } of cases) {
    assert.equal(tab.get(fret), tabLeft, `fret ${fret} tab`);
    assert.equal(objectif.get(fret), objectifLeft, `fret ${fret} objectif`);
  }
});

// Strings 2 to 4 and frets 5 to 7 leave nine cells unshaded, at mirrored places
// in the objective view.
test('a 3 × 3 play area leaves exactly nine cells in play', () => {
  const area = { strings: { low: 2, high: 4 }, frets: { low: 5, high: 7 } };
  const expected = {
    tab: { rows: [1, 2, 3], cells: [5, 6, 7] },
    objectif: { rows: [2, 3, 4], cells: [11, 12, 13] },
  };
  for (const viewMode of ['tab', 'objectif']) {
    const inPlay = [];
    for (let r = 0; r < 6; r++) {
      for (let c = 0; c < 19; c++) {
        const { string, fret } = positionAt(6, viewMode, r, c);
        if (isInPlayArea(area, string, fret)) inPlay.push([r, c]);
      }
    }
    const { rows, cells } = expected[viewMode];
    assert.deepEqual(inPlay, rows.flatMap((r) => cells.map((c) => [r, c])), viewMode);
  }
});

// From string 3 fret 5 of the guitar, each arrow in each view and hand: the
// step goes the way the arrow points on screen.
test('an arrow key moves the way it points on screen, whatever the view and the hand', () => {
  const cases = [
    { viewMode: 'tab', leftHanded: false, up: [2, 5], down: [4, 5], left: [3, 4], right: [3, 6] },
    { viewMode: 'objectif', leftHanded: false, up: [4, 5], down: [2, 5], left: [3, 6], right: [3, 4] },
    { viewMode: 'tab', leftHanded: true, up: [2, 5], down: [4, 5], left: [3, 6], right: [3, 4] },
    { viewMode: 'objectif', leftHanded: true, up: [4, 5], down: [2, 5], left: [3, 4], right: [3, 6] },
  ];
  for (const { viewMode, leftHanded, ...expected } of cases) {
    for (const [direction, [string, fret]] of Object.entries(expected)) {
      const moved = movedPosition({ string: 3, fret: 5 }, direction, { stringCount: 6, viewMode, leftHanded });
      assert.deepEqual(moved, { string, fret }, `${viewMode} ${leftHanded ? 'left' : 'right'}-handed ${direction}`);
    }
  }
});

test('the edges of the neck hold the position, and the bass has four strings', () => {
  const tab = { stringCount: 6, viewMode: 'tab', leftHanded: false };
  assert.deepEqual(movedPosition({ string: 6, fret: 18 }, 'down', tab), { string: 6, fret: 18 });
  assert.deepEqual(movedPosition({ string: 6, fret: 18 }, 'right', tab), { string: 6, fret: 18 });
  assert.deepEqual(movedPosition({ string: 1, fret: 0 }, 'up', tab), { string: 1, fret: 0 });
  assert.deepEqual(movedPosition({ string: 1, fret: 0 }, 'left', tab), { string: 1, fret: 0 });
  // The nut lies at the left edge on screen in the left-handed objective view.
  const mirrored = { stringCount: 6, viewMode: 'objectif', leftHanded: true };
  assert.deepEqual(movedPosition({ string: 2, fret: 0 }, 'left', mirrored), { string: 2, fret: 0 });
  const bass = { stringCount: 4, viewMode: 'tab', leftHanded: false };
  assert.deepEqual(movedPosition({ string: 6, fret: 7 }, 'down', bass), { string: 4, fret: 7 });
  assert.deepEqual(movedPosition({ string: 4, fret: 7 }, 'up', bass), { string: 3, fret: 7 });
});

test('the fret sliders run right to left when exactly one mirror holds', () => {
  assert.deepEqual(
    [[`tab`, false], ['objectif', false], ['tab', true], ['objectif', true]].map(([view, left]) =>
      slidersRunRightToLeft(view, left),
    ),
    [false, true, true, false],
  );
});
