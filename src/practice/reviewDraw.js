// How a series' draw leans, from the options: spaced review, whose boxes the
// files opened and this session's answers fill; targeted review, on this
// session's misses and slow answers; or not at all, for the uniform draw.
// Spaced review on takes the place of targeted review; with no file opened
// it has no boxes to go by yet and leans as targeted review does.
import { chronological, rowsOnNeck } from './rules/learnerHistory.js';
import { placeInBoxes, spacedWeights } from './rules/spacedReview.js';
import { reviewWeights } from './rules/targetedReview.js';
import { sessionRows } from './learnerFile.js';
import { keptWhileSame } from './keptWhileSame.js';
import { neckOf } from './neck.js';

// The files' answers placed once for a neck; this session's, the latest, on top.
const historyBoxes = keptWhileSame((history, instrument, tuning) =>
  placeInBoxes(new Map(), chronological(rowsOnNeck(history.flat(), { instrument, tuning }))),
);

function reviewBoxes(state) {
  const neck = neckOf(state);
  const fromFiles = historyBoxes(state.history, neck.instrument, neck.tuning);
  return placeInBoxes(fromFiles, rowsOnNeck(sessionRows(state.sessionAnswers), neck));
}

/**
 * The weights of the next draw on `today` ("YYYY-MM-DD"), or null.
 * @returns {import('./contract.js').DrawWeights | null}
 */
export function drawWeights(state, today) {
  if (state.spacedReview && state.history.length > 0) return spacedWeights(reviewBoxes(state), today);
  if (state.spacedReview || state.targetedReview) return reviewWeights(state.sessionAnswers, neckOf(state));
  return null;
}
