// The session's record: every turn's first answer, in both drills, with the
// time it took. It lives in memory for the session only, for the Bilan, the
// end message's times and the export; targeted review draws from it too.
import { recordFirstAnswer } from './rules/gameRules.js';
import { reviewWeights } from './rules/targetedReview.js';

const elapsedMs = (from, to) => Math.max(0, Math.round(to - from));

/**
 * The turn's first answer, recorded in the series' score and in the session;
 * a later answer of the same turn changes neither. `answered`: { row } for a
 * position, { spelled } for a name, null when the countdown ran out; `at`,
 * `date` and `time`: the stamps of the intent that answered.
 */
export function recordTurnAnswer(state, { result, points, answered }, { at, date, time }) {
  const question = state.currentNote;
  const { sharpSpelling } = state;
  const scoreData = recordFirstAnswer(state.scoreData, state.currentTurn, { result, noteData: question, points, sharpSpelling });
  if (scoreData === state.scoreData) return state;
  // A position answered in the score game; the drill's position asked, or
  // the question's when no answer came.
  const { string, fret } = answered?.row ?? question;
  /** @type {import('./contract.js').SessionAnswer} */
  const answer = {
    date,
    time,
    drill: state.gameMode,
    instrument: state.instrument,
    string,
    fret,
    question,
    sharpSpelling,
    answered,
    result,
    points,
    milliseconds: elapsedMs(state.questionShownAt, at),
  };
  return { ...state, scoreData, sessionAnswers: [...state.sessionAnswers, answer] };
}

// The series' turns as the session recorded them: its last answers.
export const seriesAnswers = (state) => state.sessionAnswers.slice(state.sessionAnswers.length - state.scoreData.length);

// With targeted review on, the weight of each position in the next draw;
// otherwise null, for the uniform draw.
export const drawWeights = (state) => (state.targetedReview ? reviewWeights(state.sessionAnswers, state.instrument) : null);
