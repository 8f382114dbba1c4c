// The mode buttons. Every press cancels the pending step of a series first,
// whichever it is, and the question's countdown, so a delay only ever runs
// for the series that armed it; it drops whatever was being typed and closes
// the session's picture. A press of a series' mode also has the game sounds
// made ready, long before its first answer asks for one, and a drill that
// plays its questions has the output made at this press, the user's gesture.
import { initAudio, prepareGameSounds, resumeOutput } from './commands.js';
import { cancelCountdown } from './countdown.js';
import { DRILLS, isDrill } from './drills/registry.js';
import { done } from './outcome.js';
import { armFirstQuestion, cancelScoreStep } from './series.js';
import { clearHighlights } from './questionSteps.js';
import { questionOpen } from './shown.js';
import { cancelTypingPause } from './typing.js';

// A new series' record starts with the session's next answer.
function newRecord(state) {
  return {
    seriesStart: state.sessionAnswers.length,
    currentTurn: 0,
    seriesOver: false,
    respelledCells: null,
    bilanOpen: false,
    turn: state.turn && { ...state.turn, typed: '' },
  };
}

// Pressing the button of the series running while a question is open
// restarts it; otherwise a press enters the mode afresh, with an empty record,
// and what was shown stays until the first question clears it.
export function setMode(state, { mode }) {
  if (!isDrill(mode)) return done(state);
  const cancelled = [cancelScoreStep(), cancelTypingPause(), cancelCountdown()];
  const drill = DRILLS[mode];
  if (!drill.series) return done(clearHighlights({ ...state, ...newRecord(state), gameMode: mode }), ...cancelled);
  const restart = state.gameMode === mode && questionOpen(state);
  const entered = { ...state, ...newRecord(state), gameMode: mode };
  const output = drill.forcesTones && !state.soundMode ? [initAudio(), resumeOutput(true)] : [];
  return done(restart ? clearHighlights(entered) : entered, ...cancelled, ...output, armFirstQuestion(), prepareGameSounds());
}
