// The microphone in the page: the capture lifecycle and the live detection
// wired to the platform. Each tick reports what it heard as an intent; the
// detector's settings, the input and the tick's pace come with the commands
// that start and tune it.
import { createLiveDetection } from './liveDetection.js';
import { createMicrophoneCapture } from './microphoneCapture.js';

// `platform` provides what the capture asks for (see microphoneCapture.js:
// captureHandler, createAudioContext, requestStream, setInterval,
// clearInterval, log, logError), `dispatch(intent)`, `onSoundServer(listener)`,
// which hands the listener what the shell says of the sound server:
// 'present', 'absent', 'lost' or 'unknown', and `onMicrophoneInputs(listener)`,
// which hands it the inputs the shell offers, each time they change.
export function createMicrophone(platform) {
  const detection = createLiveDetection();
  // Set by every start, before the first tick.
  let settings = null;

  const capture = createMicrophoneCapture({
    ...platform,
    windowLength: () => settings.windowLength,
    input: () => settings.input,
    detectionInterval: () => settings.detectionInterval,
    tick: (analyser, sampleRate) =>
      platform.dispatch({ type: 'hearNote', ...detection.listen(analyser, sampleRate, settings) }),
    failed: (failure) => platform.dispatch({ type: 'microphoneFailed', ...failure }),
  });
  platform.onSoundServer(capture.soundServerChanged);
  platform.onMicrophoneInputs((inputs) => platform.dispatch({ type: 'listMicrophoneInputs', inputs }));

  // The frequency limits, the window, the level gate, the input and the tick's
  // period, as the state gives them: a capture running on another neck keeps
  // on with this one's window, and at the quick pace once it is chosen.
  function tuneDetector({ frequencyLimits, windowLength, rmsThreshold, input, detectionInterval }) {
    const resized = settings !== null && settings.windowLength !== windowLength;
    settings = { frequencyLimits, windowLength, rmsThreshold, input, detectionInterval };
    capture.setPace();
    if (resized) capture.windowChanged();
  }

  function startMicrophone(command) {
    tuneDetector(command);
    capture.startMicrophone();
  }

  // The capture moves to the input at once; a later start takes it too.
  function useMicrophoneInput({ input }) {
    if (settings) settings = { ...settings, input };
    capture.useInput(input);
  }

  return { startMicrophone, stopMicrophone: capture.stopMicrophone, tuneDetector, useMicrophoneInput };
}
