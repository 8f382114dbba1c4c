// How "Détection rapide" was chosen: paces of the detection (a tick's period, the ticks in
// a row that make a name steady) replayed offline over plucked notes, against the standard pace
// of the detection. For each pace: how many plucks are named right, in the
// wrong octave, as a neighbour (one or two semitones off), as something else, or not at
// all; how many are answered a second time while they ring; and the time from the pluck's
// first sample to its name.
//
//   node bench/quick-detection.mjs [INSTRUMENT [PACES]]   (guitare and basse by default,
//                                   or any instrument's standard neck, basse5 say; PACES
//                                   such as 40x2,60x3,40x2x2048 in place of the list below:
//                                   period, ticks in a row, and a window of its own)
//
// The plucks: every note of both instruments, plucked softly and hard with the bench's
// string (bench/pluckedString.js, as bench/latency plays them, two plucks of each); the
// unit tests' corpus (tests/unit/audio/pluckedNote.js, every note at 44.1 and 48 kHz); and
// notes played one after the other as a player does, each plucked as the hand damps the
// one before, with no silence between, over a little noise (what is judged is the second
// note). Each is replayed with its pluck moved by a few steps across one tick, since the
// program's ticks fall wherever they fall against the pluck.
import { pitchToFrequency } from '../src/music/noteNames.js';
import { instrumentOf, standardNeck } from '../src/music/instruments.js';
import { noteTableOf } from '../src/music/noteTables.js';
import { DETECTION_INTERVAL, STABILITY_THRESHOLD } from '../src/pitch/detectorSettings.js';
import { runOfflineDetection } from '../tools/detect/offlineDetection.mjs';
import { pluckedNote } from '../tests/unit/audio/pluckedNote.js';
import { median } from './median.js';
import { SAMPLE_RATE, pluckedString } from './pluckedString.js';

const asked = process.argv[3]?.split(',').map((pace) => {
  const [interval, stableTicks, windowLength] = pace.split('x').map(Number);
  return { interval, stableTicks, ...(windowLength ? { windowLength } : {}) };
});
// The standard pace, then quicker ones with each instrument's window (60 ms × 3 is
// "Détection rapide" on the basses whose lowest string is under D1), then with the guitar's
// window (40 ms × 2 is "Détection rapide" on every other neck).
const GUITAR_WINDOW = 2048;
const PACES = asked ?? [
  { interval: DETECTION_INTERVAL, stableTicks: STABILITY_THRESHOLD },
  ...[20, 30, 40].flatMap((interval) => [2, 3].map((stableTicks) => ({ interval, stableTicks }))),
  { interval: 60, stableTicks: 3 },
  ...[30, 40].map((interval) => ({ interval, stableTicks: 2, windowLength: GUITAR_WINDOW })),
];
const PHASES = 4;
// Long enough for a second answer to show, if the pace gives one.
const PLUCK_SECONDS = 1;
const LAUNCH_THRESHOLD = 0.0505;
const LEAD_SECONDS = 0.1;
const NAMES = ['C', 'C#', 'D', 'D#', 'E', 'F', 'F#', 'G', 'G#', 'A', 'A#', 'B'];
// Each instrument's standard neck; its strings sound as its family's (the ukulele's as the
// guitar's).
const INSTRUMENTS = (process.argv[2] ? [process.argv[2]] : ['guitare', 'basse']).map((instrument) => {
  const neck = standardNeck(instrument);
  const { family, stringCount } = instrumentOf(instrument);
  return { instrument, neck, table: noteTableOf(neck), strings: stringCount, sound: family === 'basse' ? 'basse' : 'guitare' };
});

const midiOf = (pitch) => {
  const [, name, octave] = /^([A-G]#?)(-?\d)$/.exec(pitch);
  return 12 * (Number(octave) + 1) + NAMES.indexOf(name);
};

const paceName = ({ interval, stableTicks, windowLength }) =>
  `${interval} ms × ${stableTicks}${windowLength ? `, window ${windowLength}` : ''}`;

function pitchesOf(table) {
  return [...new Set(table.map((row) => row.pitchName))];
}

// Every pluck, with silence before it so that the first ticks hear nothing.
function corpus() {
  const plucks = [];
  let seed = 1000;
  for (const { instrument, neck, table, strings, sound } of INSTRUMENTS) {
    for (const pitch of pitchesOf(table)) {
      for (const strength of [0.5, 0.85]) {
        for (let take = 0; take < 2; take++) {
          const frequency = pitchToFrequency(pitch);
          const samples = pluckedString({ frequency, instrument: sound, seed: seed++, strength, seconds: PLUCK_SECONDS });
          plucks.push({ corpus: 'bench string', instrument, neck, strings, pitch, rate: SAMPLE_RATE, samples });
        }
      }
      for (const rate of [44100, 48000]) {
        const samples = pluckedNote(pitchToFrequency(pitch), rate, PLUCK_SECONDS);
        plucks.push({ corpus: 'unit tests', instrument, neck, strings, pitch, rate, samples });
      }
    }
    for (const seed of [11, 23, 37]) plucks.push(...notePairs({ instrument, neck, strings, sound }, pitchesOf(table), seed));
  }
  return plucks;
}

// A seeded noise floor 46 dB under full scale, as a room and a preamplifier give.
function addNoise(samples, seed) {
  let state = seed >>> 0;
  for (let i = 0; i < samples.length; i++) {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    samples[i] += 0.0087 * (state / 2 ** 32 - 0.5);
  }
  return samples;
}

// `first` rings for `ringSeconds`, damped as `second` is plucked: both at the bench's rate.
function noteToNote(first, second, ringSeconds) {
  const start = Math.round(ringSeconds * SAMPLE_RATE);
  const out = new Float32Array(start + second.length);
  out.set(first.subarray(0, Math.min(first.length, out.length)));
  for (let i = 0; i < second.length; i++) out[start + i] += second[i];
  return out;
}

// Pairs of notes of one instrument, each note once as the second, the first drawn among
// the others by a seeded walk, so neighbours, octaves and leaps all come up.
function notePairs({ instrument, neck, strings, sound }, pitches, seed) {
  const pairs = [];
  let state = seed;
  for (const [index, pitch] of pitches.entries()) {
    state = (Math.imul(state, 1103515245) + 12345) >>> 0;
    const before = pitches[(index + 1 + (state % (pitches.length - 1))) % pitches.length];
    const ring = pluckedString({ frequency: pitchToFrequency(before), instrument: sound, seed: state, strength: 0.7, seconds: 0.6 });
    const next = pluckedString({ frequency: pitchToFrequency(pitch), instrument: sound, seed: state + 1, strength: 0.7, seconds: PLUCK_SECONDS });
    const samples = addNoise(noteToNote(ring, next, 0.6), state);
    pairs.push({ corpus: 'note to note', instrument, neck, strings, pitch, before, secondAt: 0.6, rate: SAMPLE_RATE, samples });
  }
  return pairs;
}

function withLead(samples, rate, seconds) {
  const out = new Float32Array(Math.round(seconds * rate) + samples.length);
  out.set(samples, out.length - samples.length);
  return out;
}

// What one replay names: the kind of its first answer, when it came, and how many more.
function replay(pluck, pace, phase) {
  const leadSeconds = LEAD_SECONDS + (phase / PHASES) * (pace.interval / 1000);
  const samples = withLead(pluck.samples, pluck.rate, leadSeconds);
  const settings = {
    neck: pluck.neck,
    rmsThreshold: LAUNCH_THRESHOLD,
    playArea: { strings: { low: 1, high: pluck.strings }, frets: { low: 0, high: 18 } },
    pace,
  };
  // Of two notes in a row, what comes once the second is plucked.
  const from = leadSeconds + (pluck.secondAt ?? 0);
  const routes = [];
  for (const tick of runOfflineDetection([samples], samples.length, pluck.rate, settings)) {
    if (tick.route && tick.time > from) routes.push({ time: tick.time, pitch: tick.route.pitchName });
  }
  if (routes.length === 0) return { kind: 'missed', again: 0 };
  const semitones = midiOf(routes[0].pitch) - midiOf(pluck.pitch);
  const kind =
    semitones === 0 ? 'right' : semitones % 12 === 0 ? 'octave' : Math.abs(semitones) <= 2 ? 'neighbour' : 'other';
  return { kind, again: routes.length - 1, ms: (routes[0].time - from) * 1000 };
}

function measure(plucks, pace) {
  const counts = { right: 0, octave: 0, neighbour: 0, other: 0, missed: 0, again: 0 };
  const times = [];
  const wrong = new Map();
  for (const pluck of plucks) {
    for (let phase = 0; phase < PHASES; phase++) {
      const { kind, again, ms } = replay(pluck, pace, phase);
      counts[kind] += 1;
      counts.again += again;
      if (kind === 'right') times.push(ms);
      else {
        const after = pluck.before ? ` after ${pluck.before}` : '';
        const key = `${pluck.instrument} ${pluck.pitch}${after} (${pluck.corpus}): ${kind}`;
        wrong.set(key, (wrong.get(key) ?? 0) + 1);
      }
    }
  }
  return { counts, median: median(times), wrong };
}

const plucks = corpus();
const lines = [];
for (const corpusName of ['bench string', 'unit tests', 'note to note']) {
  for (const { instrument } of INSTRUMENTS) {
    const these = plucks.filter((p) => p.corpus === corpusName && p.instrument === instrument);
    for (const pace of PACES) {
      const { counts, median: ms, wrong } = measure(these, pace);
      lines.push(
        `| ${corpusName} | ${instrument} | ${paceName(pace)} | ${these.length * PHASES} | ${counts.right} | ${counts.octave} | ${counts.neighbour} | ${counts.other} | ${counts.missed} | ${counts.again} | ${ms.toFixed(0)} ms |`,
      );
      if (wrong.size) console.error(`${corpusName}, ${instrument}, ${paceName(pace)}: ${[...wrong].map(([key, n]) => `${key} ×${n}`).join('; ')}`);
    }
  }
}
console.log(`| corpus | instrument | pace | replays | right | octave | neighbour | other | missed | answered again | pluck to name, median |
|---|---|---|---|---|---|---|---|---|---|---|
${lines.join('\n')}`);
