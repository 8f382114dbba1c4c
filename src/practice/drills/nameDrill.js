// The drill "name the note": a position of the play area is marked and the
// user names it, with a note key or typed on the keyboard. Any spelling of the
// right pitch class is right; a name has no octave, so there is no partial.
import { NAME_POINTS, classifyName, namedPitch, nextAskedPosition } from '../rules/nameDrill.js';
import { noteTable } from '../neck.js';

/** @type {import('../contract.js').SeriesDrill} */
export const nameDrill = Object.freeze({
  id: 'nommer',
  series: true,
  takes: 'names',
  prompt: 'namePrompt',
  points: NAME_POINTS,
  draw(state, random, weightOf) {
    const table = noteTable(state);
    const question = nextAskedPosition(table, state.playArea, state.accidentals, state.lastDrawnNote, random, weightOf);
    return question && { row: question.note, sharpSpelling: question.sharpSpelling };
  },
  judge: (asked, given) => classifyName(asked.row, given.spelled),
  sought: (asked) => asked.row,
  answerSpelling: (asked) => asked.sharpSpelling,
  // The name and the staff would give the answer away until it is found.
  hidesSought: () => true,
  hidesStaff: true,
  marksAsked: 'untilFound',
  forcesTones: false,
  questionTone: (asked) => asked.row.midi,
  answerTone: (asked, given) => namedPitch(asked.row, given.spelled),
  // Escape ends it where it stands, whatever its length.
  stoppable: () => true,
});
