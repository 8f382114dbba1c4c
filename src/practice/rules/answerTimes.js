// How a turn's first answer went, by its result and its time: right under
// the speed goal, right but slow, or missed (a wrong note, a wrong octave, a
// countdown that ran out). Learning material for the fingerboard asks about
// 3 s per note, and under 2 s for a note one knows.
export const SLOW_ANSWER_MS = 3000;
export const KNOWN_NOTE_MS = 2000;

/**
 * @param {{ result: string, milliseconds: number }} answer
 * @returns {'fast' | 'slow' | 'missed'}
 */
export function answerOutcome({ result, milliseconds }) {
  if (result !== 'correct') return 'missed';
  return milliseconds < SLOW_ANSWER_MS ? 'fast' : 'slow';
}

// Only answers that came have a time: a countdown that ran out is no answer.
export const isTimed = (answer) => answer.result !== 'timeout';

// The mean and the slowest of the answers that came, or null for none.
export function answerTimes(answers) {
  const timed = answers.filter(isTimed);
  if (timed.length === 0) return null;
  const total = timed.reduce((sum, answer) => sum + answer.milliseconds, 0);
  const slowest = timed.reduce((slow, answer) => (answer.milliseconds > slow.milliseconds ? answer : slow));
  return { meanMs: total / timed.length, slowest };
}
