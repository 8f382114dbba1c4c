// Felt latency in the real window: from a pluck to its name on the screen, from a click to
// its tone, from an answer to its game sound. Run it through bench/latency, which builds
// what it needs.
//
//   node bench/latency.mjs [sessions]   (default 3; BENCH_BASELINE=<another toquelin binary>
//                                         runs the same sessions with it, turn about;
//                                         LATENCY_KEEP=<folder> keeps the recordings there;
//                                         LATENCY_PARTS=game,tones,microphone runs only some)
//
// Each session launches the program afresh (bench/latencySession.mjs) and plays the same
// recorded plucks; `detect` replays the same files offline for the floor the detection
// itself sets (bench/detectFloor.js). The report gives, per instrument and register, the
// time to the name (median and 90th percentile), that floor, the platform's share (the
// difference of the medians), and the stages of the platform's share; then the tones and
// the game sounds, the first of each session apart.
import { execFile, spawn } from 'node:child_process';
import { mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

import { detectionFloor } from './detectFloor.js';
import { AUDIBLE, PLUCK_THRESHOLD, analyseGameSounds, analysePlucks, analyseTones } from './latencyAnalysis.js';
import { latencyReport } from './latencyReport.js';
import { SAMPLE_RATE, pluckedString, writeWav } from './pluckedString.js';
import { loadRecording } from './soundRecorder.js';
import { firstSoundFrom } from './soundEvents.js';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const SESSIONS = Number(process.argv[2] ?? 3);
if (!(SESSIONS >= 1)) {
  console.error('usage: node bench/latency.mjs [sessions]');
  process.exit(2);
}
const PROGRAMS = [
  { name: 'Toquelin', binary: process.env.LATENCY_APP ?? path.join(ROOT, 'build-bench/shell/toquelin') },
  ...(process.env.BENCH_BASELINE ? [{ name: 'Toquelin baseline', binary: process.env.BENCH_BASELINE }] : []),
];
const REGION_WATCH = process.env.LATENCY_REGION_WATCH ?? path.join(ROOT, 'build-bench/bench/region-watch');
const GAME_SOUNDS = ['good.mp3', 'false.mp3', 'octav.mp3'];
// LATENCY_PARTS=game,tones,microphone (all by default) runs only some parts of each session.
const PARTS = (process.env.LATENCY_PARTS ?? 'game,tones,microphone').split(',');

// Open strings low and high, and two fretted notes up the neck; each note is plucked twice,
// softly and hard. No two neighbours are an octave apart: the octave filter would fold the
// second onto the first for a tick, which is the detection's rule and not the platform's.
const NOTES = {
  guitare: [
    ['E2', 'low'], ['G3', 'middle'], ['A4', 'high'], ['D3', 'low'], ['B3', 'middle'], ['E5', 'high'],
    ['A2', 'low'], ['E4', 'high'],
  ],
  basse: [['E1', 'low'], ['G2', 'middle'], ['C3', 'high'], ['A1', 'low'], ['G3', 'high'], ['D2', 'middle']],
};
const STRENGTHS = [0.5, 0.85];
const PRIMERS = { guitare: 'C3', basse: 'C2' };
const LEAD_SECONDS = 0.1;
const NOTE_NAMES = ['C', 'C#', 'D', 'D#', 'E', 'F', 'F#', 'G', 'G#', 'A', 'A#', 'B'];

function frequencyOf(pitch) {
  const [, name, octave] = /^([A-G]#?)(\d)$/.exec(pitch);
  const midi = 12 * (Number(octave) + 1) + NOTE_NAMES.indexOf(name);
  return 440 * 2 ** ((midi - 69) / 12);
}

async function makePlucks(dir) {
  const plucks = [];
  let seed = 1;
  const make = async (instrument, pitch, strength, name) => {
    const samples = pluckedString({ frequency: frequencyOf(pitch), instrument, seed: seed++, strength });
    const file = path.join(dir, `${name}.wav`);
    const lead = await writeWav(file, samples, { leadSeconds: LEAD_SECONDS });
    // Where the recording will first see it, against its first sample.
    const delayMs = (firstSoundFrom(samples, 0, PLUCK_THRESHOLD) / SAMPLE_RATE) * 1000;
    return { file, instrument, pitch, onsetSeconds: lead / SAMPLE_RATE, delayMs };
  };
  for (const [instrument, notes] of Object.entries(NOTES)) {
    for (const strength of STRENGTHS) {
      for (const [pitch, register] of notes) {
        const name = `${instrument}-${pitch}-${strength}`;
        plucks.push({ ...(await make(instrument, pitch, strength, name)), register, strength });
      }
    }
  }
  const primers = {};
  for (const [instrument, pitch] of Object.entries(PRIMERS)) {
    primers[instrument] = (await make(instrument, pitch, 0.7, `${instrument}-primer-${pitch}`)).file;
  }
  return { plucks, primers };
}

// Each game sound as the monitor hears it: mono, at its rate, with its first audible sample.
async function gameSoundReferences() {
  const references = {};
  for (const file of GAME_SOUNDS) {
    const { stdout } = await promisify(execFile)(
      'sox',
      [path.join(ROOT, 'src/media', file), '-t', 'raw', '-e', 'float', '-b', '32', '-c', '1', '-r', String(SAMPLE_RATE), '-'],
      { encoding: 'buffer', maxBuffer: 1 << 26 },
    );
    const samples = new Float32Array(stdout.buffer.slice(stdout.byteOffset, stdout.byteOffset + stdout.length));
    references[file] = { samples, firstAudible: firstSoundFrom(samples, 0, AUDIBLE) };
  }
  return references;
}

function runSession(program, config) {
  return new Promise((resolve, reject) => {
    // The end-to-end harness registers test hooks; their empty report is not wanted here.
    const child = spawn(
      process.execPath,
      ['--test-reporter=tap', '--test-reporter-destination=/dev/null', path.join(ROOT, 'bench/latencySession.mjs'), config],
      { env: { ...process.env, TOQUELIN_BINARY: program.binary }, stdio: ['ignore', 'inherit', 'inherit'] },
    );
    child.once('exit', (code) => (code === 0 ? resolve() : reject(new Error(`${program.name}: session failed (${code})`))));
  });
}

async function main() {
  const keep = process.env.LATENCY_KEEP;
  const work = keep ?? (await mkdtemp(path.join(tmpdir(), 'toquelin-latency-')));
  if (keep) await mkdir(keep, { recursive: true });
  try {
    const { plucks, primers } = await makePlucks(work);
    const references = await gameSoundReferences();
    const delayOf = new Map(plucks.map((pluck) => [pluck.file, pluck.delayMs]));
    const sessions = PROGRAMS.map(() => []);
    for (let round = 1; round <= SESSIONS; round++) {
      for (let step = 0; step < PROGRAMS.length; step++) {
        const index = (round + step) % PROGRAMS.length;
        const out = path.join(work, `${index}-${round}`);
        await mkdir(out, { recursive: true });
        const config = path.join(out, 'config.json');
        const played = plucks.map(({ file, instrument, pitch, register }) => ({ file, instrument, pitch, register }));
        await writeFile(config, JSON.stringify({ plucks: played, primers, regionWatch: REGION_WATCH, out, parts: PARTS }));
        await runSession(PROGRAMS[index], config);
        const session = JSON.parse(await readFile(path.join(out, 'session.json'), 'utf8'));
        const microphone = await loadRecording(path.join(out, 'microphone'));
        const speaker = await loadRecording(path.join(out, 'speaker'));
        const analysed = {
          loads: session.loads,
          pageClock: session.pageClock,
          microphoneTie: microphone.deliverySpreadMs(),
          speakerTie: speaker.deliverySpreadMs(),
          drift: [microphone.driftPpm(), speaker.driftPpm()],
          region: session.region,
          plucks: analysePlucks(session, microphone, (file) => delayOf.get(file)),
          tones: analyseTones(session, speaker),
          gameSounds: analyseGameSounds(session, speaker, references),
          atOnceSound: session.atOnceSound,
          contexts: session.probe.contexts,
        };
        sessions[index].push(analysed);
        console.log(`${PROGRAMS[index].name}, session ${round}: load average ${session.loads.join(' to ')}`);
      }
    }
    // Per file and pace: `${file} ${pace}`.
    const floors = new Map();
    if (PARTS.includes('microphone')) {
      for (const pluck of plucks) {
        floors.set(`${pluck.file} standard`, await detectionFloor(pluck, SAMPLE_RATE, work));
        floors.set(`${pluck.file} quick`, await detectionFloor(pluck, SAMPLE_RATE, work, true));
      }
    }
    const report = latencyReport({ programs: PROGRAMS.map((p) => p.name), sessions, floors, plucks });
    console.log(report);
    if (process.env.BENCH_REPORT) await writeFile(process.env.BENCH_REPORT, report);
    if (process.env.LATENCY_EVENTS) await writeFile(process.env.LATENCY_EVENTS, JSON.stringify({ sessions, floors: [...floors] }));
  } finally {
    if (!keep) await rm(work, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error.stack ?? error.message);
  process.exit(1);
});
