import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { createLiveDetection } from '../../../src/audio/liveDetection.js';
import { FREQUENCY_LIMITS, NO_PITCH } from '../../../src/pitch/detectorSettings.js';

const RATE = 48000;
const GATE_AT_50 = 0.0505;
const GATE_AT_1 = 0.09901;

function sine(frequency, amplitude, length) {
  return Float32Array.from({ length }, (_, i) => amplitude * Math.sin((2 * Math.PI * frequency * i) / RATE));
}

// An analyser whose successive reads give `readAt(readIndex)`, or one
// steady signal.
function fakeAnalyser(readAt, fftSize = 2048) {
  const analyser = {
    fftSize,
    reads: 0,
    getFloatTimeDomainData(buffer) {
      buffer.set(readAt(analyser.reads++, fftSize).subarray(0, buffer.length));
    },
  };
  return analyser;
}

// A window holds no whole number of periods, so its RMS is only near a/√2.
const nearLevel = (rms, amplitude) => Math.abs(rms / (amplitude / Math.SQRT2) - 1) < 0.02;

const steady = (frequency, amplitude = 0.5, fftSize = 2048) =>
  fakeAnalyser((_, length) => sine(frequency, amplitude, length), fftSize);

const GUITAR = { frequencyLimits: FREQUENCY_LIMITS.guitare, windowLength: 2048, rmsThreshold: GATE_AT_50 };
const nearFrequency = (heard, frequency) => Math.abs(heard - frequency) < 0.05;

describe('what each tick reads', () => {
  it('a steady note: its frequency and its level', () => {
    const { frequency, level } = createLiveDetection().listen(steady(110), RATE, GUITAR);
    assert.ok(nearFrequency(frequency, 110), `frequency ${frequency}`);
    assert.ok(nearLevel(level, 0.5), `level ${level}`);
  });

  it('reads the analyser twice, the level coming from its own read', () => {
    // Loud for the detector, quiet by the time the meter reads.
    const analyser = fakeAnalyser((read, length) => sine(110, read % 2 === 0 ? 0.5 : 0.03, length));
    const { frequency, level } = createLiveDetection().listen(analyser, RATE, GUITAR);
    assert.equal(analyser.reads, 2);
    assert.ok(nearFrequency(frequency, 110), 'the detector heard the loud read');
    assert.ok(nearLevel(level, 0.03), `level ${level}`);
  });

  it('hears no pitch in silence, and without an analyser counts the tick as silence', () => {
    const detection = createLiveDetection();
    assert.deepEqual(detection.listen(fakeAnalyser((_, length) => new Float32Array(length)), RATE, GUITAR), {
      frequency: NO_PITCH,
      level: 0,
    });
    assert.deepEqual(detection.listen(null, RATE, GUITAR), { frequency: NO_PITCH, level: 0 });
  });

  it('gates on the threshold it is given at each tick', () => {
    // RMS 0.0707: analysed at the launch gate, not at sensitivity 1.
    const detection = createLiveDetection();
    const analyser = steady(110, 0.1);
    assert.ok(nearFrequency(detection.listen(analyser, RATE, GUITAR).frequency, 110));
    assert.equal(detection.listen(analyser, RATE, { ...GUITAR, rmsThreshold: GATE_AT_1 }).frequency, NO_PITCH);
  });

  it('applies the limits it is given at each tick to the window the analyser has', () => {
    // A1 (55 Hz) lies beyond the guitar's longest lag but within the bass's,
    // and a 2048-sample window still holds it.
    const detection = createLiveDetection();
    const analyser = steady(55, 0.5, 2048);
    assert.ok(!nearFrequency(detection.listen(analyser, RATE, GUITAR).frequency, 55), 'the guitar limits cannot hear A1');
    const bass = detection.listen(analyser, RATE, { ...GUITAR, frequencyLimits: FREQUENCY_LIMITS.basse });
    assert.ok(nearFrequency(bass.frequency, 55), `frequency ${bass.frequency}`);
  });
});
