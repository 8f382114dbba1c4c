// The session's record: every turn's first answer, in every drill, with the
// time it took. It lives in memory for the session only, for the Bilan, the
// end message's times and the export; the reviews draw from it too. A
// series' score is the record's answers since the series began.
import { hasFirstAnswer } from './turn.js';

const elapsedMs = (from, to) => Math.max(0, Math.round(to - from));

/**
 * The turn's first answer, recorded in the session; a later answer of the
 * same turn changes nothing. `answered`: { row } for a position, { spelled }
 * for a name, null when the countdown ran out; `at`, `date` and `time`: the
 * stamps of the intent that answered.
 * @param {import('./contract.js').State} state
 * @param {import('./contract.js').SeriesDrill} drill
 */
export function recordTurnAnswer(state, drill, { result, points, answered }, { at, date, time }) {
  const { turn } = state;
  if (hasFirstAnswer(turn)) return state;
  const question = drill.sought(turn.asked);
  // A position answered; otherwise (a name, or no answer) the note sought.
  const { string, fret } = answered?.row ?? question;
  /** @type {import('./contract.js').SessionAnswer} */
  const answer = {
    date,
    time,
    drill: turn.drill,
    instrument: state.instrument,
    tuning: state.tuning,
    capo: state.capo,
    string,
    fret,
    question,
    sharpSpelling: drill.answerSpelling(turn.asked),
    answered,
    result,
    points,
    milliseconds: elapsedMs(turn.askedAt, at),
  };
  return { ...state, sessionAnswers: [...state.sessionAnswers, answer] };
}

// The series' turns as the session recorded them.
export const seriesAnswers = (state) => state.sessionAnswers.slice(state.seriesStart);
