// Spaced review: the Leitner boxes moving up and back by the answers and
// their dates, what an answer is about, and the draw through `update` on a
// seeded source: the positions due first, then those never seen, then the
// rest, in every drill that draws positions, inside the play area and the
// accidental switches, never twice in a row; before any file is opened it
// draws as targeted review does, and once on it takes that option's place.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { isDue, placeInBoxes } from '../../../src/practice/rules/spacedReview.js';
import { fileRow } from './fileRows.js';
import { createSession } from './session.js';

const day = (n) => `2026-06-${String(n).padStart(2, '0')}`;

// The box of 6/3 after name-drill answers on it, each [day, result, milliseconds].
function boxAfter(answers) {
  const rows = answers.map(([date, result, milliseconds]) => fileRow({ date: day(date), string: 6, fret: 3, result, milliseconds }));
  return placeInBoxes(new Map(), rows).get('6/3');
}

describe('the boxes', () => {
  const cases = [
    ['a right answer within 3 s puts a position never seen in the second box', [[1, 'correct', 2999]], { box: 2, since: day(1) }],
    ['3 s is slow: the first box', [[1, 'correct', 3000]], { box: 1, since: day(1) }],
    [
      'each right answer once due moves it up one box, and the last box keeps it',
      [[1, 'correct', 900], [2, 'correct', 900], [5, 'correct', 900], [12, 'correct', 900], [26, 'correct', 900]],
      { box: 5, since: day(26) },
    ],
    [
      'a right answer before its box is due leaves it where it was, from the day it came',
      [[1, 'correct', 900], [1, 'correct', 900], [2, 'correct', 900], [4, 'correct', 900]],
      { box: 3, since: day(2) },
    ],
    ['the first box is due the same day: a miss, then a right answer, moves up at once', [[1, 'wrong', 900], [1, 'correct', 900]], { box: 2, since: day(1) }],
    ...[
      ['wrong', 900],
      ['partial', 900],
      ['correct', 4000],
      ['timeout', 5000],
    ].map(([result, ms]) => [
      `${result} in ${ms} ms sends it back to the first box`,
      [[1, 'correct', 900], [2, 'correct', 900], [9, result, ms]],
      { box: 1, since: day(9) },
    ]),
  ];
  for (const [name, answers, expected] of cases) {
    it(name, () => assert.deepEqual(boxAfter(answers), expected));
  }

  it('are due after 0, 1, 3, 7 and 14 days, never before the day they came', () => {
    const cases = [
      [1, 0, true],
      [2, 0, false],
      [2, 1, true],
      [3, 2, false],
      [3, 3, true],
      [4, 6, false],
      [4, 7, true],
      [5, 13, false],
      [5, 14, true],
      [1, -1, false],
    ];
    for (const [box, days, due] of cases) {
      assert.equal(isDue({ box, since: day(15) }, day(15 + days)), due, `box ${box} after ${days} days`);
    }
  });

  it('hold a name asked at its position, and a note found on the neck at every position of it', () => {
    const boxes = placeInBoxes(new Map(), [
      // "Nommer la note" on A2 at 6/5: that position alone.
      fileRow({ date: day(1), string: 6, fret: 5 }),
      // The score game asked E3 and was answered wrong at 6/3 (G2): every E3 goes back.
      fileRow({ date: day(1), drill: 'score', string: 6, fret: 3, asked: 'E3', answered: 'G2', result: 'wrong', points: 0 }),
      // A right D3, answered at 4/0: every D3 moves up.
      fileRow({ date: day(1), drill: 'ecoute', string: 4, fret: 0 }),
    ]);
    assert.deepEqual(Object.fromEntries([...boxes].map(([key, { box }]) => [key, box])), {
      '6/5': 2,
      '4/2': 1,
      '5/7': 1,
      '6/12': 1,
      '4/0': 2,
      '5/5': 2,
      '6/10': 2,
    });
  });
});

// The learner's file: on string 6, frets 0 to 4 (E2 F2 F♯2 G2 G♯2), as the
// session's first day, 2026-06-10, finds it: E2 missed and F2 right the day
// before (both due), F♯2 in the third box since then and G2 right this very
// morning (not due), G♯2 never seen; A2, missed, is due but outside.
const HISTORY = [
  fileRow({ date: day(9), string: 6, fret: 0, result: 'wrong' }),
  fileRow({ date: day(9), string: 6, fret: 1 }),
  fileRow({ date: day(8), string: 6, fret: 2 }),
  fileRow({ date: day(9), string: 6, fret: 2 }),
  fileRow({ date: day(10), time: '08:00:00', string: 6, fret: 3 }),
  fileRow({ date: day(9), string: 5, fret: 0, result: 'wrong' }),
];

function practice({ mode, history = HISTORY, options = ['spacedReview'], flatsAndSharps = true, seed = 11 }) {
  const session = createSession({ seed, firstDay: day(10) });
  session.send({ type: 'movePlayArea', range: 'strings', low: 6, high: 6 });
  session.send({ type: 'movePlayArea', range: 'frets', low: 0, high: 4 });
  if (!flatsAndSharps) for (const kind of ['sharp', 'flat']) session.send({ type: 'toggleAlteration', kind });
  for (const option of options) session.send({ type: 'setOption', option, on: true });
  session.send({ type: 'setOption', option: 'seriesLength', value: 0 });
  if (history.length > 0) {
    session.send({ type: 'openBilan' });
    session.send({ type: 'chooseSessionFile' });
    session.send({ type: 'sessionFileOpened', outcome: 'opened', rows: history, message: 'Séance ouverte' });
    session.send({ type: 'closeBilan' });
  }
  session.send({ type: 'setMode', mode });
  session.advance(100);
  return session;
}

const positionOf = (row) => `${row.string}/${row.fret}`;

// Answers the open question, right (or first wrong, when `wrong` says so of
// the position drawn), within a second; returns the position drawn and, for
// an interval, the one sought, as "string/fret".
function answer(session, wrong = () => false) {
  const { drill, asked } = session.held.turn;
  const drawn = positionOf(asked.row);
  const sought = asked.sought ?? asked.row;
  session.advance(800);
  if (drill === 'nommer') {
    if (wrong(drawn)) session.send({ type: 'pressNoteKey', pitchClass: (sought.pitchClass + 1) % 12 });
    session.send({ type: 'pressNoteKey', pitchClass: sought.pitchClass });
  } else {
    // Two frets away on string 6, inside the play area: another pitch.
    if (wrong(drawn)) session.send({ type: 'clickPosition', string: 6, fret: (sought.fret + 2) % 5 });
    session.send({ type: 'clickPosition', string: sought.string, fret: sought.fret });
  }
  session.advance(2000);
  return { drawn, sought: positionOf(sought) };
}

const drawsOf = (session, turns, wrong) => Array.from({ length: turns }, () => answer(session, wrong).drawn);

describe('the draw', () => {
  const cases = [
    { mode: 'score', then: ['6/4'] },
    { mode: 'nommer', then: ['6/4'] },
    { mode: 'ecoute', then: ['6/4'] },
    // Without sharps and flats, F♯2 and G♯2 are never asked: G2 is the rest.
    { mode: 'score', flatsAndSharps: false, then: ['6/3'] },
  ];
  for (const { mode, flatsAndSharps = true, then } of cases) {
    it(`${mode}${flatsAndSharps ? '' : ', naturals only'}: the positions due, then those never seen, then the rest`, () => {
      const draws = drawsOf(practice({ mode, flatsAndSharps }), 12);
      assert.deepEqual(draws.slice(0, 2).sort(), ['6/0', '6/1'], draws.join(' '));
      assert.deepEqual(draws.slice(2, 2 + then.length), then, draws.join(' '));
      const allowed = flatsAndSharps ? ['6/0', '6/1', '6/2', '6/3', '6/4'] : ['6/0', '6/1', '6/3'];
      for (const [turn, drawn] of draws.entries()) {
        assert.ok(allowed.includes(drawn), `turn ${turn + 1}: ${drawn}`);
        if (turn > 0) assert.notEqual(drawn, draws[turn - 1], `turn ${turn + 1} repeats`);
      }
    });
  }

  it('intervals: the notes due to be found first, then those never found, from any position', () => {
    const session = practice({ mode: 'intervalles' });
    const turns = Array.from({ length: 8 }, () => answer(session));
    // F2 is the only note due that an interval above leads to, from E2;
    // G♯2, never seen, next; E2 itself is never sought, nothing lying below it.
    assert.deepEqual(turns[0], { drawn: '6/0', sought: '6/1' });
    assert.equal(turns[1].sought, '6/4');
    for (const [turn, { drawn }] of turns.entries()) if (turn > 0) assert.notEqual(drawn, turns[turn - 1].drawn);
  });

  it('brings a position missed again back as soon as the no-repeat rule lets it', () => {
    const draws = drawsOf(practice({ mode: 'nommer' }), 10, (drawn) => drawn === '6/0');
    // E2 stays due: from its first draw, every other question until the end.
    const first = draws.indexOf('6/0');
    assert.ok(first >= 0 && first < 2, draws.join(' '));
    draws.slice(first).forEach((drawn, turn) => assert.equal(drawn === '6/0', turn % 2 === 0, draws.join(' ')));
  });

  it('with no file opened, draws as targeted review; with one, takes its place', () => {
    const missE2 = (drawn) => drawn === '6/0';
    const draws = (options, history) => drawsOf(practice({ mode: 'score', options, history }), 30, missE2);
    assert.deepEqual(draws(['spacedReview'], []), draws(['targetedReview'], []));
    assert.notDeepEqual(draws(['spacedReview'], []), draws([], []), 'the misses weigh');
    assert.deepEqual(draws(['spacedReview', 'targetedReview'], HISTORY), draws(['spacedReview'], HISTORY));
  });

});
