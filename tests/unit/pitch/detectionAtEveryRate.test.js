// One pluck of every note of both instruments, replayed through the offline
// detection at each device rate the detector accepts: every one must be
// routed once, to its first position in table order.

import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { offlineWindowLength, runOfflineDetection } from '../../../tools/detect/offlineDetection.mjs';
import { LOWEST_SAMPLE_RATE } from '../../../src/pitch/detectorSettings.js';
import { pitchToFrequency } from '../../../src/music/noteNames.js';
import { FRETBOARD_BASSE_NOTES, FRETBOARD_NOTES } from '../../../src/music/noteTables.js';
import { standardNeck } from '../../../src/music/instruments.js';
import { pluckedNote } from '../audio/pluckedNote.js';

// Long enough for five ticks: the answer comes on the fourth.
const PLUCK_SECONDS = 0.3;
const LAUNCH_THRESHOLD = 0.0505;

// The windows keep their duration: 44.1 and 48 kHz keep 2048 and 4096.
const RATES = [
  { rate: 16000, guitare: 512, basse: 1024 },
  { rate: 22050, guitare: 1024, basse: 2048 },
  { rate: 44100, guitare: 2048, basse: 4096 },
  { rate: 48000, guitare: 2048, basse: 4096 },
  { rate: 88200, guitare: 4096, basse: 8192 },
  { rate: 96000, guitare: 4096, basse: 8192 },
  { rate: 176400, guitare: 8192, basse: 16384 },
  { rate: 192000, guitare: 8192, basse: 16384 },
];

const INSTRUMENTS = [
  { instrument: 'guitare', table: FRETBOARD_NOTES, strings: 6 },
  { instrument: 'basse', table: FRETBOARD_BASSE_NOTES, strings: 4 },
];

// Each pitch once, with the position a steady note of it is routed to.
function notesOf(table) {
  const firstRows = new Map();
  for (const row of table) if (!firstRows.has(row.pitchName)) firstRows.set(row.pitchName, row);
  return [...firstRows.values()];
}

function routesOf(samples, rate, instrument, strings, quick = false) {
  const settings = {
    neck: standardNeck(instrument),
    quick,
    rmsThreshold: LAUNCH_THRESHOLD,
    playArea: { strings: { low: 1, high: strings }, frets: { low: 0, high: 18 } },
  };
  const routes = [];
  for (const { route } of runOfflineDetection([samples], samples.length, rate, settings)) {
    if (route) routes.push(`${route.pitchName} string ${route.string} fret ${route.fret}`);
  }
  return routes;
}

describe('every note of both instruments, plucked once, at each accepted rate', () => {
  it('covers every rate from the lowest accepted', () => {
    assert.equal(RATES[0].rate, LOWEST_SAMPLE_RATE);
  });

  for (const { rate, ...windows } of RATES) {
    for (const { instrument, table, strings } of INSTRUMENTS) {
      it(`${rate} Hz, ${instrument}: a ${windows[instrument]}-sample window routes each note to its place`, () => {
        assert.equal(offlineWindowLength(standardNeck(instrument), rate), windows[instrument]);
        const wrong = [];
        for (const row of notesOf(table)) {
          const samples = pluckedNote(pitchToFrequency(row.pitchName), rate, PLUCK_SECONDS);
          const expected = `${row.pitchName} string ${row.string} fret ${row.fret}`;
          const routes = routesOf(samples, rate, instrument, strings);
          if (routes.length !== 1 || routes[0] !== expected) wrong.push(`${row.pitchName}: ${routes.join(', ') || 'nothing'}`);
        }
        assert.deepEqual(wrong, [], `${rate} Hz, ${instrument}`);
      });
    }
  }
});

describe('"Détection rapide": every note of both instruments, plucked once, at the usual rates', () => {
  for (const rate of [44100, 48000]) {
    for (const { instrument, table, strings } of INSTRUMENTS) {
      it(`${rate} Hz, ${instrument}: a 2048-sample window routes each note to its place, once`, () => {
        assert.equal(offlineWindowLength(standardNeck(instrument), rate, true), 2048);
        const wrong = [];
        for (const row of notesOf(table)) {
          const samples = pluckedNote(pitchToFrequency(row.pitchName), rate, PLUCK_SECONDS);
          const expected = `${row.pitchName} string ${row.string} fret ${row.fret}`;
          const routes = routesOf(samples, rate, instrument, strings, true);
          if (routes.length !== 1 || routes[0] !== expected) wrong.push(`${row.pitchName}: ${routes.join(', ') || 'nothing'}`);
        }
        assert.deepEqual(wrong, [], `${rate} Hz, ${instrument}`);
      });
    }
  }
});
