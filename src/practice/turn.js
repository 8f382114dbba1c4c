// One turn of a series as one value: the drill that asks, what it asks and in
// which spelling, when, the answers given and how it ended. Everything the
// page shows of a question (header, staff, status line, marks, score cell) is
// computed from it; nothing of it is stored twice.

/**
 * @param {import('./contract.js').Turn['drill']} drill
 * @param {import('./contract.js').Asked} asked
 * @param {number} at       the clock's time when the question appeared
 * @param {boolean} replay  the question shown with its speaker (tones on)
 * @returns {import('./contract.js').Turn}
 */
export function newTurn(drill, asked, at, replay) {
  return { drill, asked, askedAt: at, replay, soundedAt: null, answers: [], shownFrom: 0, typed: '', ended: null };
}

// The question's tone was played at `at`.
export const sounded = (turn, at) => ({ ...turn, soundedAt: at });

export const isOpen = (turn) => turn !== null && turn.ended === null;

// The answers that were judged: a position outside the play area is refused,
// not judged.
export const judgedAnswers = (turn) => turn.answers.filter((answer) => answer.result !== 'outside');

export const latestAnswer = (turn) => turn.answers.at(-1) ?? null;

export const latestJudged = (turn) => judgedAnswers(turn).at(-1) ?? null;

// Whether the turn already has its first answer (or ran out of time).
export const hasFirstAnswer = (turn) => turn.ended === 'timeUp' || judgedAnswers(turn).length > 0;

/** @returns {import('./contract.js').Turn} */
export const withAnswer = (turn, answer) => ({ ...turn, answers: [...turn.answers, answer], typed: '' });

/**
 * @param {import('./contract.js').Turn} turn
 * @param {'found' | 'timeUp' | 'stopped'} how
 * @returns {import('./contract.js').Turn}
 */
export const endedTurn = (turn, how) => ({ ...turn, ended: how, typed: '' });

// Tones switched while the question waits: it is shown again, with or without
// its speaker, and the header's answer cell goes back to "?".
export const reshown = (turn, replay) => ({ ...turn, replay, shownFrom: turn.answers.length });
