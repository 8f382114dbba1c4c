// Every practice mode, each a module behind one interface (contract.js:
// FreeDrill, SeriesDrill), keyed by the `gameMode` that chooses it. A new
// drill is its module and a line here.
import { earDrill } from './earDrill.js';
import { freeExploration } from './freeExploration.js';
import { intervalDrill } from './intervalDrill.js';
import { nameDrill } from './nameDrill.js';
import { scoreGame } from './scoreGame.js';

export const DRILLS = Object.freeze({
  libre: freeExploration,
  score: scoreGame,
  nommer: nameDrill,
  intervalles: intervalDrill,
  ecoute: earDrill,
});

export const isDrill = (mode) => Object.hasOwn(DRILLS, mode);

/** @returns {import('../contract.js').Drill} */
export const drillOf = (state) => DRILLS[state.gameMode];

// A series locks the settings; free exploration gives them back.
export const inSeriesMode = (state) => drillOf(state).series;

// Tones sound when the switch is on, and always in a drill that plays its
// questions.
export const tonesOn = (state) => state.soundMode || drillOf(state).forcesTones;
