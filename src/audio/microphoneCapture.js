// Opening and closing the microphone, and the repeating detection tick. It records
// through the shell's own capture where the program offers one, and through the
// platform's media capture otherwise, or when no sound server answers the shell (the
// platform may have a device of its own). The platform's calls and the page's reactions
// are handed in, so the whole lifecycle can be driven step by step away from the page.

import { SoundServerLost, ShellCaptureFailed, endingOf, failureOf } from './captureFailures.js';
import { createShellCapture } from './shellCapture.js';
import { createWebAudioCapture } from './webAudioCapture.js';

// The repeating detection tick at the period the platform gives; `onTick()` waits for
// its window, and a tick that falls due meanwhile is skipped.
function createDetectionTimer(platform, onTick) {
  let handle = null;
  let period = 0;
  let reading = false;

  async function run() {
    // A tick already due when the capture stops does nothing.
    if (handle === null || reading) return;
    reading = true;
    try {
      await onTick();
    } finally {
      reading = false;
    }
  }

  function start() {
    period = platform.detectionInterval();
    handle = platform.setInterval(run, period);
  }

  function stop() {
    if (handle === null) return;
    platform.clearInterval(handle);
    handle = null;
  }

  // A new period applies at once while the timer runs.
  function setPace() {
    if (handle === null || platform.detectionInterval() === period) return;
    stop();
    start();
  }

  return { start, stop, setPace };
}

function captureSources(platform) {
  const { captureHandler, logError } = platform;
  return {
    shell: captureHandler ? createShellCapture({ handler: captureHandler, logError }) : null,
    webAudio: createWebAudioCapture(platform),
    platform,
  };
}

// The shell's capture first; with no sound server answering it, the platform's, which
// may have a device of its own. `use(source)` is told which source the capture is held
// by before that source is asked; `isCurrent()` whether the start still stands.
async function openCapture({ shell, webAudio, platform }, isCurrent, soundServer, use) {
  const request = { windowLength: platform.windowLength, input: platform.input(), isCurrent };
  if (shell) {
    use(shell);
    try {
      return await shell.open(request);
    } catch (error) {
      if (!(error instanceof ShellCaptureFailed && error.reason === 'noSoundServer')) throw error;
      shell.release();
      platform.log('Microphone : capture par la page, aucun serveur de son ne répond au programme');
    }
  }
  if (soundServer === 'lost') throw new SoundServerLost();
  use(webAudio);
  return webAudio.open(request);
}

// `platform` provides:
//   captureHandler                    the shell's capture (shellCapture.js), or null
//   createAudioContext(), requestStream(constraints)
//                                     the platform's capture (webAudioCapture.js)
//   setInterval(callback, ms), clearInterval(handle)
//   log(...parts), logError(...parts) the developer log
//   windowLength()                    the current neck's window at 44.1 and 48 kHz, scaled
//                                     by the source to its rate
//   input()                           the input chosen, '' for the sound server's default
//   detectionInterval()               the tick's period, in milliseconds
//   tick(analyser, sampleRate)        one detection tick
//   failed({ reason, sampleRate })    a start that failed, or a capture lost, for the page
//                                     to say why
export function createMicrophoneCapture(platform) {
  const sources = captureSources(platform);
  // The source of the capture held or starting, if any.
  let source = null;
  // Every start and every stop opens a new attempt. A start whose attempt has
  // been overtaken by the time the platform answers (the switch went off, or
  // another start began) keeps nothing of what it was given.
  let attempt = 0;
  let soundServer = 'unknown';

  // Started only once the capture listens.
  const timer = createDetectionTimer(platform, detectionTick);

  function release() {
    timer.stop();
    source?.release();
    source = null;
  }

  // Let go as a failed start is, saying why.
  function lose(error, failure) {
    attempt += 1;
    release();
    platform.logError('Erreur microphone:', error);
    platform.failed(failure);
  }

  async function detectionTick() {
    const ownAttempt = attempt;
    try {
      const heard = await source.latest();
      if (ownAttempt === attempt && heard) platform.tick(heard.reader, heard.sampleRate);
    } catch (error) {
      if (ownAttempt === attempt) lose(error, endingOf(error));
    }
  }

  async function startMicrophone() {
    if (source?.listening()) {
      platform.log('Microphone déjà actif');
      return;
    }
    // A stream whose tracks have all ended leaves its timer and nodes behind.
    release();
    const ownAttempt = ++attempt;
    try {
      const current = () => ownAttempt === attempt;
      const opened = await openCapture(sources, current, soundServer, (held) => (source = held));
      if (ownAttempt !== attempt || !opened) return;
      timer.start();
      platform.log('Microphone activé');
    } catch (error) {
      // An overtaken start fails silently: the switch already shows off.
      if (ownAttempt === attempt) lose(error, failureOf(error, soundServer));
    }
  }

  function stopMicrophone() {
    attempt += 1;
    release();
    platform.log('Microphone désactivé');
  }

  // The platform's capture gives no sign of a lost server (its track stays live, silent):
  // a capture held or starting when the shell says so is let go as a failed start is, so
  // that one press brings it back once the server returns.
  function soundServerChanged(state) {
    soundServer = state;
    if (state !== 'lost' || !source?.holds()) return;
    lose(new SoundServerLost(), { reason: 'soundServerLost' });
  }

  // A neck with longer periods needs a longer window: a listening capture takes it at
  // once, without a new start; one still opening reads it once it records.
  const windowChanged = () => source?.listening() && source.setWindow(platform.windowLength());

  const useInput = (input) => source?.useInput(input);
  // A new pace (the quick detection's) applies at once.
  return { startMicrophone, stopMicrophone, soundServerChanged, setPace: timer.setPace, windowChanged, useInput };
}
