// The program's own capture: the desktop shell records from the sound server and keeps
// the newest frames, and each detection tick asks it for the latest window through a
// script message (window.webkit.messageHandlers.microphoneCapture), answered with the
// frames of each channel as 32-bit floats in Base64. The platform's media capture handed
// the page each sound 55 to 110 ms after the server had it; the shell's, a fragment (10
// ms) after. What the page does with the window is the same as for the platform's
// capture: the loudest channel, the same detector.

import { ShellCaptureFailed, checkSampleRate } from './captureFailures.js';
import { createLoudestChannel } from './loudestChannel.js';
import { windowLengthAtRate } from '../pitch/detectorSettings.js';

// The frames answered, all channels one after the other, into `planar`'s bytes; false
// when the answer does not hold exactly that many.
function decodeInto(planar, text) {
  const bytes = new Uint8Array(planar.buffer);
  const binary = atob(text);
  if (binary.length !== bytes.length) return false;
  for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
  return true;
}

// One channel of the last answer, as an analyser offers it.
function channelOf(planar, frames, channel) {
  const samples = planar.subarray(channel * frames, (channel + 1) * frames);
  return { fftSize: frames, getFloatTimeDomainData: (buffer) => buffer.set(samples.subarray(0, buffer.length)) };
}

// `handler`: the shell's message handler (postMessage(message) → a promise of its
// answer); `logError(...parts)`: the developer log. The same interface as the platform's
// capture (webAudioCapture.js); `open` also takes the input to record from, '' for the
// sound server's default.
export function createShellCapture({ handler, logError }) {
  // 'idle', 'opening' or 'listening'.
  let state = 'idle';
  let sampleRate = 0;
  let frames = 0;
  let channels = 0;
  let planar = new Float32Array(0);
  let reader = null;
  // Each message goes as its JSON text, as the page's other messages to the shell do; a
  // handler that throws at once is answered like one that rejects.
  const post = (message) => Promise.resolve().then(() => handler.postMessage(JSON.stringify(message)));

  async function open({ windowLength, input, isCurrent }) {
    state = 'opening';
    const reply = await post({ kind: 'open', input });
    // Overtaken: the stop already told the shell.
    if (!isCurrent() || reply?.outcome === 'closed') return null;
    if (reply?.outcome !== 'listening') throw new ShellCaptureFailed(reply?.reason ?? 'unavailable');
    sampleRate = Number(reply.sampleRate);
    checkSampleRate(sampleRate);
    channels = Number(reply.channels);
    setWindow(windowLength());
    state = 'listening';
    return { sampleRate };
  }

  function setWindow(windowLength) {
    frames = windowLengthAtRate(windowLength, sampleRate);
    planar = new Float32Array(frames * channels);
    reader = createLoudestChannel(Array.from({ length: channels }, (_, channel) => channelOf(planar, frames, channel)));
  }

  // What the shell recorded last, or null if it records nothing now; a capture that ended
  // on its own (its server or its input gone) throws.
  async function latest() {
    const reply = await post({ kind: 'read', frames });
    if (reply?.outcome === 'ended') throw new ShellCaptureFailed(reply.reason);
    if (reply?.outcome !== 'samples' || !decodeInto(planar, reply.samples)) return null;
    return { reader, sampleRate };
  }

  function release() {
    if (state === 'idle') return;
    state = 'idle';
    post({ kind: 'close' }).catch((error) => logError('Erreur microphone:', error));
  }

  function useInput(input) {
    if (state !== 'listening') return;
    post({ kind: 'input', input })
      .then((reply) => {
        if (reply?.outcome === 'failed') throw new ShellCaptureFailed(reply.reason);
      })
      .catch((error) => logError('Erreur microphone:', error));
  }

  return {
    open,
    latest,
    listening: () => state === 'listening',
    holds: () => state !== 'idle',
    setWindow,
    release,
    useInput,
  };
}
