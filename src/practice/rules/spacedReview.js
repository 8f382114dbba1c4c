// Spaced review ("Révision espacée"): each position of the neck sits in one
// of five boxes (Leitner). A right answer within 3 s moves the positions it
// is about up one box, once they are due; a wrong answer, the wrong octave,
// a slow answer or none in time sends them back to the first. A right answer
// before its positions are due leaves them where they are, so that a short
// play area asked over and over in one sitting does not climb to the last
// box in a day. Each box waits its number of days before its positions are
// due again: the first none (a miss comes back the same day), then 1, 3, 7
// and 14. The draw asks first the positions that are due, then those never
// asked, then the rest.
import { noteTableOf } from '../../music/noteTables.js';
import { answerOutcome } from './answerTimes.js';
import { namedNote } from './learnerHistory.js';

export const BOX_INTERVAL_DAYS = Object.freeze([0, 1, 3, 7, 14]);
const LAST_BOX = BOX_INTERVAL_DAYS.length;
const DAY_MS = 86_400_000;
// The draw's ranks, the lowest drawn first.
export const RANKS = Object.freeze({ due: 0, neverSeen: 1, notDue: 2 });

const positionKey = (string, fret) => `${string}/${fret}`;
const dayNumber = (date) => Date.parse(`${date}T00:00:00Z`) / DAY_MS;

// `since`: the day the position came into its box; `today`: "YYYY-MM-DD".
export const isDue = ({ box, since }, today) => dayNumber(today) - dayNumber(since) >= BOX_INTERVAL_DAYS[box - 1];

// The positions of a pitch on the neck an answer was given on.
function positionsOfPitch(row, midi, found) {
  const key = `${row.capo}/${midi}`;
  if (!found.has(key)) {
    const table = noteTableOf({ instrument: row.instrument, tuning: row.tuning, capo: row.capo });
    found.set(key, table.filter((each) => each.midi === midi).map((each) => positionKey(each.string, each.fret)));
  }
  return found.get(key);
}

// What an answer is about: the position whose name was asked; for a note
// found on the neck, where any position of it is right, every position of
// that note (not the one answered, which may be a wrong one); a note asked
// without its octave, the position answered.
function positionsOf(row, found) {
  if (row.drill === 'nommer') return [positionKey(row.string, row.fret)];
  const { midi } = namedNote(row.asked);
  return midi === null ? [positionKey(row.string, row.fret)] : positionsOfPitch(row, midi, found);
}

/**
 * Each position's box (1 to 5) and the day it came into it, as `boxes` (a
 * Map by "string/fret") leaves them after `rows`: the answers of one
 * instrument in one tuning, in the order they were given.
 * @returns {Map<string, { box: number, since: string }>}
 */
export function placeInBoxes(boxes, rows) {
  const placed = new Map(boxes);
  const found = new Map();
  for (const row of rows) {
    const right = answerOutcome(row) === 'fast';
    for (const key of positionsOf(row, found)) {
      const entry = placed.get(key);
      if (!right) placed.set(key, { box: 1, since: row.date });
      else if (!entry) placed.set(key, { box: 2, since: row.date });
      else if (isDue(entry, row.date)) placed.set(key, { box: Math.min(entry.box + 1, LAST_BOX), since: row.date });
    }
  }
  return placed;
}

/**
 * The draw's weights on `today`: every position weighs the same, ranked due,
 * never seen, not due (contract.js DrawWeights).
 * @returns {import('../contract.js').DrawWeights}
 */
export function spacedWeights(boxes, today) {
  const rankOf = ({ string, fret }) => {
    const entry = boxes.get(positionKey(string, fret));
    if (!entry) return RANKS.neverSeen;
    return isDue(entry, today) ? RANKS.due : RANKS.notDue;
  };
  return Object.assign(() => 1, { rankOf });
}
