// The session's picture (the "Bilan"): how each position answered this
// session went, by its latest answer, and the session's answer times.
import { answerOutcome, answerTimes } from './answerTimes.js';

/**
 * Each position of `instrument` answered this session, by its latest answer:
 * { string, fret, outcome, count, latest }.
 */
export function positionOutcomes(answers, instrument) {
  const byPosition = new Map();
  for (const answer of answers) {
    if (answer.instrument !== instrument) continue;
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
