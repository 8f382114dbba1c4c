// A position chosen on the fingerboard, by a click (or Enter on it) or by a
// note the microphone heard: free exploration names it, the score game takes
// it as the answer to the open question. Both roads end in `choosePosition`.
import { movedPosition } from '../music/fingerboardGrid.js';
import { noteTableFor } from '../music/noteRows.js';
import { acceptNote, detectionTick } from '../pitch/detectionTick.js';
import { EMPTY_METER, meterAppearance } from '../pitch/levelMeter.js';
import { resumeOutput } from './commands.js';
import { stableTicks } from './detector.js';
import { displayClickedNote } from './freeExploration.js';
import { andThen, done } from './outcome.js';
import { rowOfPitchInPlayArea } from './rules/gameRules.js';
import { sensitivityToThreshold } from './rules/sensitivity.js';
import { checkAnswer } from './scoreGame.js';

// The keyboard's place on the fingerboard follows the position chosen; a
// position the mode ignores changes nothing, and so does every position while
// the neck shows the session's picture. `stamp`: the `at` and `time` of the
// intent that chose it.
export function choosePosition(state, { string, fret }, stamp) {
  let outcome = done(state);
  if (state.bilanOpen) return outcome;
  if (state.gameMode === 'libre') outcome = displayClickedNote(state, string, fret);
  else if (state.gameMode === 'score' && state.questionOpen) outcome = checkAnswer(state, string, fret, stamp);
  if (outcome.state === state) return outcome;
  return { ...outcome, state: { ...outcome.state, boardFocus: { string, fret } } };
}

// A click is the user gesture the platform may need before the output runs.
export function clickPosition(state, position) {
  return andThen(done(state, resumeOutput(false)), (clicked) => choosePosition(clicked, position, position));
}

// An arrow key on the fingerboard: one step the way it points on screen.
export function moveBoardFocus(state, { direction }) {
  return done({ ...state, boardFocus: movedPosition(state.boardFocus, direction, state) });
}

// The level meter shows in free exploration only: a tick without pitch
// empties it.
function meterAfter(state, tick, level) {
  if (state.gameMode !== 'libre') return state.meter;
  if (tick.pitchName === null) return EMPTY_METER;
  return meterAppearance(level, sensitivityToThreshold(state.sensitivity));
}

// One detection tick: `frequency` from the detector (NO_PITCH for none) and
// the level of the window. A steady pitch answers as a click on its first
// position inside the play area would, while the mode takes answers.
export function hearNote(state, intent) {
  const { frequency, level } = intent;
  const tick = detectionTick(state.detection, frequency, stableTicks(state));
  const heard = { ...state, detection: tick.detection, meter: meterAfter(state, tick, level) };
  if (tick.steadyPitch === null) return done(heard);
  // The drill "name the note" takes names, not positions.
  if (state.gameMode === 'nommer' || (state.gameMode === 'score' && !state.questionOpen)) return done(heard);
  const row = rowOfPitchInPlayArea(noteTableFor(state.instrument), tick.steadyPitch, state.playArea);
  if (!row) return done(heard);
  const accepted = { ...heard, detection: acceptNote(heard.detection, tick.steadyPitch) };
  return choosePosition(accepted, row, intent);
}
