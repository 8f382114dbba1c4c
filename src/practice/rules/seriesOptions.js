// The choices the options panel offers for a series: its length (10 turns at
// launch, 20, or without end) and a countdown per question (off at launch,
// or 3, 5 or 8 seconds).
import { TURNS_PER_GAME } from './gameRules.js';

export const ENDLESS = 0;
export const SERIES_LENGTHS = Object.freeze([TURNS_PER_GAME, 20, ENDLESS]);
export const COUNTDOWN_OFF = 0;
export const COUNTDOWN_SECONDS = Object.freeze([COUNTDOWN_OFF, 3, 5, 8]);

// Whether the turn whose index is `turn` (from 0) ends a series of `seriesLength`.
export function isLastTurn(turn, seriesLength) {
  return seriesLength !== ENDLESS && turn + 1 >= seriesLength;
}

// The score table shows ten turns: the last ten once a series runs longer.
export const SHOWN_TURNS = 10;

// The index of the turn the table's first cell shows, when `turnsShown`
// turns have appeared so far.
export function firstShownTurn(turnsShown) {
  return Math.max(0, turnsShown - SHOWN_TURNS);
}
