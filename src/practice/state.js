// The practice state shared by the whole page: one object, the only copy of
// every setting and of the game's record. The controls show it; they never
// hold it.
import { LAUNCH_SENSITIVITY } from './rules/sensitivity.js';
import { wholeNeck } from './rules/presets.js';

const DEFAULTS = Object.freeze({
  gameMode: 'libre', // 'libre' | 'score'
  instrument: 'guitare', // 'guitare' | 'basse'
  viewMode: 'tab', // 'tab' | 'objectif'
  soundMode: false,
  microMode: false,
  notation: 'anglo', // 'latin' | 'anglo' | 'both'
  sensitivity: LAUNCH_SENSITIVITY, // 1 to 100, sets the microphone's level gate
  // The preset last applied; 0 once the area or a switch is changed by hand.
  presetId: 0,
  gameActive: false, // true only while a score question waits for its answer
  currentNote: null, // note row: the question, or the note named in the free-mode header
  currentAnswerNote: null, // note row shown in the header's answer cell
  sharpSpelling: null, // true: sharp-side spelling; false or null: flat-side
  lastDrawnNote: null, // previous question's row; survives games and mode changes
  currentTurn: 0,
  totalPoints: 0,
});

const freshPlayArea = () => wholeNeck(DEFAULTS.instrument);
const freshSwitches = () => ({ includeSharp: true, includeFlat: true });

export const state = {
  ...DEFAULTS,
  playArea: freshPlayArea(),
  accidentals: freshSwitches(),
  scoreData: [],
};

export function resetPracticeState() {
  Object.assign(state, DEFAULTS, {
    playArea: freshPlayArea(),
    accidentals: freshSwitches(),
    scoreData: [],
  });
}
