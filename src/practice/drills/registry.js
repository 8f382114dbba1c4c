// Every practice mode, each a module behind one interface (contract.js:
// FreeDrill, SeriesDrill), keyed by the `gameMode` that chooses it. A new
// drill is its module and a line here.
import { freeExploration } from './freeExploration.js';
import { nameDrill } from './nameDrill.js';
import { scoreGame } from './scoreGame.js';

export const DRILLS = Object.freeze({
  libre: freeExploration,
  score: scoreGame,
  nommer: nameDrill,
});

export const isDrill = (mode) => Object.hasOwn(DRILLS, mode);

/** @returns {import('../contract.js').Drill} */
export const drillOf = (state) => DRILLS[state.gameMode];

// A series locks the settings; free exploration gives them back.
export const inSeriesMode = (state) => drillOf(state).series;
