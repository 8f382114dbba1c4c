// The floor that the standard detection itself sets under the time from a pluck to its
// name: the offline `detect` tool (tools/detect.mjs, `npm run detect`) replays the detection
// ticks over the very file played into the microphone, with no capture in between.
//
// The ticks fall where they fall against the pluck: in the program every 60 ms from whenever
// the microphone was switched on, in `detect` every 60 ms from the file's start. So each file
// is replayed with its pluck moved later by 0, 10, ... 50 ms of silence (a sixth of a tick at
// a time: 0, 5, ... 25 ms at the pace of "Détection rapide"), and the floor is the set of
// decision times over those phases, each from the pluck's first sample to the tick that
// names it.
import { execFile } from 'node:child_process';
import { readFile, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

import { standardNeck } from '../src/music/instruments.js';
import { detectionPace } from '../src/pitch/detectorSettings.js';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const DETECT = path.join(ROOT, 'tools/detect.mjs');
const PHASE_COUNT = 6;
// The phases at the pace on `instrument`'s standard neck, with or without "Détection rapide".
export const phasesMs = (instrument, quick) =>
  Array.from({ length: PHASE_COUNT }, (_, i) => (i * detectionPace(standardNeck(instrument), quick).interval) / PHASE_COUNT);
const WAV_HEADER = 44;
const FRAME_BYTES = 4;

// A copy of a 16-bit stereo WAV file with `ms` more silence before its sound.
async function delayedCopy(file, ms, rate, copy) {
  const bytes = await readFile(file);
  const padding = Buffer.alloc(Math.round((ms / 1000) * rate) * FRAME_BYTES);
  const data = bytes.subarray(WAV_HEADER);
  const header = Buffer.from(bytes.subarray(0, WAV_HEADER));
  header.writeUInt32LE(36 + padding.length + data.length, 4);
  header.writeUInt32LE(padding.length + data.length, 40);
  await writeFile(copy, Buffer.concat([header, padding, data]));
}

// The time of the first tick that names a position, in seconds, or null.
async function firstRoutedTick(file, instrument, quick) {
  const pace = quick ? ['--quick'] : [];
  const { stdout } = await promisify(execFile)(process.execPath, [DETECT, '--instrument', instrument, ...pace, file]);
  const routed = stdout.split('\n').find((line) => line.includes('->'));
  return routed ? Number(routed.trim().split(/\s+/)[0]) : null;
}

// `pluck`: { file, instrument, onsetSeconds } with the file at `rate`. Resolves with the
// decision time after the onset at each phase, in ms (null where nothing was named), at the
// pace of "Détection rapide" with `quick`.
export async function detectionFloor(pluck, rate, workDir, quick = false) {
  const times = [];
  for (const phase of phasesMs(pluck.instrument, quick)) {
    const copy = path.join(workDir, `${path.basename(pluck.file, '.wav')}-${phase}ms.wav`);
    await delayedCopy(pluck.file, phase, rate, copy);
    const tick = await firstRoutedTick(copy, pluck.instrument, quick);
    times.push(tick === null ? null : tick * 1000 - (pluck.onsetSeconds * 1000 + phase));
  }
  return times;
}
