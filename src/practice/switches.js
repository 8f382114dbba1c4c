// The tones and microphone switches, the sensitivity, the header's speaker
// and the help panel.
import {
  alert,
  initAudio,
  playPitch,
  playTone,
  resumeOutput,
  startMicrophone,
  stopMicrophone,
  tuneDetector,
} from './commands.js';
import { LOWEST_SAMPLE_RATE } from '../pitch/detectorSettings.js';
import { resetOctaveFilter } from '../pitch/octaveFilter.js';
import { detectorSettings } from './detector.js';
import { drillOf, tonesOn } from './drills/registry.js';
import { done } from './outcome.js';
import { questionOpen } from './shown.js';
import { reshown, sounded } from './turn.js';

// The open question is shown again, with or without its speaker; the answer
// cell goes back to "?". Free exploration redraws nothing. A drill that plays
// its questions keeps the tones on.
export function toggleSound(state) {
  if (drillOf(state).forcesTones) return done(state);
  const soundMode = !state.soundMode;
  const next = { ...state, soundMode };
  if (questionOpen(state)) next.turn = reshown(state.turn, soundMode);
  return soundMode ? done(next, initAudio(), resumeOutput(true)) : done(next);
}

// A stop forgets the octave filter's history; the rest of the detection
// state lives on.
export function toggleMicro(state) {
  if (state.microMode) {
    return done({ ...state, microMode: false, detection: resetOctaveFilter(state.detection) }, stopMicrophone());
  }
  return done({ ...state, microMode: true }, startMicrophone(detectorSettings(state)));
}

// Why a start failed, or a capture ended, and the message the user is told,
// with what it says besides.
const MICROPHONE_FAILURE_MESSAGES = Object.freeze({
  permissionDenied: () => ['microphoneDenied'],
  noDevice: () => ['noMicrophone'],
  noSoundServer: () => ['noSoundServer'],
  soundServerLost: () => ['soundServerLost'],
  // Whatever else went wrong: the message the program has always given.
  unavailable: () => ['microphoneDenied'],
  sampleRateTooLow: ({ sampleRate }) => ['sampleRateTooLow', { sampleRate, lowestSampleRate: LOWEST_SAMPLE_RATE }],
});

// After a failed start, or a capture lost with its sound server: the switch and
// the panels as if turned off, with no capture left to stop, and the message
// saying why. As at a stop, the octave filter forgets what it heard.
export function microphoneFailed(state, failure) {
  const describe = Object.hasOwn(MICROPHONE_FAILURE_MESSAGES, failure.reason)
    ? MICROPHONE_FAILURE_MESSAGES[failure.reason]
    : MICROPHONE_FAILURE_MESSAGES.unavailable;
  const next = { ...state, microMode: false, detection: resetOctaveFilter(state.detection) };
  return done(next, alert(state.language, ...describe(failure)));
}

export function setSensitivity(state, { sensitivity }) {
  const next = { ...state, sensitivity };
  return done(next, tuneDetector(detectorSettings(next)));
}

// A question's tone sounded again is remembered, so the microphone does not
// take it for an answer.
const soundedAgain = (state, at) => (questionOpen(state) ? { ...state, turn: sounded(state.turn, at) } : state);

// The speaker of a header cell sounds its note again while tones are on.
export function replayNote(state, { row, at }) {
  return tonesOn(state) ? done(soundedAgain(state, at), playTone('target', row)) : done(state);
}

// The open question's tone again, from the keyboard, while its speaker shows.
export function replayQuestion(state, { at }) {
  if (!questionOpen(state) || !state.turn.replay) return done(state);
  const pitch = /** @type {import('./contract.js').SeriesDrill} */ (drillOf(state)).questionTone(state.turn.asked);
  return done(soundedAgain(state, at), playPitch('target', pitch));
}

export function openHelp(state) {
  return done({ ...state, helpOpen: true });
}

export function closeHelp(state) {
  return done({ ...state, helpOpen: false });
}
