// Rules of the drill "name the note": the position asked, the judging of a
// name, its points and the pitch its tone sounds.
import { questionSpelling } from '../../music/noteNames.js';
import { pitchClassOf } from '../../music/spelledNames.js';
import { drawQuestion, questionCandidates } from './gameRules.js';

export const NAME_POINTS = Object.freeze({ correct: 1, wrong: 0 });

const samePosition = (a, b) => a.string === b.string && a.fret === b.fret;

// The next position to name and the spelling its name is shown in, drawn as
// the score game draws its questions but never the position asked just
// before (unless it is the only one); null when nothing can be asked.
// `weightOf`, when given, weighs each position (targeted review).
export function nextAskedPosition(table, playArea, switches, lastAsked, random, weightOf = null) {
  const note = drawQuestion(questionCandidates(table, playArea, switches), lastAsked, random, samePosition, weightOf);
  if (!note) return null;
  return { note, sharpSpelling: questionSpelling(note, switches.includeSharp, switches.includeFlat, random) };
}

// Any spelling of the right pitch class is right: C♯ and D♭ name one note,
// and so do E♯ and F.
export function classifyName(questionRow, spelled) {
  return pitchClassOf(spelled) === questionRow.pitchClass ? 'correct' : 'wrong';
}

// A name has no octave: its tone sounds it in the question's octave.
export function namedPitch(questionRow, spelled) {
  return (questionRow.octave + 1) * 12 + pitchClassOf(spelled);
}
