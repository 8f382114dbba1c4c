// Replays the microphone's detection ticks over a recording: every 60 ms of
// audio, the most recent window (silence before the start, as in a fresh
// analyser) goes through the detector and the detection tick.

import { createDetectionState, detectionTick } from '../../src/audio/pitch/detectionTick.js';
import {
  DETECTION_INTERVAL,
  analysisWindowLength,
  frequencyLimits,
} from '../../src/audio/pitch/detectorSettings.js';
import { createPitchDetector, rootMeanSquare } from '../../src/audio/pitch/yinDetector.js';

// `settings`: instrument, playArea (the four slider values) and rmsThreshold.
// Returns one record per tick: time in seconds, the detector's frequency, and
// what the tick made of it.
export function runOfflineDetection(samples, sampleRate, settings) {
  const { instrument, playArea, rmsThreshold } = settings;
  const windowLength = analysisWindowLength(instrument);
  const limits = frequencyLimits(instrument);
  const context = { gameMode: 'libre', gameActive: false, instrument, playArea, rmsThreshold };
  const detector = createPitchDetector();
  const state = createDetectionState();
  const window = new Float32Array(windowLength);
  const ticks = [];
  const duration = samples.length / sampleRate;
  for (let tick = 1; (tick * DETECTION_INTERVAL) / 1000 <= duration; tick++) {
    const time = (tick * DETECTION_INTERVAL) / 1000;
    const end = Math.round(time * sampleRate);
    const start = end - windowLength;
    window.fill(0);
    window.set(samples.subarray(Math.max(start, 0), end), Math.max(-start, 0));
    const detected = detector.detectPitch(window, sampleRate, limits, rmsThreshold);
    const outcome = detectionTick(state, detected, rootMeanSquare(window), context);
    ticks.push({ time, detected, ...outcome });
  }
  return ticks;
}
