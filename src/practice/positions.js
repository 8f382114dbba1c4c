// A position chosen on the fingerboard, by a click (or Enter on it) or by a
// note the microphone heard: free exploration names it, a drill that takes
// positions judges it as the answer to its open question. Both roads end in
// `choosePosition`.
import { movedPosition } from '../music/fingerboardGrid.js';
import { acceptNote, detectionTick } from '../pitch/detectionTick.js';
import { EMPTY_METER, meterAppearance } from '../pitch/levelMeter.js';
import { answerPosition, takesAnswers } from './answers.js';
import { resumeOutput } from './commands.js';
import { drillOf } from './drills/registry.js';
import { explore } from './drills/freeExploration.js';
import { noteTable, stringCount } from './neck.js';
import { andThen, done } from './outcome.js';
import { rowOfPitchInPlayArea } from './rules/gameRules.js';
import { sensitivityToThreshold } from './rules/sensitivity.js';

// The keyboard's place on the fingerboard follows the position chosen; a
// position the mode ignores changes nothing, and so does every position while
// the neck shows the session's picture. `stamp`: the `at` and `time` of the
// intent that chose it.
export function choosePosition(state, position, stamp) {
  if (state.bilanOpen) return done(state);
  const outcome = drillOf(state).series ? answerPosition(state, position, stamp) : explore(state, position);
  if (outcome.state === state) return outcome;
  return { ...outcome, state: { ...outcome.state, boardFocus: { string: position.string, fret: position.fret } } };
}

// A click is the user gesture the platform may need before the output runs.
export function clickPosition(state, position) {
  return andThen(done(state, resumeOutput(false)), (clicked) => choosePosition(clicked, position, position));
}

// An arrow key on the fingerboard: one step the way it points on screen.
export function moveBoardFocus(state, { direction }) {
  const neck = { stringCount: stringCount(state), viewMode: state.viewMode, leftHanded: state.leftHanded, capo: state.capo };
  return done({ ...state, boardFocus: movedPosition(state.boardFocus, direction, neck) });
}

// The level meter shows in free exploration only: a tick without pitch
// empties it.
function meterAfter(state, tick, level) {
  if (drillOf(state).series) return state.meter;
  if (tick.pitchName === null) return EMPTY_METER;
  return meterAppearance(level, sensitivityToThreshold(state.sensitivity));
}

// A drill that plays its questions does not take its own tone, heard back
// through the microphone, for an answer: for this long after it sounds.
const OWN_TONE_MS = 1000;
const ownToneHeard = (state, at) =>
  drillOf(state).forcesTones && state.turn.soundedAt !== null && at - state.turn.soundedAt < OWN_TONE_MS;

// Free exploration hears every note; a drill only while it takes positions.
const hearsPositions = (state, at) =>
  !drillOf(state).series || (takesAnswers(state, 'positions') && !ownToneHeard(state, at));

// One detection tick: `frequency` from the detector (NO_PITCH for none) and
// the level of the window. A steady pitch answers as a click on its first
// position inside the play area would, while the mode takes positions.
export function hearNote(state, intent) {
  const { frequency, level } = intent;
  const tick = detectionTick(state.detection, frequency);
  const heard = { ...state, detection: tick.detection, meter: meterAfter(state, tick, level) };
  if (tick.steadyPitch === null || !hearsPositions(state, intent.at)) return done(heard);
  const row = rowOfPitchInPlayArea(noteTable(state), tick.steadyPitch, state.playArea);
  if (!row) return done(heard);
  const accepted = { ...heard, detection: acceptNote(heard.detection, tick.steadyPitch) };
  return choosePosition(accepted, row, intent);
}
