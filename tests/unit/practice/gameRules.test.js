import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import {
  classifyAnswer,
  drawQuestion,
  nextQuestion,
  questionCandidates,
  recordFirstAnswer,
  rowOfPitchInPlayArea,
  totalPoints,
} from '../../../src/practice/rules/gameRules.js';
import { seededRandom } from '../../../src/practice/rules/random.js';
import { findNoteRow } from '../../../src/music/noteRows.js';
import { isInPlayArea } from '../../../src/music/playArea.js';
import { FRETBOARD_BASSE_NOTES, FRETBOARD_NOTES } from '../../../src/music/noteTables.js';

const GUITAR_NECK = { strings: { low: 1, high: 6 }, frets: { low: 0, high: 18 } };
const BASS_NECK = { strings: { low: 1, high: 4 }, frets: { low: 0, high: 18 } };
const GUITAR_STRING_6_FRETS_0_12 = { strings: { low: 6, high: 6 }, frets: { low: 0, high: 12 } };
const BOTH_ON = { includeSharp: true, includeFlat: true };
const BOTH_OFF = { includeSharp: false, includeFlat: false };
const SHARPS_ONLY = { includeSharp: true, includeFlat: false };
const FLATS_ONLY = { includeSharp: false, includeFlat: true };

const pitch = (row) => row.pitchName;
const guitarRow = (string, fret) => findNoteRow(FRETBOARD_NOTES, string, fret);
const onePosition = (string, fret) => ({
  strings: { low: string, high: string },
  frets: { low: fret, high: fret },
});

// Plays `count` questions in a row the way the game does: each draw is
// checked against the previous question.
function questionSeries(table, playArea, switches, count, random) {
  const questions = [];
  let last = null;
  for (let i = 0; i < count; i++) {
    const question = nextQuestion(table, playArea, switches, last, random);
    questions.push(question);
    last = question.note;
  }
  return questions;
}

describe('play area', () => {
  const AREA = { strings: { low: 2, high: 4 }, frets: { low: 3, high: 7 } };
  const CASES = [
    [2, 3, true],
    [4, 7, true],
    [3, 5, true],
    [1, 5, false],
    [5, 5, false],
    [3, 2, false],
    [3, 8, false],
  ];
  for (const [string, fret, inside] of CASES) {
    it(`string ${string} fret ${fret} is ${inside ? 'inside' : 'outside'} strings 2-4, frets 3-7`, () => {
      assert.equal(isInPlayArea(AREA, string, fret), inside);
    });
  }
});

describe('question candidates', () => {
  it('guitar string 6, frets 0-12, no accidentals: the eight naturals E2 to E3', () => {
    const rows = questionCandidates(FRETBOARD_NOTES, GUITAR_STRING_6_FRETS_0_12, BOTH_OFF);
    assert.deepEqual(rows.map(pitch), ['E2', 'F2', 'G2', 'A2', 'B2', 'C3', 'D3', 'E3']);
  });

  const COUNTS = [
    ['guitar', FRETBOARD_NOTES, GUITAR_NECK, BOTH_OFF, 67],
    ['guitar', FRETBOARD_NOTES, GUITAR_NECK, BOTH_ON, 114],
    ['guitar', FRETBOARD_NOTES, GUITAR_NECK, SHARPS_ONLY, 114],
    ['guitar', FRETBOARD_NOTES, GUITAR_NECK, FLATS_ONLY, 114],
    ['bass', FRETBOARD_BASSE_NOTES, BASS_NECK, BOTH_OFF, 44],
    ['bass', FRETBOARD_BASSE_NOTES, BASS_NECK, BOTH_ON, 76],
  ];
  for (const [instrument, table, area, switches, expected] of COUNTS) {
    const label = `sharps ${switches.includeSharp ? 'on' : 'off'}, flats ${switches.includeFlat ? 'on' : 'off'}`;
    it(`whole ${instrument} neck, ${label}: ${expected} rows`, () => {
      assert.equal(questionCandidates(table, area, switches).length, expected);
    });
  }

  it('a black key alone with both switches off leaves nothing to ask', () => {
    const fSharp2 = onePosition(6, 2);
    assert.deepEqual(questionCandidates(FRETBOARD_NOTES, fSharp2, BOTH_OFF), []);
    assert.equal(nextQuestion(FRETBOARD_NOTES, fSharp2, BOTH_OFF, null, seededRandom(1)), null);
  });
});

describe('drawing questions', () => {
  it('draws each row with equal weight: E4, at four positions, about 4 times in 114', () => {
    const candidates = questionCandidates(FRETBOARD_NOTES, GUITAR_NECK, BOTH_ON);
    assert.equal(candidates.filter((row) => pitch(row) === 'E4').length, 4);
    const random = seededRandom(7);
    const draws = 57000;
    let e4 = 0;
    for (let i = 0; i < draws; i++) {
      if (pitch(drawQuestion(candidates, null, random)) === 'E4') e4 += 1;
    }
    // Expected 2000; a binomial standard deviation is about 44.
    assert.ok(Math.abs(e4 - 2000) < 200, `E4 drawn ${e4} times`);
  });

  it('never asks the same pitch twice in a row', () => {
    const questions = questionSeries(
      FRETBOARD_NOTES,
      GUITAR_STRING_6_FRETS_0_12,
      BOTH_OFF,
      2000,
      seededRandom(11),
    );
    for (let i = 1; i < questions.length; i++) {
      assert.notEqual(pitch(questions[i].note), pitch(questions[i - 1].note), `question ${i}`);
    }
  });

  it('counts a note name in another octave as a new question', () => {
    // E2 and E3 are the only candidates; E2 after E3 is no repeat.
    const eOnly = questionCandidates(FRETBOARD_NOTES, GUITAR_STRING_6_FRETS_0_12, BOTH_OFF).filter(
      (row) => pitch(row).startsWith('E'),
    );
    let calls = 0;
    const alwaysFirst = () => {
      calls += 1;
      return 0;
    };
    assert.equal(pitch(drawQuestion(eOnly, eOnly[1], alwaysFirst)), 'E2');
    assert.equal(calls, 1, 'E2 after E3 is accepted at the first draw');
  });

  it('repeats the only position of a one-position play area at once, without redraws', () => {
    const random = seededRandom(3);
    let calls = 0;
    const counted = () => {
      calls += 1;
      return random();
    };
    const questions = questionSeries(FRETBOARD_NOTES, onePosition(3, 2), BOTH_ON, 10, counted);
    assert.deepEqual(new Set(questions.map((question) => pitch(question.note))), new Set(['A3']));
    assert.equal(calls, 10, 'one draw per question');
  });

  it('replays the same questions and spellings from the same seed', () => {
    const series = () =>
      questionSeries(FRETBOARD_NOTES, GUITAR_NECK, BOTH_ON, 300, seededRandom(23)).map(
        ({ note, sharpSpelling }) => `${pitch(note)}/${sharpSpelling}`,
      );
    assert.deepEqual(series(), series());
  });

  it('alternates two candidates of different pitches', () => {
    const eAndF = { strings: { low: 6, high: 6 }, frets: { low: 0, high: 1 } };
    const pitches = questionSeries(FRETBOARD_NOTES, eAndF, BOTH_ON, 200, seededRandom(5)).map(
      (question) => pitch(question.note),
    );
    const start = pitches[0] === 'E2' ? 0 : 1;
    pitches.forEach((name, i) => assert.equal(name, (i + start) % 2 === 0 ? 'E2' : 'F2'));
  });

  it('accepts the fiftieth draw even when it repeats the previous pitch', () => {
    const candidates = [guitarRow(6, 0), guitarRow(6, 1)];
    let calls = 0;
    const alwaysFirst = () => {
      calls += 1;
      return 0;
    };
    assert.equal(drawQuestion(candidates, guitarRow(6, 0), alwaysFirst), candidates[0]);
    assert.equal(calls, 50);
  });

  it('accepts the first draw when there is no previous question', () => {
    let calls = 0;
    const row = drawQuestion([guitarRow(6, 0), guitarRow(6, 1)], null, () => {
      calls += 1;
      return 0.99;
    });
    assert.equal(pitch(row), 'F2');
    assert.equal(calls, 1);
  });
});

describe('question spelling', () => {
  // F#2 alone: every question is the same black key.
  const F_SHARP_2 = onePosition(6, 2);

  function sharpShare(switches, seed) {
    const questions = questionSeries(FRETBOARD_NOTES, F_SHARP_2, switches, 4000, seededRandom(seed));
    return questions.filter((question) => question.sharpSpelling).length / questions.length;
  }

  it('both switches on: about half sharp, half flat', () => {
    const share = sharpShare(BOTH_ON, 13);
    assert.ok(share > 0.46 && share < 0.54, `sharp share ${share}`);
  });

  const FIXED = [
    ['only sharps on', SHARPS_ONLY, 1],
    ['only flats on', FLATS_ONLY, 0],
  ];
  for (const [label, switches, expected] of FIXED) {
    it(`${label}: always ${expected ? 'sharp' : 'flat'}`, () => {
      assert.equal(sharpShare(switches, 17), expected);
    });
  }

  it('a natural question takes the flat side, so altered answers are named with flats', () => {
    const questions = questionSeries(FRETBOARD_NOTES, GUITAR_NECK, BOTH_OFF, 500, seededRandom(19));
    assert.ok(questions.every((question) => question.sharpSpelling === false));
  });
});

describe('classifying an answer', () => {
  const CASES = [
    ['same pitch at another position', guitarRow(6, 9), guitarRow(5, 4), 'correct'],
    ['same position', guitarRow(3, 2), guitarRow(3, 2), 'correct'],
    ['same note name an octave up', guitarRow(6, 9), guitarRow(3, 6), 'partial'],
    ['same note name two octaves down', guitarRow(1, 12), guitarRow(6, 0), 'partial'],
    ['a natural next to the asked black key', guitarRow(5, 1), guitarRow(5, 0), 'wrong'],
    ['B flat 2 answered on C#3', guitarRow(5, 1), guitarRow(5, 4), 'wrong'],
    ['a black key for a natural question', guitarRow(5, 0), guitarRow(5, 1), 'wrong'],
  ];
  for (const [label, question, answer, expected] of CASES) {
    it(`${label} (${pitch(question)} asked, ${pitch(answer)} answered): ${expected}`, () => {
      assert.equal(classifyAnswer(question, answer), expected);
    });
  }
});

describe('score record', () => {
  const QUESTION = guitarRow(5, 0);
  const entry = (result, points) => ({ result, noteData: QUESTION, points, sharpSpelling: false });

  // Plays a game in which the turn n gets the answers listed at index n.
  function playGame(answersPerTurn) {
    let scoreData = [];
    answersPerTurn.forEach((answers, turn) => {
      for (const result of answers) {
        scoreData = recordFirstAnswer(scoreData, turn, entry(result, { correct: 1, partial: 0.5, wrong: 0 }[result]));
      }
    });
    return scoreData;
  }

  it('keeps only the first answer of a turn, and leaves the record it was given as it was', () => {
    const before = [];
    const after = recordFirstAnswer(before, 0, entry('wrong', 0));
    assert.deepEqual(recordFirstAnswer(after, 0, entry('correct', 1)), [entry('wrong', 0)]);
    assert.deepEqual(before, []);
    assert.deepEqual(playGame([['wrong', 'partial', 'correct']]), [entry('wrong', 0)]);
  });

  const GAMES = [
    ['ten partial first answers', Array(10).fill(['partial', 'correct']), 5],
    [
      'seven correct, one partial, two wrong',
      [
        ...Array(7).fill(['correct']),
        ['partial', 'correct'],
        ['wrong', 'correct'],
        ['wrong', 'wrong', 'correct'],
      ],
      7.5,
    ],
    ['ten correct', Array(10).fill(['correct']), 10],
    ['ten wrong', Array(10).fill(['wrong', 'correct']), 0],
  ];
  for (const [label, turns, total] of GAMES) {
    it(`${label}: ten entries worth ${total}`, () => {
      const scoreData = playGame(turns);
      assert.equal(scoreData.length, 10);
      assert.equal(totalPoints(scoreData), total);
    });
  }
});

describe('where a heard pitch answers', () => {
  it('at the first row of the pitch in table order inside the play area, or nowhere', () => {
    const cases = [
      ['E4', GUITAR_NECK, [4, 14]],
      ['E4', { strings: { low: 1, high: 2 }, frets: { low: 0, high: 18 } }, [2, 5]],
      ['E4', { strings: { low: 1, high: 6 }, frets: { low: 0, high: 4 } }, [1, 0]],
      ['A2', { strings: { low: 1, high: 3 }, frets: { low: 0, high: 18 } }, null],
      ['B5', GUITAR_NECK, null],
      ['', GUITAR_NECK, null],
    ];
    for (const [pitchName, area, position] of cases) {
      const row = rowOfPitchInPlayArea(FRETBOARD_NOTES, pitchName, area);
      assert.deepEqual(row && [row.string, row.fret], position, `${pitchName}`);
    }
  });
});
