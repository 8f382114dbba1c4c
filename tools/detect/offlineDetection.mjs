// Replays the microphone's detection ticks over a recording: every 60 ms of
// audio (every tick of "Détection rapide" with `quick`), the most recent
// window (silence before the start, as in a fresh analyser) goes through the
// detector and the detection tick, and a steady
// pitch answers where it would in free exploration: its first position
// inside the play area. The samples come in blocks and only the latest
// window is kept.

import { INITIAL_DETECTION, acceptNote, detectionTick } from '../../src/pitch/detectionTick.js';
import {
  detectionPace,
  frequencyLimitsOf,
  windowLengthAtRate,
  windowLengthOf,
} from '../../src/pitch/detectorSettings.js';
import { createPitchDetector } from '../../src/pitch/yinDetector.js';
import { noteTableOf } from '../../src/music/noteTables.js';
import { rowOfPitchInPlayArea } from '../../src/practice/rules/gameRules.js';

// The capture's window for `neck` ({ instrument, tuning, capo }) at
// `sampleRate`, with or without the quick detection.
export function offlineWindowLength(neck, sampleRate, quick = false) {
  return windowLengthAtRate(windowLengthOf(neck, quick), sampleRate);
}

// The latest `length` samples, kept in a ring; zeros until filled.
function createRecentSamples(length) {
  const ring = new Float32Array(length);
  let count = 0;
  return {
    get count() {
      return count;
    },
    append(samples) {
      let fresh = samples;
      let position = count;
      count += samples.length;
      if (fresh.length > length) {
        position += fresh.length - length;
        fresh = fresh.subarray(fresh.length - length);
      }
      const at = position % length;
      const first = Math.min(fresh.length, length - at);
      ring.set(fresh.subarray(0, first), at);
      ring.set(fresh.subarray(first), 0);
    },
    // Oldest first.
    copyInto(window) {
      const at = count % length;
      window.set(ring.subarray(at), 0);
      window.set(ring.subarray(0, at), length - at);
    },
  };
}

// `blocks` yields the recording's samples in order as Float32Arrays, and
// `frameCount` is their total. `settings`: neck, playArea (the four slider
// values), rmsThreshold, and quick (the pace and window of "Détection
// rapide"), or pace ({ interval, stableTicks, windowLength }) to try another.
// Yields one record per tick: time in seconds, the detector's frequency, and
// what the tick made of it (`route` the position answered).
export function* runOfflineDetection(blocks, frameCount, sampleRate, settings) {
  const { neck, playArea, rmsThreshold, quick = false } = settings;
  const pace = settings.pace ?? detectionPace(neck, quick);
  const windowLength = settings.pace?.windowLength ?? offlineWindowLength(neck, sampleRate, quick);
  const limits = frequencyLimitsOf(neck);
  const table = noteTableOf(neck);
  const detector = createPitchDetector();
  let detection = INITIAL_DETECTION;
  const recent = createRecentSamples(windowLength);
  const window = new Float32Array(windowLength);
  const duration = frameCount / sampleRate;
  let tick = 1;
  const timeOf = (each) => (each * pace.interval) / 1000;
  for (const block of blocks) {
    let used = 0;
    while (timeOf(tick) <= duration) {
      const time = timeOf(tick);
      const end = Math.round(time * sampleRate);
      const take = Math.min(end - recent.count, block.length - used);
      recent.append(block.subarray(used, used + take));
      used += take;
      if (recent.count < end) break;
      recent.copyInto(window);
      const detected = detector.detectPitch(window, sampleRate, limits, rmsThreshold);
      const outcome = detectionTick(detection, detected, pace.stableTicks);
      detection = outcome.detection;
      const row = outcome.steadyPitch === null ? null : rowOfPitchInPlayArea(table, outcome.steadyPitch, playArea);
      if (row) detection = acceptNote(detection, outcome.steadyPitch);
      const route = row && { string: row.string, fret: row.fret, pitchName: row.pitchName };
      yield { time, detected, frequency: outcome.frequency, pitchName: outcome.pitchName, stability: outcome.stability, route };
      tick += 1;
    }
  }
}
