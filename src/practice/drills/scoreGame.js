// The score game: a note is named (or, with "Portée seule", shown on the
// staff alone) and the user finds it on the neck. The first answer of a turn
// scores 1 for the right pitch, 0.5 for the right note in another octave.
import { ANSWER_POINTS, classifyAnswer, nextQuestion } from '../rules/gameRules.js';
import { ENDLESS } from '../rules/seriesOptions.js';
import { noteTable } from '../neck.js';

/** @type {import('../contract.js').SeriesDrill} */
export const scoreGame = Object.freeze({
  id: 'score',
  series: true,
  takes: 'positions',
  prompt: 'questionPrompt',
  points: ANSWER_POINTS,
  draw(state, random, weightOf) {
    const table = noteTable(state);
    const question = nextQuestion(table, state.playArea, state.accidentals, state.lastDrawnNote, random, weightOf);
    return question && { row: question.note, sharpSpelling: question.sharpSpelling };
  },
  judge: (asked, given) => classifyAnswer(asked.row, given.row),
  sought: (asked) => asked.row,
  answerSpelling: (asked) => asked.sharpSpelling,
  hidesSought: (state) => state.staffAlone,
  hidesStaff: false,
  marksAsked: null,
  forcesTones: false,
  questionTone: (asked) => asked.row.midi,
  answerTone: (asked, given) => given.row.midi,
  stoppable: (state) => state.seriesLength === ENDLESS,
});
