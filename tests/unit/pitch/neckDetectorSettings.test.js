import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  FREQUENCY_LIMITS,
  frequencyLimitsOf,
  periodBounds,
  windowLengthAtRate,
  windowLengthOf,
} from '../../../src/pitch/detectorSettings.js';
import { standardNeck } from '../../../src/music/instruments.js';
import { pitchToFrequency } from '../../../src/music/noteNames.js';

const neck = (instrument, tuning, capo = 0) => ({ instrument, tuning, capo });

// neck, its lowest open string, limits in Hz, window at 44.1 and 48 kHz
const CASES = [
  { neck: neck('guitare', 'E2 A2 D3 G3 B3 E4'), lowestPitch: 'E2', lowest: 80, highest: 1000, window: 2048 },
  { neck: neck('basse', 'E1 A1 D2 G2'), lowestPitch: 'E1', lowest: 40, highest: 350, window: 4096 },
  { neck: neck('guitare', 'D2 A2 D3 G3 B3 E4'), lowestPitch: 'D2', lowest: 71.272, highest: 1000, window: 2048 },
  // A capo moves neither limit: what sounds under it is heard for what it is, and answers nowhere.
  { neck: neck('guitare', 'E2 A2 D3 G3 B3 E4', 2), lowestPitch: 'E2', lowest: 80, highest: 1000, window: 2048 },
  { neck: neck('guitare7', 'B1 E2 A2 D3 G3 B3 E4'), lowestPitch: 'B1', lowest: 59.932, highest: 1000, window: 2048 },
  { neck: neck('basse5', 'B0 E1 A1 D2 G2'), lowestPitch: 'B0', lowest: 29.966, highest: 350, window: 4096 },
  { neck: neck('basse5', 'A0 E1 A1 D2 G2'), lowestPitch: 'A0', lowest: 26.697, highest: 350, window: 4096 },
  // The lowest a custom tuning reaches still fits the bass's window.
  { neck: neck('basse5', 'G0 E1 A1 D2 G2'), lowestPitch: 'G0', lowest: 23.784, highest: 350, window: 4096 },
  { neck: neck('basse5', 'B0 E1 A1 D2 G2', 7), lowestPitch: 'B0', lowest: 29.966, highest: 350, window: 4096 },
  { neck: neck('basse6', 'B0 E1 A1 D2 G2 C3'), lowestPitch: 'B0', lowest: 29.966, highest: 467.194, window: 4096 },
  // The ukulele keeps the guitar's margins and window.
  { neck: neck('ukulele', 'G4 C4 E4 A4'), lowestPitch: 'C4', lowest: 253.984, highest: 1334.84, window: 2048 },
  { neck: neck('ukulele', 'G3 C4 E4 A4'), lowestPitch: 'G3', lowest: 190.273, highest: 1334.84, window: 2048 },
  { neck: neck('ukulele', 'G4 C4 E4 B4'), lowestPitch: 'C4', lowest: 253.984, highest: 1498.307, window: 2048 },
];

test('limits and window of each neck', () => {
  for (const { neck: at, lowest, highest, window } of CASES) {
    const where = `${at.instrument} ${at.tuning} capo ${at.capo}`;
    const limits = frequencyLimitsOf(at);
    assert.ok(Math.abs(limits.lowest - lowest) < 0.001, `${where}: lowest ${limits.lowest}`);
    assert.ok(Math.abs(limits.highest - highest) < 0.001, `${where}: highest ${limits.highest}`);
    assert.equal(windowLengthOf(at), window, where);
  }
});

test('the default necks keep exactly the limits and windows of today', () => {
  assert.deepEqual(frequencyLimitsOf(standardNeck('guitare')), FREQUENCY_LIMITS.guitare);
  assert.deepEqual(frequencyLimitsOf(standardNeck('basse')), FREQUENCY_LIMITS.basse);
  assert.deepEqual(FREQUENCY_LIMITS, { guitare: { lowest: 80, highest: 1000 }, basse: { lowest: 40, highest: 350 } });
  assert.equal(windowLengthOf(standardNeck('guitare')), 2048);
  assert.equal(windowLengthOf(standardNeck('basse')), 4096);
});

test('every limit leaves the same margin below the lowest pitch, and the window two of its periods', () => {
  for (const { neck: at, lowestPitch } of CASES) {
    const where = `${at.instrument} ${at.tuning} capo ${at.capo}`;
    const limits = frequencyLimitsOf(at);
    // Today's margin: 80 Hz under E2 is half a semitone and a little more.
    assert.ok(Math.abs(limits.lowest / pitchToFrequency(lowestPitch) - 80 / pitchToFrequency('E2')) < 1e-12, where);
    for (const rate of [44100, 48000]) {
      const window = windowLengthAtRate(windowLengthOf(at), rate);
      const { minPeriod, maxPeriod } = periodBounds(rate, limits);
      assert.ok(window >= 2 * maxPeriod, `${where} at ${rate} Hz: ${window} samples, lags up to ${maxPeriod}`);
      assert.ok(window >= 2 * (rate / pitchToFrequency(lowestPitch)), `${where} at ${rate} Hz`);
      // The highest pitch lies inside the lags searched.
      assert.ok(minPeriod >= 1 && minPeriod < maxPeriod, where);
    }
  }
});

test('the window scales with the rate as the default necks do', () => {
  const fiveStrings = standardNeck('basse5');
  const cases = [
    [16000, 1024],
    [22050, 2048],
    [44100, 4096],
    [48000, 4096],
    [96000, 8192],
    [192000, 16384],
  ];
  for (const [rate, length] of cases) assert.equal(windowLengthAtRate(windowLengthOf(fiveStrings), rate), length, `${rate} Hz`);
});
