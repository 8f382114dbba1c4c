// The ear drill ("Écoute"): a hidden position's tone plays, and the user finds
// it on the neck or plays it. Any position of that pitch scores 1, the same
// note in another octave 0.5. The tones are on throughout; the speaker, or R,
// plays the question again; its name and staff show once it is found.
import { ANSWER_POINTS } from '../rules/gameRules.js';
import { ENDLESS } from '../rules/seriesOptions.js';
import { scoreGame } from './scoreGame.js';

/** @type {import('../contract.js').SeriesDrill} */
export const earDrill = Object.freeze({
  id: 'ecoute',
  series: true,
  takes: 'positions',
  prompt: 'earPrompt',
  points: ANSWER_POINTS,
  // It asks and judges as the score game does; only what it shows and plays differs.
  draw: scoreGame.draw,
  judge: scoreGame.judge,
  sought: (asked) => asked.row,
  answerSpelling: (asked) => asked.sharpSpelling,
  hidesSought: () => true,
  hidesStaff: true,
  marksAsked: null,
  forcesTones: true,
  questionTone: (asked) => asked.row.midi,
  answerTone: (asked, given) => given.row.midi,
  stoppable: (state) => state.seriesLength === ENDLESS,
});
