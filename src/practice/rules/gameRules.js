// Rules of the score game, free of the page: which rows may be asked, the
// draw, the judging of an answer, the score record and the final total.
// Random numbers come from a source passed in (uniform on [0, 1)) so a
// seeded source can replay a game exactly.
import { questionSpelling } from '../../music/noteNames.js';
import {
  isNaturalNote,
  isSameNoteNameOtherOctave,
  isSamePitch,
} from '../../music/noteRows.js';
import { isInPlayArea } from '../../music/playArea.js';
import { pickWeighted } from './targetedReview.js';

// A series' length at launch; the options offer others (seriesOptions.js).
export const TURNS_PER_GAME = 10;
// After this many draws the last one stands even if it repeats the previous
// question, so a play area of one pitch cannot loop forever.
const MAX_DRAWS = 50;
export const ANSWER_POINTS = Object.freeze({ correct: 1, partial: 0.5, wrong: 0 });

// Every row of the play area is a candidate with the same weight, so a pitch
// found at several positions is asked more often. Black keys need at least
// one accidental switch on.
export function questionCandidates(table, playArea, { includeSharp, includeFlat }) {
  const blackKeysAllowed = includeSharp || includeFlat;
  return table.filter(
    (row) =>
      isInPlayArea(playArea, row.string, row.fret) &&
      (blackKeysAllowed || isNaturalNote(row)),
  );
}

function pickRow(candidates, random) {
  return candidates[Math.floor(random() * candidates.length)];
}

// The rows of the lowest rank, when the weights rank them (spaced review).
function firstRanked(rows, rankOf) {
  if (!rankOf) return rows;
  const ranks = rows.map(rankOf);
  const first = Math.min(...ranks);
  return rows.filter((_, index) => ranks[index] === first);
}

// Draws again while the row repeats the previous question (by default, its
// pitch); a single candidate, or the last allowed draw, is accepted as it is.
// With `weightOf` (targeted or spaced review, contract.js DrawWeights), one
// draw among the rows that do not repeat, those of the first rank, each as
// likely as its weight: heavy rows would otherwise use up the draws and
// repeat.
export function drawQuestion(candidates, lastDrawnNote, random, isRepeat = isSamePitch, weightOf = null) {
  if (candidates.length === 0) return null;
  if (weightOf) {
    const fresh = lastDrawnNote ? candidates.filter((row) => !isRepeat(row, lastDrawnNote)) : candidates;
    return pickWeighted(firstRanked(fresh.length > 0 ? fresh : candidates, weightOf.rankOf), weightOf, random);
  }
  let row = pickRow(candidates, random);
  for (let draw = 1; draw < MAX_DRAWS; draw++) {
    if (!lastDrawnNote || candidates.length === 1 || !isRepeat(row, lastDrawnNote)) break;
    row = pickRow(candidates, random);
  }
  return row;
}

// The next question and its spelling (true for the sharp side), or null when
// the play area and the switches leave nothing to ask.
export function nextQuestion(table, playArea, switches, lastDrawnNote, random, weightOf = null) {
  const note = drawQuestion(questionCandidates(table, playArea, switches), lastDrawnNote, random, isSamePitch, weightOf);
  if (!note) return null;
  const sharpSpelling = questionSpelling(note, switches.includeSharp, switches.includeFlat, random);
  return { note, sharpSpelling };
}

// Pitch names are spelled with sharps only, so enharmonic spellings of the
// question and the answer never disagree.
export function classifyAnswer(questionRow, answerRow) {
  if (isSamePitch(questionRow, answerRow)) return 'correct';
  if (isSameNoteNameOtherOctave(questionRow, answerRow)) return 'partial';
  return 'wrong';
}

// Only the first answer of a turn counts: the record then holds exactly
// `currentTurn` entries. `entry` is what the turn records.
export function recordFirstAnswer(scoreData, currentTurn, entry) {
  return scoreData.length === currentTurn ? [...scoreData, entry] : scoreData;
}

export function totalPoints(scoreData) {
  return scoreData.reduce((sum, entry) => sum + entry.points, 0);
}

// A steadily heard pitch answers at the first position of that pitch inside
// the play area, in table order (the lowest-pitched string, so the highest
// fret): null when the play area has none.
export function rowOfPitchInPlayArea(table, pitchName, playArea) {
  return table.find((row) => row.pitchName === pitchName && isInPlayArea(playArea, row.string, row.fret)) ?? null;
}
