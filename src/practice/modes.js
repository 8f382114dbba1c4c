// The mode buttons. Every press cancels the pending step of a series first,
// whichever it is, and the question's countdown, so a delay only ever runs
// for the series that armed it; it drops whatever was being typed and closes
// the session's picture. A press of a series' mode also has the game sounds
// made ready, long before its first answer asks for one.
import { prepareGameSounds } from './commands.js';
import { cancelCountdown } from './countdown.js';
import { clearFreeModeDisplay, clearHighlights } from './display.js';
import { cancelTypingPause } from './nameDrill.js';
import { done } from './outcome.js';
import { armFirstQuestion, cancelScoreStep } from './series.js';

const NEW_RECORD = Object.freeze({
  scoreData: Object.freeze([]),
  currentTurn: 0,
  seriesOver: false,
  typedAnswer: '',
  bilanOpen: false,
});

// Pressing the button of the series running while a question is open
// restarts it; otherwise a press enters the mode afresh, with an empty record.
export function setMode(state, { mode }) {
  const cancelled = [cancelScoreStep(), cancelTypingPause(), cancelCountdown()];
  if (mode !== 'libre' && state.gameMode === mode && state.questionOpen) {
    return done(clearHighlights({ ...state, ...NEW_RECORD }), ...cancelled, armFirstQuestion(), prepareGameSounds());
  }
  const entered = { ...state, ...NEW_RECORD, gameMode: mode };
  if (mode === 'libre') return done(clearFreeModeDisplay(entered), ...cancelled);
  return done(entered, ...cancelled, armFirstQuestion(), prepareGameSounds());
}
