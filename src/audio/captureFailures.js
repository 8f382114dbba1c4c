// Why a capture could not start, or ended, and what the page is told of it. Both capture
// sources, the shell's and the platform's, fail with these.

import { LOWEST_SAMPLE_RATE } from '../pitch/detectorSettings.js';

// A capture too slow for the detector to tell the highest notes apart.
export class SampleRateTooLow extends Error {
  constructor(sampleRate) {
    super(`fréquence d'échantillonnage de ${sampleRate} Hz, sous les ${LOWEST_SAMPLE_RATE} Hz nécessaires`);
    this.sampleRate = sampleRate;
  }
}

export function checkSampleRate(sampleRate) {
  if (sampleRate < LOWEST_SAMPLE_RATE) throw new SampleRateTooLow(sampleRate);
}

// Asked for while its server is lost, the platform still offers the devices it had, and
// grants one that records nothing: the start is refused before the platform is asked.
export class SoundServerLost extends Error {
  constructor() {
    super('serveur de son perdu');
  }
}

// The shell's capture refused a start, or ended one, for `reason`: 'noSoundServer' (none
// answers), 'soundServerLost' (the one that answered went away), 'noDevice' or
// 'unavailable'.
export class ShellCaptureFailed extends Error {
  constructor(reason) {
    super(`capture du programme : ${reason}`);
    this.reason = reason;
  }
}

// What the platform answers when it finds nothing to record from: no device, or only
// the monitors of outputs, which it does not offer.
const NO_DEVICE_ERRORS = new Set(['NotFoundError', 'OverconstrainedError']);

// What the shell says of the sound server: 'present', 'absent' (none has answered since
// launch), 'lost' (the one that answered went away) or 'unknown'. It says nothing
// outside the program.
const NO_SOUND_SERVER = new Set(['absent', 'lost']);

// A start refused by the shell's capture while its server is lost is a start with no
// server, as the platform's is.
const SHELL_REASONS = Object.freeze({
  noSoundServer: 'noSoundServer',
  soundServerLost: 'noSoundServer',
  noDevice: 'noDevice',
});

// What the page is told of a failed start. With no sound server running the platform
// finds no device either; only the shell, which watches the server, can tell the two
// apart.
export function failureOf(error, soundServer) {
  if (error instanceof SampleRateTooLow) return { reason: 'sampleRateTooLow', sampleRate: error.sampleRate };
  if (error instanceof SoundServerLost) return { reason: 'noSoundServer' };
  if (error instanceof ShellCaptureFailed) return { reason: SHELL_REASONS[error.reason] ?? 'unavailable' };
  if (error?.name === 'NotAllowedError') return { reason: 'permissionDenied' };
  if (NO_DEVICE_ERRORS.has(error?.name)) {
    return { reason: NO_SOUND_SERVER.has(soundServer) ? 'noSoundServer' : 'noDevice' };
  }
  return { reason: 'unavailable' };
}

// What the page is told of a capture that ended on its own, while it listened.
export function endingOf(error) {
  if (error instanceof ShellCaptureFailed && error.reason === 'soundServerLost') return { reason: 'soundServerLost' };
  return failureOf(error, 'unknown');
}
