// Targeted review: the draw leans toward the questions this session missed
// or answered slowly, by the position each was drawn at. Each position of
// the play area weighs 1, plus 3 for every miss and 1 for every slow right
// answer of a question drawn there, up to a cap, so one bad position does not
// crowd out the rest of the play area.
import { answerOutcome } from './answerTimes.js';
import { onNeck } from './sessionPicture.js';

const MISS_WEIGHT = 3;
const SLOW_WEIGHT = 1;
export const MAX_REVIEW_WEIGHT = 10;

const positionKey = (string, fret) => `${string}/${fret}`;

// The weight of each position of `neck`, from the session's answers on it:
// a function of a note row.
export function reviewWeights(answers, neck) {
  const extra = new Map();
  for (const answer of answers) {
    if (!onNeck(answer, neck)) continue;
    const outcome = answerOutcome(answer);
    if (outcome === 'fast') continue;
    const key = positionKey(answer.question.string, answer.question.fret);
    extra.set(key, (extra.get(key) ?? 0) + (outcome === 'missed' ? MISS_WEIGHT : SLOW_WEIGHT));
  }
  return (row) => Math.min(MAX_REVIEW_WEIGHT, 1 + (extra.get(positionKey(row.string, row.fret)) ?? 0));
}

// One row drawn with a chance proportional to its weight.
export function pickWeighted(candidates, weightOf, random) {
  const weights = candidates.map(weightOf);
  let left = random() * weights.reduce((sum, weight) => sum + weight, 0);
  for (let index = 0; index < candidates.length; index++) {
    left -= weights[index];
    if (left < 0) return candidates[index];
  }
  return candidates[candidates.length - 1];
}
