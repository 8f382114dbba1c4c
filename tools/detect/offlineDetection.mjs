// Replays the microphone's detection ticks over a recording: every 60 ms of
// audio, the most recent window (silence before the start, as in a fresh
// analyser) goes through the detector and the detection tick, and a steady
// pitch answers where it would in free exploration: its first position
// inside the play area.

import { acceptNote, INITIAL_DETECTION, detectionTick } from '../../src/audio/pitch/detectionTick.js';
import {
  DETECTION_INTERVAL,
  analysisWindowLength,
  frequencyLimits,
} from '../../src/audio/pitch/detectorSettings.js';
import { createPitchDetector } from '../../src/audio/pitch/yinDetector.js';
import { noteTableFor } from '../../src/music/noteRows.js';
import { rowOfPitchInPlayArea } from '../../src/practice/rules/gameRules.js';

// `settings`: instrument, playArea (strings and frets as { low, high }) and
// rmsThreshold. Returns one record per tick: time in seconds, the detector's
// frequency, and what the tick made of it (`route` the position answered).
export function runOfflineDetection(samples, sampleRate, settings) {
  const { instrument, playArea, rmsThreshold } = settings;
  const windowLength = analysisWindowLength(instrument);
  const limits = frequencyLimits(instrument);
  const table = noteTableFor(instrument);
  const detector = createPitchDetector();
  let detection = INITIAL_DETECTION;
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
    const outcome = detectionTick(detection, detected);
    detection = outcome.detection;
    const row = outcome.steadyPitch === null ? null : rowOfPitchInPlayArea(table, outcome.steadyPitch, playArea);
    if (row) detection = acceptNote(detection, outcome.steadyPitch);
    const route = row && { string: row.string, fret: row.fret, pitchName: row.pitchName };
    ticks.push({ time, detected, frequency: outcome.frequency, pitchName: outcome.pitchName, stability: outcome.stability, route });
  }
  return ticks;
}
