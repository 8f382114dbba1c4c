// The interval drill: a position is marked and an interval named ("tierce
// majeure au-dessus"); the user finds a position of the note it leads to,
// by click, keyboard or microphone. The right pitch scores 1, the right note
// in another octave 0.5.
import { ANSWER_POINTS } from '../rules/gameRules.js';
import { judgeInterval, nextIntervalQuestion } from '../rules/intervals.js';
import { ENDLESS } from '../rules/seriesOptions.js';
import { noteTable } from '../neck.js';

/** @type {import('../contract.js').SeriesDrill} */
export const intervalDrill = Object.freeze({
  id: 'intervalles',
  series: true,
  takes: 'positions',
  prompt: 'intervalPrompt',
  points: ANSWER_POINTS,
  draw(state, random, weightOf) {
    const intervals = { semitones: state.intervalsInPlay, direction: state.intervalDirection };
    return nextIntervalQuestion(noteTable(state), state.playArea, state.accidentals, intervals, state.lastDrawnNote, random, weightOf);
  },
  judge: (asked, given) => judgeInterval(asked, given.row),
  sought: (asked) => asked.sought,
  answerSpelling: (asked) => asked.soughtSpelling,
  // The note sought would give the answer away; the question names the interval.
  hidesSought: () => true,
  hidesStaff: false,
  marksAsked: 'always',
  forcesTones: false,
  questionTone: (asked) => asked.row.midi,
  answerTone: (asked, given) => given.row.midi,
  stoppable: (state) => state.seriesLength === ENDLESS,
});
