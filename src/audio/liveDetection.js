// What each detection tick reads of the live capture: the detector's
// frequency from one read of the analyser, and the level from a second read
// a moment later, for the meter. What the page makes of them is its own
// decision.

import { NO_PITCH } from '../pitch/detectorSettings.js';
import { createPitchDetector, rootMeanSquare } from '../pitch/yinDetector.js';

export function createLiveDetection() {
  const detector = createPitchDetector();
  // The analyser's window is fixed for a capture, so these are reused.
  let pitchWindow = new Float32Array(0);
  let levelWindow = new Float32Array(0);

  function latestSamples(analyser, buffer) {
    const samples = buffer.length === analyser.fftSize ? buffer : new Float32Array(analyser.fftSize);
    analyser.getFloatTimeDomainData(samples);
    return samples;
  }

  // `settings` holds the frequency limits of the neck in use, which follow it
  // at every tick, and the level gate. Without an analyser the tick is silence.
  function listen(analyser, sampleRate, { frequencyLimits, rmsThreshold }) {
    if (!analyser) return { frequency: NO_PITCH, level: 0 };
    pitchWindow = latestSamples(analyser, pitchWindow);
    const frequency = detector.detectPitch(pitchWindow, sampleRate, frequencyLimits, rmsThreshold);
    levelWindow = latestSamples(analyser, levelWindow);
    return { frequency, level: rootMeanSquare(levelWindow) };
  }

  return { listen };
}
