// The platform's media capture: a capture context at the device's own rate, the
// microphone stream, and one analyser per channel behind a splitter, read as one through
// the loudest channel. The page records this way where the shell's own capture is not
// there: outside the program, or when no sound server answers the shell.

import { CAPTURE_CHANNELS, createLoudestChannel } from './loudestChannel.js';
import { checkSampleRate } from './captureFailures.js';
import { windowLengthAtRate } from '../pitch/detectorSettings.js';

// The player's instrument is what we want to hear, so no automatic gain may
// lift or flatten its level; the other two keep the room out.
const MICROPHONE_CONSTRAINTS = Object.freeze({
  audio: Object.freeze({ echoCancellation: true, noiseSuppression: true, autoGainControl: false }),
  video: false,
});

function stopTracks(stream) {
  for (const track of stream.getTracks()) track.stop();
}

// Lets go of everything held, whatever the state.
function release(capture) {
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

// `platform` provides:
//   createAudioContext()          a capture context at the device's own rate
//   requestStream(constraints)    a promise of the microphone stream
// The source's interface, shared with the shell's (shellCapture.js):
//   open({ windowLength, isCurrent })  resolves { sampleRate } once it listens, or null
//                                 when `isCurrent()` says the start was overtaken;
//                                 `windowLength()` is read once the stream is there
//   latest()                      { reader, sampleRate }: what the tick reads, a reader
//                                 that offers an analyser's fftSize and
//                                 getFloatTimeDomainData
//   listening()                   a live stream is held
//   holds()                       something is held, listening or starting
//   setWindow(windowLength)       a new window, at once
//   release(), useInput(input)
export function createWebAudioCapture(platform) {
  const capture = {
    microAudioContext: null,
    microStream: null,
    microphone: null,
    microSplitter: null,
    channelAnalysers: [],
    microAnalyser: null,
  };

  async function open({ windowLength, isCurrent }) {
    capture.microAudioContext = platform.createAudioContext();
    // Refused before the microphone is asked for.
    const { sampleRate } = capture.microAudioContext;
    checkSampleRate(sampleRate);
    const stream = await platform.requestStream(MICROPHONE_CONSTRAINTS);
    if (!isCurrent()) {
      stopTracks(stream);
      return null;
    }
    capture.microStream = stream;
    buildGraph(capture, stream, windowLengthAtRate(windowLength(), sampleRate));
    return { sampleRate };
  }

  return {
    open,
    latest: () => ({ reader: capture.microAnalyser, sampleRate: capture.microAudioContext.sampleRate }),
    listening: () =>
      capture.microStream !== null && capture.microStream.getTracks().some((track) => track.readyState === 'live'),
    holds: () => capture.microAudioContext !== null,
    setWindow(windowLength) {
      const length = windowLengthAtRate(windowLength, capture.microAudioContext.sampleRate);
      for (const analyser of capture.channelAnalysers) analyser.fftSize = length;
    },
    release: () => release(capture),
    // The platform records from the device it chose.
    useInput() {},
  };
}
