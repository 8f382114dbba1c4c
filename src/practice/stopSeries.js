// Escape ends a series where it stands, in a drill that may be stopped (the
// drill "name the note", and any series without end): an open question shows
// its name and no longer asks for it, and the end message counts the turns
// played. A series of 10 or 20 turns plays them all: there Escape does nothing.
import { cancelCountdown } from './countdown.js';
import { drillOf } from './drills/registry.js';
import { done } from './outcome.js';
import { cancelScoreStep, endSeries } from './series.js';
import { questionOpen } from './shown.js';
import { endedTurn } from './turn.js';
import { cancelTypingPause } from './typing.js';

const stoppable = (state) => {
  const drill = drillOf(state);
  return drill.series && !state.seriesOver && drill.stoppable(state);
};

export function stopSeries(state) {
  if (!stoppable(state)) return done(state);
  const stopped = questionOpen(state) ? { ...state, turn: endedTurn(state.turn, 'stopped') } : state;
  const ended = endSeries(stopped);
  return done(ended.state, cancelScoreStep(), cancelTypingPause(), cancelCountdown(), ...ended.commands);
}
