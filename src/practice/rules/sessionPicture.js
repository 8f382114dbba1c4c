// The session's picture (the "Bilan"): how each position answered this
// session went, by its latest answer, and the session's answer times.
import { answerOutcome, answerTimes } from './answerTimes.js';

// An answer given on the instrument and tuning of `neck`: its positions are
// the neck's, whatever the capo.
export const onNeck = (answer, { instrument, tuning }) => answer.instrument === instrument && answer.tuning === tuning;

/**
 * Each position of `neck` answered this session, by its latest answer:
 * { string, fret, outcome, count, latest }; none under its capo.
 */
export function positionOutcomes(answers, neck) {
  const byPosition = new Map();
  for (const answer of answers) {
    if (!onNeck(answer, neck) || answer.fret < neck.capo) continue;
    const { string, fret } = answer;
    const key = `${string}/${fret}`;
    const count = (byPosition.get(key)?.count ?? 0) + 1;
    byPosition.set(key, { string, fret, outcome: answerOutcome(answer), count, latest: answer });
  }
  return [...byPosition.values()];
}

// The plot's points in session order, the mean of the answers that came,
// how many answers there are and the share right at the first answer.
export function sessionSummary(answers) {
  const times = answerTimes(answers);
  const rightFirst = answers.filter((answer) => answer.result === 'correct').length;
  return {
    points: answers.map((answer) => ({ milliseconds: answer.milliseconds, outcome: answerOutcome(answer) })),
    count: answers.length,
    meanMs: times ? times.meanMs : null,
    rightFirstShare: answers.length > 0 ? rightFirst / answers.length : null,
  };
}

// The session's answers given on other necks than `neck` (another instrument
// or tuning): how many, and the neck they share, or null when they were given
// on several.
export function answersElsewhere(answers, neck) {
  const elsewhere = answers.filter((answer) => !onNeck(answer, neck));
  const [first] = elsewhere;
  const shared = first && elsewhere.every((answer) => onNeck(answer, first));
  return { count: elsewhere.length, neck: shared ? { instrument: first.instrument, tuning: first.tuning } : null };
}
