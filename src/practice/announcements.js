// What a screen reader is told, computed from what happened: the question
// asked, each answer's result, a countdown that ran out, the end of a series
// with its score and times, and the note free exploration names. Each message
// has a key that stays the same while the event it tells of does, so the
// live region says each one once, and a notation change (which renames what
// is shown) says nothing new.
import { DRILLS } from './drills/registry.js';
import { keptWhileSame } from './keptWhileSame.js';
import { answerTimes } from './rules/answerTimes.js';
import { totalPoints } from './rules/gameRules.js';
import { latestAnswer } from './turn.js';

/**
 * @typedef {{ key: unknown, kind: 'freeNote', row: object, sharpSpelling: boolean | null }
 *   | { key: unknown, kind: 'question', drill: string, row: object, sharpSpelling: boolean | null, interval?: object }
 *   | { key: unknown, kind: 'answer', result: string, given: object, sharpSpelling: boolean | null }
 *   | { key: unknown, kind: 'timeUp', row: object, sharpSpelling: boolean | null }
 *   | { key: unknown, kind: 'seriesEnd', total: number, turns: number, meanMs: number | null,
 *       slowest: { row: object, sharpSpelling: boolean | null, milliseconds: number } | null }} Announcement
 */

function turnAnnouncement(turn) {
  const drill = DRILLS[turn.drill];
  const spelling = drill.answerSpelling(turn.asked);
  if (turn.ended === 'timeUp') return { key: `timeUp@${turn.askedAt}`, kind: 'timeUp', row: drill.sought(turn.asked), sharpSpelling: spelling };
  const latest = latestAnswer(turn);
  if (latest) return { key: latest, kind: 'answer', result: latest.result, given: latest.given, sharpSpelling: spelling };
  const { row, sharpSpelling, interval } = turn.asked;
  const question = { key: turn.asked, kind: 'question', drill: turn.drill, row, sharpSpelling };
  return interval ? { ...question, interval } : question;
}

function seriesEnd(answers, seriesStart) {
  const times = answerTimes(answers);
  return {
    key: `seriesEnd@${seriesStart}`,
    kind: 'seriesEnd',
    total: totalPoints(answers),
    turns: answers.length,
    meanMs: times ? times.meanMs : null,
    slowest: times
      ? { row: times.slowest.question, sharpSpelling: times.slowest.sharpSpelling, milliseconds: times.slowest.milliseconds }
      : null,
  };
}

const announce = keptWhileSame((series, seriesOver, turn, explored, sessionAnswers, seriesStart) => {
  if (series && seriesOver) return seriesEnd(sessionAnswers.slice(seriesStart), seriesStart);
  if (turn) return turnAnnouncement(turn);
  if (explored) return { key: explored, kind: 'freeNote', row: explored.row, sharpSpelling: explored.sharpSpelling };
  return null;
});

/**
 * The latest message, or null for none.
 * @param {import('./contract.js').State} state
 * @returns {Announcement | null}
 */
export const announcement = (state) =>
  announce(DRILLS[state.gameMode].series, state.seriesOver, state.turn, state.explored, state.sessionAnswers, state.seriesStart);
