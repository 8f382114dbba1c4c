// The ear drill ("Écoute"): a hidden position's tone plays, and the user finds
// it on the neck or plays it. Any position of that pitch scores 1, the same
// note in another octave 0.5. The tones are on throughout; the speaker, or R,
// plays the question again; its name and staff show once it is found.
import { ANSWER_POINTS, classifyAnswer, nextQuestion } from '../rules/gameRules.js';
import { ENDLESS } from '../rules/seriesOptions.js';
import { noteTable } from '../neck.js';

/** @type {import('../contract.js').SeriesDrill} */
export const earDrill = Object.freeze({
  id: 'ecoute',
  series: true,
  takes: 'positions',
  prompt: 'earPrompt',
  points: ANSWER_POINTS,
  draw(state, random, weightOf) {
    const table = noteTable(state);
    const question = nextQuestion(table, state.playArea, state.accidentals, state.lastDrawnNote, random, weightOf);
    return question && { row: question.note, sharpSpelling: question.sharpSpelling };
  },
  judge: (asked, given) => classifyAnswer(asked.row, given.row),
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
