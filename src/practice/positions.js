// A position chosen on the fingerboard, by a click or by a note the
// microphone heard: free exploration names it, the score game takes it as the
// answer to the open question. Both roads end in `choosePosition`.
import { noteTableFor } from '../music/noteRows.js';
import { acceptNote, detectionTick } from '../audio/pitch/detectionTick.js';
import { EMPTY_METER, meterAppearance } from '../audio/pitch/levelMeter.js';
import { resumeOutput } from './commands.js';
import { displayClickedNote } from './freeExploration.js';
import { andThen, done } from './outcome.js';
import { rowOfPitchInPlayArea } from './rules/gameRules.js';
import { sensitivityToThreshold } from './rules/sensitivity.js';
import { checkAnswer } from './scoreGame.js';

export function choosePosition(state, { string, fret }) {
  if (state.gameMode === 'libre') return displayClickedNote(state, string, fret);
  if (state.gameMode === 'score' && state.questionOpen) return checkAnswer(state, string, fret);
  return done(state);
}

// A click is the user gesture the platform may need before the output runs.
export function clickPosition(state, position) {
  return andThen(done(state, resumeOutput(false)), (clicked) => choosePosition(clicked, position));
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
export function hearNote(state, { frequency, level }) {
  const tick = detectionTick(state.detection, frequency);
  const heard = { ...state, detection: tick.detection, meter: meterAfter(state, tick, level) };
  if (tick.steadyPitch === null) return done(heard);
  if (state.gameMode === 'score' && !state.questionOpen) return done(heard);
  const row = rowOfPitchInPlayArea(noteTableFor(state.instrument), tick.steadyPitch, state.playArea);
  if (!row) return done(heard);
  const accepted = { ...heard, detection: acceptNote(heard.detection, tick.steadyPitch) };
  return choosePosition(accepted, row);
}
