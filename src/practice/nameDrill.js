// The drill "name the note": each turn marks one position of the play area
// and asks for its name, given by a note key or typed on the keyboard. It
// runs as the score game does (turns, first answer scored, the wait between
// questions, the game sounds, the end message) with names for answers.
import { noteTableFor } from '../music/noteRows.js';
import { alert, cancel, deliver, playPitch, playTone } from './commands.js';
import { cancelCountdown } from './countdown.js';
import { clearHighlights, endedQuestion, questionHeader } from './display.js';
import { done } from './outcome.js';
import { pitchMarks } from './rules/freeModeMarks.js';
import { NAME_POINTS, classifyName, namedPitch, nextAskedPosition } from './rules/nameDrill.js';
import { keyAnswer } from './rules/noteKeys.js';
import { seededRandom } from './rules/random.js';
import { latinShown, readTypedName } from './rules/typedNames.js';
import { NO_CANDIDATE_MESSAGE, RESULT_SOUNDS, armNextQuestion, gameSound } from './series.js';
import { drawWeights, recordTurnAnswer } from './sessionRecord.js';

// A bare name commits by itself after this pause, unless a key comes first.
export const TYPING_PAUSE = 'typingPause';
const TYPING_PAUSE_MS = 1000;
const armTypingPause = () => deliver(TYPING_PAUSE, TYPING_PAUSE_MS, { type: 'typingPause' });
export const cancelTypingPause = () => cancel(TYPING_PAUSE);

const NOTHING_ON_STAFF = Object.freeze({ question: null, answer: null });

const takesNames = (state) => state.gameMode === 'nommer' && state.questionOpen;

export function askName(state) {
  if (state.questionOpen) return done(state);
  const random = seededRandom(state.randomSeed);
  const table = noteTableFor(state.instrument);
  const question = nextAskedPosition(table, state.playArea, state.accidentals, state.lastDrawnNote, random, drawWeights(state));
  const drawn = { ...clearHighlights(state), randomSeed: random.seed(), typedAnswer: '' };
  // Stalled, as the score game is: answers stay ignored until a mode press.
  if (!question) return done(drawn, alert(NO_CANDIDATE_MESSAGE));
  const { note, sharpSpelling } = question;
  const next = {
    ...drawn,
    currentNote: note,
    lastDrawnNote: note,
    sharpSpelling,
    // The name and the staff would give the answer away until it is found.
    header: questionHeader(note, state.soundMode, true),
    staff: NOTHING_ON_STAFF,
    marks: [{ string: note.string, fret: note.fret, mark: 'asked' }],
    status: { message: 'namePrompt' },
    questionOpen: true,
  };
  return state.soundMode ? done(next, playTone('target', note)) : done(next);
}

function withAnswerCell(state, spelled, result) {
  if (state.header.kind !== 'pair') return state;
  return { ...state, header: { ...state.header, answer: { spelled, result } } };
}

// A name given as the answer: judged, the first one of the turn recorded; a
// right one ends the question and marks where else its pitch lies. `stamp`:
// the `at` and `time` of the intent that gave it.
function answerName(state, spelled, stamp) {
  const question = state.currentNote;
  const result = classifyName(question, spelled);
  const recorded = recordTurnAnswer(state, { result, points: NAME_POINTS[result], answered: { spelled } }, stamp);
  const answered = withAnswerCell({ ...recorded, typedAnswer: '' }, spelled, result);
  const commands = [
    cancelTypingPause(),
    ...(state.soundMode ? [playPitch('answer', namedPitch(question, spelled))] : []),
    gameSound(state, RESULT_SOUNDS[result]),
  ];
  if (result !== 'correct') {
    const status = { message: 'wrongName', spelled, notation: state.notation };
    return done({ ...answered, status }, ...commands);
  }
  const marks = pitchMarks(noteTableFor(state.instrument), state.playArea, question);
  const ended = { ...endedQuestion(answered), marks, status: { message: 'correct' } };
  return done(ended, ...commands, cancelCountdown(), armNextQuestion());
}

export function pressNoteKey(state, intent) {
  if (!takesNames(state)) return done(state);
  return answerName(state, keyAnswer(intent.pitchClass, state.accidentals, state.sharpSpelling), intent);
}

// What is typed so far, read as a name: an accidental ends it at once; a
// bare name waits for a possible accidental, Enter, Space or the pause.
function typed(state, text, stamp) {
  const reading = readTypedName(text, latinShown(state.notation));
  if (reading.reading === 'spelled') return answerName(state, reading.spelling, stamp);
  const next = { ...state, typedAnswer: text };
  return reading.reading === 'name' ? done(next, armTypingPause()) : done(next, cancelTypingPause());
}

// A key that reads as nothing leaves what was typed as it was.
export function typeCharacter(state, intent) {
  if (!takesNames(state)) return done(state);
  const text = state.typedAnswer + intent.character;
  if (readTypedName(text, latinShown(state.notation)).reading === 'invalid') return done(state);
  return typed(state, text, intent);
}

export function eraseCharacter(state, intent) {
  if (!takesNames(state) || state.typedAnswer === '') return done(state);
  return typed(state, [...state.typedAnswer].slice(0, -1).join(''), intent);
}

// Enter, Space or the pause: a whole name is the answer, timed at this
// commit; a syllable begun waits for the rest.
export function commitTyped(state, intent) {
  if (!takesNames(state)) return done(state);
  const reading = readTypedName(state.typedAnswer, latinShown(state.notation));
  return reading.spelling ? answerName(state, reading.spelling, intent) : done(state);
}
