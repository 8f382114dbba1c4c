// One pluck of every note of every neck beyond the two default ones,
// replayed through the offline detection at the device rates the detector
// accepts: every one must be routed once, to its first position in table
// order. With them the two extremes a custom tuning reaches: G0 on the
// five-string bass, F6 at the ukulele's fret 18, where one lag at 16 kHz is
// wider than a semitone.

import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { offlineWindowLength, runOfflineDetection } from '../../../tools/detect/offlineDetection.mjs';
import { pitchToFrequency } from '../../../src/music/noteNames.js';
import { noteTableOf } from '../../../src/music/noteTables.js';
import { standardNeck } from '../../../src/music/instruments.js';
import { pluckedNote } from '../audio/pluckedNote.js';

const PLUCK_SECONDS = 0.3;
const LAUNCH_THRESHOLD = 0.0505;
// Both usual rates, and one rate for each other scale of the window: 88.2 and
// 176.4 kHz take the windows of 96 and 192 kHz.
const RATES = [16000, 22050, 44100, 48000, 96000, 192000];

// The window at 44.1 and 48 kHz; it scales with the rate as the default necks' do.
// With "Détection rapide", the basses that go under D1 keep their own window.
const NECKS = [
  { neck: standardNeck('guitare7'), window: 2048, quickWindow: 2048 },
  { neck: standardNeck('basse5'), window: 4096, quickWindow: 4096 },
  { neck: standardNeck('basse6'), window: 4096, quickWindow: 4096 },
  { neck: standardNeck('ukulele'), window: 2048, quickWindow: 2048 },
  { neck: { instrument: 'ukulele', tuning: 'G3 C4 E4 A4', capo: 0 }, window: 2048, quickWindow: 2048 },
  { neck: { instrument: 'basse5', tuning: 'G0 E1 A1 D2 G2', capo: 0 }, window: 4096, quickWindow: 4096 },
  { neck: { instrument: 'ukulele', tuning: 'G4 C4 E4 B4', capo: 0 }, window: 2048, quickWindow: 2048 },
  { neck: { instrument: 'basse', tuning: 'D1 A1 D2 G2', capo: 0 }, window: 4096, quickWindow: 2048 },
];

function notesOf(table) {
  const firstRows = new Map();
  for (const row of table) if (!firstRows.has(row.pitchName)) firstRows.set(row.pitchName, row);
  return [...firstRows.values()];
}

function routesOf(samples, rate, neck, quick = false) {
  const settings = {
    neck,
    quick,
    rmsThreshold: LAUNCH_THRESHOLD,
    playArea: { strings: { low: 1, high: 7 }, frets: { low: 0, high: 18 } },
  };
  const routes = [];
  for (const { route } of runOfflineDetection([samples], samples.length, rate, settings)) {
    if (route) routes.push(`${route.pitchName} string ${route.string} fret ${route.fret}`);
  }
  return routes;
}

describe('every note of the other necks, plucked once, at each accepted rate', () => {
  for (const rate of RATES) {
    for (const { neck, window } of NECKS) {
      const scaled = window * 2 ** Math.round(Math.log2(rate / 48000));
      it(`${rate} Hz, ${neck.instrument} ${neck.tuning}: a ${scaled}-sample window routes each note to its place`, () => {
        assert.equal(offlineWindowLength(neck, rate), scaled);
        const wrong = [];
        for (const row of notesOf(noteTableOf(neck))) {
          const samples = pluckedNote(pitchToFrequency(row.pitchName), rate, PLUCK_SECONDS);
          const expected = `${row.pitchName} string ${row.string} fret ${row.fret}`;
          const routes = routesOf(samples, rate, neck);
          if (routes.length !== 1 || routes[0] !== expected) wrong.push(`${row.pitchName}: ${routes.join(', ') || 'nothing'}`);
        }
        assert.deepEqual(wrong, [], `${rate} Hz, ${neck.instrument} ${neck.tuning}`);
      });
    }
  }
});

describe('"Détection rapide": every note of the other necks, plucked once, at the usual rates', () => {
  for (const rate of [44100, 48000]) {
    for (const { neck, quickWindow } of NECKS) {
      it(`${rate} Hz, ${neck.instrument} ${neck.tuning}: a ${quickWindow}-sample window routes each note to its place`, () => {
        assert.equal(offlineWindowLength(neck, rate, true), quickWindow);
        const wrong = [];
        for (const row of notesOf(noteTableOf(neck))) {
          const samples = pluckedNote(pitchToFrequency(row.pitchName), rate, PLUCK_SECONDS);
          const expected = `${row.pitchName} string ${row.string} fret ${row.fret}`;
          const routes = routesOf(samples, rate, neck, true);
          if (routes.length !== 1 || routes[0] !== expected) wrong.push(`${row.pitchName}: ${routes.join(', ') || 'nothing'}`);
        }
        assert.deepEqual(wrong, [], `${rate} Hz, ${neck.instrument} ${neck.tuning}`);
      });
    }
  }
});
