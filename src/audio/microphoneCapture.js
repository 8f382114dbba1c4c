// Opening and closing the microphone: the capture context, the stream, the
// source and analyser nodes, and the repeating detection tick. The platform's
// calls and the page's reactions are handed in, so the whole lifecycle can be
// driven step by step away from the page.

import { CAPTURE_CHANNELS, createLoudestChannel } from './loudestChannel.js';
import { DETECTION_INTERVAL, LOWEST_SAMPLE_RATE, windowLengthAtRate } from '../pitch/detectorSettings.js';

// The player's instrument is what we want to hear, so no automatic gain may
// lift or flatten its level; the other two keep the room out.
const MICROPHONE_CONSTRAINTS = Object.freeze({
  audio: Object.freeze({ echoCancellation: true, noiseSuppression: true, autoGainControl: false }),
  video: false,
});

// A capture context too slow for the detector to tell the highest notes apart.
class SampleRateTooLow extends Error {
  constructor(sampleRate) {
    super(`fréquence d'échantillonnage de ${sampleRate} Hz, sous les ${LOWEST_SAMPLE_RATE} Hz nécessaires`);
    this.sampleRate = sampleRate;
  }
}

// What the platform answers when it finds nothing to record from: no device, or only
// the monitors of outputs, which it does not offer.
const NO_DEVICE_ERRORS = new Set(['NotFoundError', 'OverconstrainedError']);

// What the shell says of the sound server: 'present', 'absent' (none has answered since
// launch), 'lost' (the one that answered went away) or 'unknown'. It says nothing
// outside the program.
const NO_SOUND_SERVER = new Set(['absent', 'lost']);

// Asked for while its server is lost, the platform still offers the devices it had, and
// grants one that records nothing: the start is refused before the platform is asked.
class SoundServerLost extends Error {
  constructor() {
    super('serveur de son perdu');
  }
}

// What the page is told of a failed start. With no sound server running the platform
// finds no device either; only the shell, which watches the server, can tell the two
// apart.
function failureOf(error, soundServer) {
  if (error instanceof SampleRateTooLow) return { reason: 'sampleRateTooLow', sampleRate: error.sampleRate };
  if (error instanceof SoundServerLost) return { reason: 'noSoundServer' };
  if (error?.name === 'NotAllowedError') return { reason: 'permissionDenied' };
  if (NO_DEVICE_ERRORS.has(error?.name)) {
    return { reason: NO_SOUND_SERVER.has(soundServer) ? 'noSoundServer' : 'noDevice' };
  }
  return { reason: 'unavailable' };
}

function hasLiveTrack(stream) {
  return stream !== null && stream.getTracks().some((track) => track.readyState === 'live');
}

function stopTracks(stream) {
  for (const track of stream.getTracks()) track.stop();
}

// Lets go of everything held, whatever the state, without a log line.
function release(capture, platform) {
  if (capture.detectionInterval !== null) {
    platform.clearInterval(capture.detectionInterval);
    capture.detectionInterval = null;
  }
  if (capture.microphone) {
    capture.microphone.disconnect();
    capture.microphone = null;
  }
  if (capture.microSplitter) {
    capture.microSplitter.disconnect();
    capture.microSplitter = null;
  }
  for (const analyser of capture.channelAnalysers) analyser.disconnect();
  capture.channelAnalysers = [];
  capture.microAnalyser = null;
  if (capture.microStream) {
    stopTracks(capture.microStream);
    capture.microStream = null;
  }
  if (capture.microAudioContext) {
    // Not awaited; a context that is already closed refuses quietly.
    Promise.resolve(capture.microAudioContext.close()).catch(() => {});
    capture.microAudioContext = null;
  }
}

// The analysers are connected to nothing further: nothing heard reaches the
// loudspeakers.
function buildGraph(capture, stream, windowLength) {
  const context = capture.microAudioContext;
  capture.microphone = context.createMediaStreamSource(stream);
  capture.microSplitter = context.createChannelSplitter(CAPTURE_CHANNELS);
  capture.microphone.connect(capture.microSplitter);
  for (let channel = 0; channel < CAPTURE_CHANNELS; channel++) {
    const analyser = context.createAnalyser();
    analyser.fftSize = windowLength;
    capture.microSplitter.connect(analyser, channel);
    capture.channelAnalysers.push(analyser);
  }
  capture.microAnalyser = createLoudestChannel(capture.channelAnalysers);
}

// Nothing held yet: no context, stream, nodes or timer.
function emptyCapture() {
  return {
    microAudioContext: null,
    microStream: null,
    microphone: null,
    // One analyser per channel behind a splitter, read through microAnalyser.
    microSplitter: null,
    channelAnalysers: [],
    microAnalyser: null,
    // Set while listening: the timer is only started once the graph is built.
    detectionInterval: null,
  };
}

// `platform` provides:
//   createAudioContext()              a capture context at the device's own rate
//   requestStream(constraints)        a promise of the microphone stream
//   setInterval(callback, ms), clearInterval(handle)
//   log(...parts), logError(...parts) the developer log
//   windowLength()                    the current neck's window at 44.1 and 48 kHz,
//                                     scaled here to the capture context's rate
//   tick(analyser, sampleRate)        one detection tick
//   failed({ reason, sampleRate })    a start that failed, or a capture lost, for the page
//                                     to say why
export function createMicrophoneCapture(platform) {
  const capture = emptyCapture();
  // Every start and every stop opens a new attempt. A start whose attempt has
  // been overtaken by the time the platform answers (the switch went off, or
  // another start began) keeps nothing of what it was given.
  let attempt = 0;
  let soundServer = 'unknown';

  function detectionTick() {
    // A tick already due when the capture stops does nothing.
    if (capture.detectionInterval === null) return;
    platform.tick(capture.microAnalyser, capture.microAudioContext.sampleRate);
  }

  function startPitchDetection() {
    capture.detectionInterval = platform.setInterval(detectionTick, DETECTION_INTERVAL);
  }

  async function startMicrophone() {
    if (hasLiveTrack(capture.microStream)) {
      platform.log('Microphone déjà actif');
      return;
    }
    // A stream whose tracks have all ended leaves its timer and nodes behind.
    release(capture, platform);
    const ownAttempt = ++attempt;
    try {
      if (soundServer === 'lost') throw new SoundServerLost();
      capture.microAudioContext = platform.createAudioContext();
      // Refused before the microphone is asked for.
      const { sampleRate } = capture.microAudioContext;
      if (sampleRate < LOWEST_SAMPLE_RATE) throw new SampleRateTooLow(sampleRate);
      const stream = await platform.requestStream(MICROPHONE_CONSTRAINTS);
      if (ownAttempt !== attempt) {
        stopTracks(stream);
        return;
      }
      capture.microStream = stream;
      buildGraph(capture, stream, windowLengthAtRate(platform.windowLength(), sampleRate));
      startPitchDetection();
      platform.log('Microphone activé');
    } catch (error) {
      // An overtaken start fails silently: the switch already shows off.
      if (ownAttempt !== attempt) return;
      release(capture, platform);
      platform.logError('Erreur microphone:', error);
      platform.failed(failureOf(error, soundServer));
    }
  }

  function stopMicrophone() {
    attempt += 1;
    release(capture, platform);
    platform.log('Microphone désactivé');
  }

  // The page gets no sign of a lost server: its track stays live and it hears silence. A
  // capture held or starting when the shell says the server is lost is let go as a
  // failed start is, so that one press brings it back once the server returns.
  function soundServerChanged(state) {
    soundServer = state;
    if (state !== 'lost' || capture.microAudioContext === null) return;
    attempt += 1;
    release(capture, platform);
    platform.logError('Erreur microphone:', new SoundServerLost());
    platform.failed({ reason: 'soundServerLost' });
  }

  // A neck with longer periods needs a longer window: the analysers of a
  // capture take it at once, without a new start.
  function windowChanged() {
    if (capture.microAudioContext === null) return;
    const length = windowLengthAtRate(platform.windowLength(), capture.microAudioContext.sampleRate);
    for (const analyser of capture.channelAnalysers) analyser.fftSize = length;
  }

  return { startMicrophone, stopMicrophone, soundServerChanged, windowChanged };
}
