// The microphone in the page: the capture lifecycle and the live detection
// wired to the platform. Each tick reports what it heard as an intent; the
// detector's settings, the input and the quick pace come with the commands
// that start and tune it.
import { createLiveDetection } from './liveDetection.js';
import { createMicrophoneCapture } from './microphoneCapture.js';
import { analysisWindowLength, detectionPace } from '../pitch/detectorSettings.js';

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
  // The window is the instrument's the capture started on.
  let startedOn = null;

  const capture = createMicrophoneCapture({
    ...platform,
    windowLength: () => analysisWindowLength(startedOn, settings.quick),
    input: () => settings.input,
    detectionInterval: () => detectionPace(settings.quick).interval,
    tick: (analyser, sampleRate) =>
      platform.dispatch({ type: 'hearNote', ...detection.listen(analyser, sampleRate, settings) }),
    failed: (failure) => platform.dispatch({ type: 'microphoneFailed', ...failure }),
  });
  platform.onSoundServer(capture.soundServerChanged);
  platform.onMicrophoneInputs((inputs) => platform.dispatch({ type: 'listMicrophoneInputs', inputs }));

  // `instrument`, `rmsThreshold`, `input` and `quick` as the state gives them.
  // A listening capture takes the quick pace, and its window, at once.
  function tuneDetector({ instrument, rmsThreshold, input, quick }) {
    settings = { instrument, rmsThreshold, input, quick };
    capture.setPace();
  }

  function startMicrophone(command) {
    startedOn = command.instrument;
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
