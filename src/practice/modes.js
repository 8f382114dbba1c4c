// The mode buttons. Every press cancels the score game's pending step first,
// whichever it is, so a step only ever runs for the game that armed it.
import { clearFreeModeDisplay, clearHighlights } from './display.js';
import { done } from './outcome.js';
import { armFirstQuestion, cancelScoreStep } from './scoreGame.js';

const NEW_RECORD = Object.freeze({ scoreData: Object.freeze([]), currentTurn: 0 });

// Pressing Score while a question is open restarts the game; otherwise a
// press enters the mode afresh, with an empty score record.
export function setMode(state, { mode }) {
  if (state.gameMode === 'score' && mode === 'score' && state.questionOpen) {
    return done(clearHighlights({ ...state, ...NEW_RECORD }), cancelScoreStep(), armFirstQuestion());
  }
  const entered = { ...state, ...NEW_RECORD, gameMode: mode };
  if (mode === 'libre') return done(clearFreeModeDisplay(entered), cancelScoreStep());
  return done(entered, cancelScoreStep(), armFirstQuestion());
}
