import { test } from 'node:test';
import assert from 'node:assert/strict';
import { runOfflineDetection } from '../../../tools/detect/offlineDetection.mjs';
import { standardNeck } from '../../../src/music/instruments.js';
import { pluckedNote } from './pluckedNote.js';

const RATE = 48000;

// A2, a rest, C3: the rest long enough for a tick of silence.
function phrase() {
  const parts = [pluckedNote(110, RATE, 0.5), new Float32Array(0.2 * RATE), pluckedNote(130.81, RATE, 0.5)];
  const samples = new Float32Array(parts.reduce((sum, part) => sum + part.length, 0));
  let at = 0;
  for (const part of parts) {
    samples.set(part, at);
    at += part.length;
  }
  return samples;
}

function* inBlocks(samples, sizes) {
  let at = 0;
  for (let index = 0; at < samples.length; index++) {
    const size = sizes[index % sizes.length];
    yield samples.slice(at, at + size);
    at += size;
  }
}

const settings = (instrument, strings) => ({
  neck: standardNeck(instrument),
  rmsThreshold: 0.0505,
  playArea: { strings: { low: 1, high: strings }, frets: { low: 0, high: 18 } },
});

test('the ticks are the same however the recording is cut into blocks', () => {
  const samples = phrase();
  // The bass window (4096 samples) is longer than a tick (2880 samples), so
  // its windows overlap; the guitar's (2048) leave samples out.
  for (const [instrument, strings] of [
    ['guitare', 6],
    ['basse', 4],
  ]) {
    const whole = [...runOfflineDetection([samples], samples.length, RATE, settings(instrument, strings))];
    assert.equal(whole.length, Math.floor(samples.length / 2880));
    assert.deepEqual(
      whole.filter((tick) => tick.route).map((tick) => tick.route.pitchName),
      ['A2', 'C3'],
      instrument,
    );
    for (const sizes of [[1], [7, 4096, 3], [2880], [100000]]) {
      const cut = [...runOfflineDetection(inBlocks(samples, sizes), samples.length, RATE, settings(instrument, strings))];
      assert.deepEqual(cut, whole, `${instrument}, blocks of ${sizes.join(', ')}`);
    }
  }
});
