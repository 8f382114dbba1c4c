// Names given as answers: a note key, or a name typed on the keyboard, read
// as it is typed. An accidental ends a name at once; a bare name waits for a
// possible accidental, Enter, Space or a pause of a second.
import { cancel, deliver } from './commands.js';
import { answerQuestion, takesAnswers } from './answers.js';
import { done } from './outcome.js';
import { keyAnswer } from './rules/noteKeys.js';
import { latinShown, readTypedName } from './rules/typedNames.js';

export const TYPING_PAUSE = 'typingPause';
const TYPING_PAUSE_MS = 1000;
const armTypingPause = () => deliver(TYPING_PAUSE, TYPING_PAUSE_MS, { type: 'typingPause' });
export const cancelTypingPause = () => cancel(TYPING_PAUSE);

const takesNames = (state) => takesAnswers(state, 'names');
const answerName = (state, spelled, stamp) => answerQuestion(state, { spelled }, stamp, [cancelTypingPause()]);
const withTyped = (state, typed) => ({ ...state, turn: { ...state.turn, typed } });

export function pressNoteKey(state, intent) {
  if (!takesNames(state)) return done(state);
  return answerName(state, keyAnswer(intent.pitchClass, state.accidentals, state.turn.asked.sharpSpelling), intent);
}

// What is typed so far, read as a name.
function typed(state, text, stamp) {
  const reading = readTypedName(text, latinShown(state.notation));
  if (reading.reading === 'spelled') return answerName(state, reading.spelling, stamp);
  const next = withTyped(state, text);
  return reading.reading === 'name' ? done(next, armTypingPause()) : done(next, cancelTypingPause());
}

// A key that reads as nothing leaves what was typed as it was.
export function typeCharacter(state, intent) {
  if (!takesNames(state)) return done(state);
  const text = state.turn.typed + intent.character;
  if (readTypedName(text, latinShown(state.notation)).reading === 'invalid') return done(state);
  return typed(state, text, intent);
}

export function eraseCharacter(state, intent) {
  if (!takesNames(state) || state.turn.typed === '') return done(state);
  return typed(state, [...state.turn.typed].slice(0, -1).join(''), intent);
}

// Enter, Space or the pause: a whole name is the answer, timed at this
// commit; a syllable begun waits for the rest.
export function commitTyped(state, intent) {
  if (!takesNames(state)) return done(state);
  const reading = readTypedName(state.turn.typed, latinShown(state.notation));
  return reading.spelling ? answerName(state, reading.spelling, intent) : done(state);
}
