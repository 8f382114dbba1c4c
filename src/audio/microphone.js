// The microphone in the page: the capture lifecycle and the live detection
// wired to the platform. Each tick reports what it heard as an intent; the
// detector's settings come with the commands that start and tune it.
import { createLiveDetection } from './liveDetection.js';
import { createMicrophoneCapture } from './microphoneCapture.js';
import { analysisWindowLength } from '../pitch/detectorSettings.js';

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
    windowLength: () => analysisWindowLength(settings.instrument),
    tick: (analyser, sampleRate) =>
      platform.dispatch({ type: 'hearNote', ...detection.listen(analyser, sampleRate, settings) }),
    failed: (failure) => platform.dispatch({ type: 'microphoneFailed', ...failure }),
  });
  platform.onSoundServer(capture.soundServerChanged);

  // `instrument` and `rmsThreshold` as the state gives them.
  function tuneDetector({ instrument, rmsThreshold }) {
    settings = { instrument, rmsThreshold };
  }

  function startMicrophone(command) {
    tuneDetector(command);
    capture.startMicrophone();
  }

  return { startMicrophone, stopMicrophone: capture.stopMicrophone, tuneDetector };
}
