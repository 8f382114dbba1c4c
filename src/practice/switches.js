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

const hertz = (rate) => `${rate.toLocaleString('fr-FR')}\u00a0Hz`;

const ACCESS_FAILED = "Impossible d'accéder au microphone.";
const SOUND_SERVER = 'serveur de son (PulseAudio ou PipeWire)';

// Why a start failed, or a capture ended, and what the user is told.
const MICROPHONE_FAILURE_MESSAGES = Object.freeze({
  permissionDenied: () => `${ACCESS_FAILED} Vérifiez les autorisations.`,
  noDevice: () => `${ACCESS_FAILED} Aucun microphone n'a été trouvé.`,
  noSoundServer: () => `${ACCESS_FAILED} Aucun ${SOUND_SERVER} ne répond.`,
  soundServerLost: () =>
    `Le microphone s'est arrêté\u00a0: le ${SOUND_SERVER} a été perdu. ` +
    'Rallumez le microphone une fois le serveur de son relancé.',
  // Whatever else went wrong: the message the program has always given.
  unavailable: () => `${ACCESS_FAILED} Vérifiez les autorisations.`,
  sampleRateTooLow: ({ sampleRate }) =>
    `Impossible d'utiliser le microphone. La fréquence d'échantillonnage de l'appareil (${hertz(sampleRate)}) ` +
    `est trop basse. Il faut au moins ${hertz(LOWEST_SAMPLE_RATE)}.`,
});

// After a failed start, or a capture lost with its sound server: the switch and
// the panels as if turned off, with no capture left to stop, and the message
// saying why. As at a stop, the octave filter forgets what it heard.
export function microphoneFailed(state, failure) {
  const describe = Object.hasOwn(MICROPHONE_FAILURE_MESSAGES, failure.reason)
    ? MICROPHONE_FAILURE_MESSAGES[failure.reason]
    : MICROPHONE_FAILURE_MESSAGES.unavailable;
  const next = { ...state, microMode: false, detection: resetOctaveFilter(state.detection) };
  return done(next, alert(describe(failure)));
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
