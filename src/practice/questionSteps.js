// The two delayed steps of a series: the first question, 100 ms after the
// mode press, and the next one, 2000 ms after a right answer (or a countdown
// that ran out). The drill in use draws the question; its time starts with
// the step that shows it, and so does its countdown. A question needs the
// neck, so it closes the session's picture.
import { alert, playPitch } from './commands.js';
import { armCountdown } from './countdown.js';
import { drillOf, tonesOn } from './drills/registry.js';
import { done } from './outcome.js';
import { seededRandom } from './rules/random.js';
import { isLastTurn } from './rules/seriesOptions.js';
import { drawWeights } from './reviewDraw.js';
import { endSeries } from './series.js';
import { questionOpen } from './shown.js';
import { newTurn, sounded } from './turn.js';

// Nothing shown any more: the last question or note goes from the page.
export const clearHighlights = (state) => ({ ...state, turn: null, explored: null });

function ask(state, { at, date }) {
  if (questionOpen(state)) return done(state);
  const drill = /** @type {import('./contract.js').SeriesDrill} */ (drillOf(state));
  const random = seededRandom(state.randomSeed);
  const asked = drill.draw(state, random, drawWeights(state, date));
  const drawn = { ...clearHighlights(state), randomSeed: random.seed() };
  // Stalled: nothing is shown and answers stay ignored until a mode press.
  if (!asked) return done(drawn, alert(state.language, 'noCandidate'));
  const tones = tonesOn(state);
  const asking = newTurn(drill.id, asked, at, tones);
  const turn = tones ? sounded(asking, at) : asking;
  const shown = { ...drawn, turn, lastDrawnNote: asked.row, bilanOpen: false };
  const tone = tones ? [playPitch('target', drill.questionTone(asked))] : [];
  return done(shown, ...tone, ...armCountdown(state));
}

export function firstQuestionStep(state, intent) {
  return ask(clearHighlights(state), intent);
}

export function nextQuestionStep(state, intent) {
  if (isLastTurn(state.currentTurn, state.seriesLength)) return endSeries(state);
  return ask({ ...state, currentTurn: state.currentTurn + 1 }, intent);
}
