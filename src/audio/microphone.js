// The microphone in the page: the capture lifecycle and the live detection
// wired to the platform. Each tick reports what it heard as an intent; the
// detector's settings come with the commands that start and tune it.
import { createLiveDetection } from './liveDetection.js';
import { createMicrophoneCapture } from './microphoneCapture.js';

// `platform` provides what the capture asks for (see microphoneCapture.js:
// createAudioContext, requestStream, setInterval, clearInterval, log,
// logError), `dispatch(intent)`, and `onSoundServer(listener)`, which hands
// the listener what the shell says of the sound server: 'present', 'absent',
// 'lost' or 'unknown'.
export function createMicrophone(platform) {
  const detection = createLiveDetection();
  // Set by every start, before the first tick.
  let settings = null;

  const capture = createMicrophoneCapture({
    ...platform,
    windowLength: () => settings.windowLength,
    tick: (analyser, sampleRate) =>
      platform.dispatch({ type: 'hearNote', ...detection.listen(analyser, sampleRate, settings) }),
    failed: (failure) => platform.dispatch({ type: 'microphoneFailed', ...failure }),
  });
  platform.onSoundServer(capture.soundServerChanged);

  // The frequency limits, the window and the level gate, as the state gives
  // them: a capture running on another neck keeps on with this one's window.
  function tuneDetector({ frequencyLimits, windowLength, rmsThreshold }) {
    const resized = settings !== null && settings.windowLength !== windowLength;
    settings = { frequencyLimits, windowLength, rmsThreshold };
    if (resized) capture.windowChanged();
  }

  function startMicrophone(command) {
    tuneDetector(command);
    capture.startMicrophone();
  }

  return { startMicrophone, stopMicrophone: capture.stopMicrophone, tuneDetector };
}
