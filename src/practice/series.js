// What every series shares: the steps that wait between questions, the game
// sounds and the end of a series.
import { cancel, deliver, playGameSound } from './commands.js';
import { tonesOn } from './drills/registry.js';
import { done } from './outcome.js';

// At most one step of a series waits at a time under this key.
export const SCORE_STEP = 'scoreStep';
const FIRST_QUESTION_DELAY_MS = 100;
const NEXT_QUESTION_DELAY_MS = 2000;
// With tones on, the answer tone sounds first and the game sound after it.
const GAME_SOUND_DELAY_AFTER_TONE_MS = 1000;
export const RESULT_SOUNDS = Object.freeze({ correct: 'good.mp3', partial: 'octav.mp3', wrong: 'false.mp3' });
const END_OF_GAME_SOUND = 'coda.mp3';

export const cancelScoreStep = () => cancel(SCORE_STEP);
export const armFirstQuestion = () => deliver(SCORE_STEP, FIRST_QUESTION_DELAY_MS, { type: 'firstQuestionStep' });
export const armNextQuestion = () => deliver(SCORE_STEP, NEXT_QUESTION_DELAY_MS, { type: 'nextQuestionStep' });

export function gameSound(state, sound) {
  return playGameSound(sound, tonesOn(state) ? GAME_SOUND_DELAY_AFTER_TONE_MS : 0);
}

// The turns that have a first answer this series.
export const recordedTurns = (state) => state.sessionAnswers.length - state.seriesStart;

// The last turn moved on, or the series was stopped: it is over, with the end
// message and its sound, counting the turns that have a first answer.
export function endSeries(state) {
  const over = { ...state, currentTurn: recordedTurns(state), seriesOver: true };
  return done(over, gameSound(state, END_OF_GAME_SOUND));
}
