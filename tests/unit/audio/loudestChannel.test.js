import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { createLoudestChannel } from '../../../src/audio/loudestChannel.js';
import { createPitchDetector, rootMeanSquare } from '../../../src/pitch/yinDetector.js';
import { standardNeck } from '../../../src/music/instruments.js';
import { frequencyLimitsOf } from '../../../src/pitch/detectorSettings.js';

const RATE = 44100;
const WINDOW = 2048;
// A capture channel that WebKit delivers a render quantum late.
const QUANTUM = 128;

// `delay` samples of silence, then a sine whose RMS is `level`.
function sine(frequency, level, delay = 0) {
  return Float32Array.from({ length: WINDOW }, (_, i) =>
    i < delay ? 0 : level * Math.SQRT2 * Math.sin((2 * Math.PI * frequency * (i - delay)) / RATE),
  );
}

// Past the first quantum, so that a late channel holds the note all through the window.
const late = (frequency, level) => sine(frequency, level, -QUANTUM);
const silence = () => new Float32Array(WINDOW);

function analyserHolding(samples) {
  return { fftSize: samples.length, getFloatTimeDomainData: (buffer) => buffer.set(samples) };
}

function read(reader) {
  const samples = new Float32Array(reader.fftSize);
  reader.getFloatTimeDomainData(samples);
  return samples;
}

// What a mix down to one channel would have read.
const mixed = (left, right) => Float32Array.from(left, (sample, i) => (sample + right[i]) / 2);

describe('reading the loudest channel of the capture', () => {
  const CASES = [
    { name: 'the same A2 on both channels', frequency: 110, left: sine(110, 0.06), right: sine(110, 0.06), mixLevel: 0.06 },
    // The mix keeps cos(π·f·128/44100) of the level: 54 % at 110 Hz, almost nothing near 172 Hz.
    { name: 'an A2 with one channel a quantum late', frequency: 110, left: sine(110, 0.06), right: late(110, 0.06), mixLevel: 0.0323 },
    { name: 'an F3 with one channel a quantum late', frequency: 174.61, left: sine(174.61, 0.06), right: late(174.61, 0.06), mixLevel: 0.0013 },
    { name: 'an A2 on the second input only', frequency: 110, left: silence(), right: sine(110, 0.06), mixLevel: 0.03 },
    { name: 'a mono microphone, on the first channel', frequency: 110, left: sine(110, 0.06), right: silence(), mixLevel: 0.03 },
  ];
  for (const { name, frequency: played, left, right, mixLevel } of CASES) {
    it(`${name}: the whole level and the pitch, where a mix would read ${mixLevel}`, () => {
      const samples = read(createLoudestChannel([analyserHolding(left), analyserHolding(right)]));
      assert.ok(Math.abs(rootMeanSquare(mixed(left, right)) - mixLevel) < 0.001, 'the case shows the fault of a mix');
      assert.ok(Math.abs(rootMeanSquare(samples) - 0.06) < 0.0015, `level ${rootMeanSquare(samples)}`);
      const frequency = createPitchDetector().detectPitch(samples, RATE, frequencyLimitsOf(standardNeck('guitare')), 0.05);
      assert.ok(Math.abs(frequency - played) < 0.5, `pitch ${frequency}`);
    });
  }

  it('takes its window length from the analysers and reads every read afresh', () => {
    const left = sine(110, 0.02);
    const right = sine(110, 0.06);
    const reader = createLoudestChannel([analyserHolding(left), analyserHolding(right)]);
    assert.equal(reader.fftSize, WINDOW);
    assert.deepEqual(read(reader), right);
    left.set(sine(110, 0.1));
    assert.deepEqual(read(reader), left, 'the other channel once it is louder');
  });
});
