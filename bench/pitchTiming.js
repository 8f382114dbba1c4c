// Times the page's pitch detector over the benchmark windows, the same code in
// Node and, bundled, inside the application's window. The only clock is
// performance.now(), which WebKit rounds to whole milliseconds: calls are
// timed in batches long enough for that step to matter little, and each batch
// gives one figure, its mean cost per call.

import { createPitchDetector } from '../src/pitch/yinDetector.js';

// `cases`: [{ samples (array or Float32Array), sampleRate, limits }].
// Returns, per case, the detected frequency and each batch's ms per call.
export function timeCases(cases, { rmsThreshold, batchMs, batches }) {
  return cases.map(({ samples, sampleRate, limits }) => {
    const window = Float32Array.from(samples);
    // One detector per case, as one capture keeps one for its window length.
    const { detectPitch } = createPitchDetector();
    const detect = () => detectPitch(window, sampleRate, limits, rmsThreshold);

    // Warms the engine up, then finds how many calls fill a batch.
    runFor(detect, batchMs);
    const callsPerBatch = runFor(detect, batchMs);

    const msPerCall = [];
    for (let batch = 0; batch < batches; batch++) {
      const start = performance.now();
      for (let call = 0; call < callsPerBatch; call++) detect();
      msPerCall.push((performance.now() - start) / callsPerBatch);
    }
    return { frequency: detect(), callsPerBatch, msPerCall };
  });
}

// Calls `detect` until `ms` have passed; returns how many calls that took.
function runFor(detect, ms) {
  const start = performance.now();
  let calls = 0;
  do {
    detect();
    calls++;
  } while (performance.now() - start < ms);
  return calls;
}
