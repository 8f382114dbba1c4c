// Targeted review: the weight of each position from the session's answers,
// the weighted draw on a seeded source, and the option through the update in
// both drills, where the play area and the no-repeat rule still hold.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { findNoteRow } from '../../../src/music/noteRows.js';
import { isInPlayArea } from '../../../src/music/playArea.js';
import { drawQuestion } from '../../../src/practice/rules/gameRules.js';
import { seededRandom } from '../../../src/practice/rules/random.js';
import { MAX_REVIEW_WEIGHT, pickWeighted, reviewWeights } from '../../../src/practice/rules/targetedReview.js';
import { createSession } from './session.js';
import { FRETBOARD_NOTES } from '../../../src/music/noteTables.js';

const guitar = (string, fret) => findNoteRow(FRETBOARD_NOTES, string, fret);
const GUITAR = { instrument: 'guitare', tuning: 'E2 A2 D3 G3 B3 E4', capo: 0 };
const answered = (row, result, milliseconds, { instrument, tuning } = GUITAR) => ({ question: row, result, milliseconds, instrument, tuning });

describe('the weights', () => {
  it('add 3 per miss and 1 per slow right answer to 1, up to the cap; fast answers and other necks count nothing', () => {
    const G2 = guitar(6, 3);
    const A2 = guitar(5, 0);
    const E4 = guitar(1, 0);
    const C3 = guitar(5, 3);
    const weightOf = reviewWeights(
      [
        answered(G2, 'wrong', 1000),
        answered(G2, 'correct', 3500),
        answered(A2, 'timeout', 5000),
        answered(A2, 'partial', 800),
        answered(A2, 'wrong', 800),
        answered(A2, 'correct', 4000),
        answered(E4, 'correct', 2999),
        answered(C3, 'wrong', 1000, { instrument: 'basse', tuning: 'E1 A1 D2 G2' }),
        // The same guitar in drop D is another neck: its E4 is not this one's.
        answered(E4, 'wrong', 1000, { ...GUITAR, tuning: 'D2 A2 D3 G3 B3 E4' }),
      ],
      GUITAR,
    );
    assert.deepEqual([G2, A2, E4, C3, guitar(2, 1)].map(weightOf), [1 + 3 + 1, MAX_REVIEW_WEIGHT, 1, 1, 1]);
  });
});

describe('the weighted draw', () => {
  it('draws each row in proportion to its weight', () => {
    const rows = [guitar(6, 0), guitar(6, 1), guitar(6, 2)];
    const weights = new Map([[rows[0], 1], [rows[1], 3], [rows[2], 6]]);
    const random = seededRandom(99);
    const counts = new Map(rows.map((row) => [row, 0]));
    const DRAWS = 20000;
    for (let draw = 0; draw < DRAWS; draw++) {
      const row = pickWeighted(rows, (each) => weights.get(each), random);
      counts.set(row, counts.get(row) + 1);
    }
    const shares = rows.map((row) => counts.get(row) / DRAWS);
    [0.1, 0.3, 0.6].forEach((expected, index) => assert.ok(Math.abs(shares[index] - expected) < 0.015, `row ${index}: ${shares[index]}`));
  });

  it('keeps the no-repeat rule: a heavy row is not drawn twice in a row', () => {
    const rows = [guitar(6, 0), guitar(6, 1)];
    const heavy = (row) => (row === rows[0] ? MAX_REVIEW_WEIGHT : 1);
    const random = seededRandom(5);
    let last = null;
    for (let draw = 0; draw < 200; draw++) {
      const row = drawQuestion(rows, last, random, undefined, heavy);
      assert.notEqual(row, last, `draw ${draw}`);
      last = row;
    }
  });
});

// `mode` on frets 0 to 4 of string 6 (E2 to G♯2): the turns of one series
// answered, the first on E2 missed; then how often each position is asked in
// the next series.
function askedAfterMisses(mode, targetedReview) {
  const session = createSession({ seed: 17 });
  session.send({ type: 'movePlayArea', range: 'strings', low: 6, high: 6 });
  session.send({ type: 'movePlayArea', range: 'frets', low: 0, high: 4 });
  session.send({ type: 'setOption', option: 'targetedReview', on: targetedReview });
  session.send({ type: 'setOption', option: 'seriesLength', value: 0 });
  session.send({ type: 'setMode', mode });
  session.advance(100);
  const counts = new Map();
  for (let turn = 0; turn < 400; turn++) {
    const question = session.state.currentNote;
    assert.ok(isInPlayArea(session.state.playArea, question.string, question.fret), 'inside the play area');
    const key = `${question.string}/${question.fret}`;
    counts.set(key, (counts.get(key) ?? 0) + 1);
    // Every E2 is missed at first; the rest are right at once.
    const missed = question.fret === 0;
    if (mode === 'score') {
      if (missed) session.send({ type: 'clickPosition', string: 6, fret: 1 });
      session.send({ type: 'clickPosition', string: 6, fret: question.fret });
    } else {
      if (missed) session.send({ type: 'pressNoteKey', pitchClass: (question.pitchClass + 1) % 12 });
      session.send({ type: 'pressNoteKey', pitchClass: question.pitchClass });
    }
    session.advance(2000);
  }
  return counts;
}

describe('the option', () => {
  it('is off at launch: the draw is uniform; on, a missed position comes back more often, in both drills', () => {
    for (const mode of ['score', 'nommer']) {
      const uniform = askedAfterMisses(mode, false);
      const reviewed = askedAfterMisses(mode, true);
      // Five positions and no repeat: each comes about 1 turn in 5 when uniform.
      assert.ok(uniform.get('6/0') < 110, `${mode}, uniform: E2 asked ${uniform.get('6/0')} times in 400`);
      assert.ok(reviewed.get('6/0') > 160, `${mode}, reviewed: E2 asked ${reviewed.get('6/0')} times in 400`);
      assert.equal([...reviewed.keys()].length, 5, 'every position still asked');
    }
  });
});
