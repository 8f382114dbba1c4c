// A continuous recording of one PulseAudio source (the room the test microphone hears, or
// the loudspeaker sink's monitor) whose every sample can be placed on the wall clock that the
// page's timestamps use.
//
//   const recorder = startRecorder(env, 'toquelin_room.monitor');
//   ... play, click ...
//   await saveRecording(await recorder.stop(), file);
//   const recording = await loadRecording(file);
//   recording.samples[n] was there for every client of the source at recording.timeOf(n)
//   (ms since the epoch)
//
// How the clock is tied. A null sink renders its sound a block at a time and hands each block
// at once to everything that records its monitor: the program's capture and this recorder
// alike. Every chunk `parec` writes is stamped on arrival. A chunk cannot have been rendered
// after it arrived, and the sink renders at exactly its rate, so the counts and the arrival
// times fix one line below every chunk: time = a + b·n, fitted to the quickest chunk of each
// second (least squares for the slope, then moved down under all of them). Chunks held up on
// their way arrive later and do not move it. A sample was there when its block was: at the
// line's time for the end of the chunk that carried it. What is left is the delivery time of
// the quickest chunks, which the report shows as their spread above the line. The line is
// fitted afresh over every few seconds, since a sink's rate moves by up to a hundred parts per
// million when the streams playing into it change the length of its blocks.
//
// The recorder asks for 10 ms blocks, as the program's capture does: the sink then renders
// as it would without the bench, in blocks of exactly 441 frames. (Shorter blocks are not a
// whole number of microseconds, and the null sink, which counts its time in whole
// microseconds, then runs fast by a few hundred parts per million.)
import { spawn } from 'node:child_process';
import { readFile, writeFile } from 'node:fs/promises';

import { requireProgram } from '../tests/e2e/programs.js';

export const RECORD_RATE = 44100;
const FRAGMENT_MS = 10;
const BYTES_PER_SAMPLE = 4;
// Each stretch of the recording gets its own line: the sink's rate moves a little when the
// programs playing into it change the length of its blocks.
const LINE_SPAN_SECONDS = 5;

const wallClockMs = () => performance.timeOrigin + performance.now();

export function startRecorder(env, device) {
  requireProgram('parec', env.PATH);
  const args = [
    `--device=${device}`, '--format=float32le', `--rate=${RECORD_RATE}`, '--channels=1',
    `--latency-msec=${FRAGMENT_MS}`, '--raw',
  ];
  const parec = spawn('parec', args, { env, stdio: ['ignore', 'pipe', 'pipe'] });
  const chunks = [];
  const arrivals = [];
  let bytes = 0;
  parec.stdout.on('data', (chunk) => {
    const at = wallClockMs();
    chunks.push(chunk);
    bytes += chunk.length;
    arrivals.push([at, Math.floor(bytes / BYTES_PER_SAMPLE)]);
  });
  let errors = '';
  parec.stderr.on('data', (chunk) => (errors += chunk));
  const exited = new Promise((resolve) => parec.once('exit', resolve));

  return {
    // Resolves once the first samples have come, so nothing played after it is missed.
    async started() {
      while (arrivals.length === 0) {
        if (parec.exitCode !== null) throw new Error(`parec on ${device} ended: ${errors}`);
        await new Promise((resolve) => setTimeout(resolve, 10));
      }
    },
    async stop() {
      parec.kill('SIGTERM');
      await exited;
      return { raw: Buffer.concat(chunks), arrivals };
    },
  };
}

export async function saveRecording({ raw, arrivals }, file) {
  await writeFile(`${file}.f32`, raw);
  await writeFile(`${file}.json`, JSON.stringify(arrivals));
}

export async function loadRecording(file) {
  const raw = await readFile(`${file}.f32`);
  const samples = new Float32Array(raw.buffer.slice(raw.byteOffset, raw.byteOffset + raw.length - (raw.length % 4)));
  return tiedRecording(samples, JSON.parse(await readFile(`${file}.json`, 'utf8')));
}

// `arrivals`: [wall-clock ms, samples received so far] per chunk.
function tiedRecording(samples, arrivals) {
  const quickest = new Map();
  for (const [at, count] of arrivals) {
    const second = Math.floor(count / RECORD_RATE);
    const late = at - (count / RECORD_RATE) * 1000;
    if (!quickest.has(second) || late < quickest.get(second)[1]) quickest.set(second, [count, late]);
  }
  const seconds = [...quickest.keys()].sort((a, b) => a - b);
  // The line of each second, fitted to the quickest chunks within LINE_SPAN_SECONDS of it.
  const lines = new Map();
  const above = [];
  for (const second of seconds) {
    const points = seconds
      .filter((other) => Math.abs(other - second) <= LINE_SPAN_SECONDS)
      .map((other) => quickest.get(other));
    const line = lineUnder(points);
    lines.set(second, line);
    const [count, late] = quickest.get(second);
    above.push(late - line(count));
  }
  const lineAt = (n) => {
    const second = Math.min(Math.max(Math.floor(n / RECORD_RATE), seconds[0]), seconds.at(-1));
    return lines.get(second) ?? lines.get(seconds.find((s) => s >= second));
  };
  const timeOf = (n) => lineAt(n)(n) + (n / RECORD_RATE) * 1000;
  const ends = arrivals.map(([, count]) => count);
  // The count at the end of the chunk that carried sample n.
  const chunkEnd = (n) => {
    let [low, high] = [0, ends.length - 1];
    while (low < high) {
      const middle = (low + high) >> 1;
      if (ends[middle] > n) high = middle;
      else low = middle + 1;
    }
    return ends[low];
  };
  const drifts = [...lines.values()].map((line) => line.slope);
  return {
    samples,
    rate: RECORD_RATE,
    timeOf: (n) => timeOf(chunkEnd(n)),
    // The first sample not yet there at `ms`.
    indexAt(ms) {
      let n = Math.round(((ms - timeOf(0)) / 1000) * RECORD_RATE);
      n -= Math.round(((timeOf(n) - ms) / 1000) * RECORD_RATE);
      return Math.max(0, Math.min(samples.length, n));
    },
    // How far each second's quickest chunk came after its line, in ms; and the largest
    // drift of the sound server's clock against the wall clock, in parts per million.
    deliverySpreadMs: () => above,
    driftPpm: () => Math.max(...drifts.map(Math.abs)) * RECORD_RATE * 1000,
  };
}

// The line through `points` ([count, late ms]) by least squares, moved down under all of
// them: late = a + slope · count.
function lineUnder(points) {
  const meanCount = points.reduce((sum, [n]) => sum + n, 0) / points.length;
  const meanLate = points.reduce((sum, [, y]) => sum + y, 0) / points.length;
  const spread = points.reduce((sum, [n]) => sum + (n - meanCount) ** 2, 0);
  const slope = spread > 0 ? points.reduce((sum, [n, y]) => sum + (n - meanCount) * (y - meanLate), 0) / spread : 0;
  const lowest = Math.min(...points.map(([n, y]) => y - (meanLate + slope * (n - meanCount))));
  const line = (n) => meanLate + lowest + slope * (n - meanCount);
  line.slope = slope;
  return line;
}
