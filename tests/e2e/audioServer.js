// The private sound server of the end-to-end tests (audio-server.sh), PulseAudio or
// PipeWire as TOQUELIN_AUDIO_SERVER says: what the program plays goes to a null sink,
// and its default capture source is a real microphone that hears whatever the tests
// play into it, notes synthesized with sox. Without a sound server WebKit's media
// pipeline never reports that a sound started playing.
//
//   const microphone = audioServerForFile();          // one server for the file
//   await withApp(test, { env: microphone.env });
//   await microphone.play(await microphone.pluckedNote(110));
//
//   await withAudioServer(async (audioServer) => ...); // one for a single test
import { readFileSync } from 'node:fs';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';

import { sleep, waitFor } from './harness.js';
import { runProgram as run } from './programs.js';

const SCRIPT = path.join(path.dirname(fileURLToPath(import.meta.url)), 'audio-server.sh');
const ROOM_SINK = 'toquelin_room';
const MICROPHONE_SOURCE = 'toquelin_mic';
const SECOND_ROOM = 'toquelin_room_b';
const SECOND_INPUT = 'toquelin_line';
const SAMPLE_RATE = 48000;
// The format audio-server.sh gives its sinks and so the microphone.
const SERVER_RATE = 44100;
// The platform can take seconds to open a capture stream on a busy machine.
const CAPTURE_START_MS = 15000;
// GStreamer rebuilds its plugin registry wherever it finds none, which holds
// up a fresh launch by seconds at its first sound or capture: every launch of
// every test file shares this one.
const GSTREAMER_REGISTRY = path.join(os.tmpdir(), 'toquelin-e2e-gstreamer-registry.bin');

// A process that has exited but is not yet reaped counts as gone.
function isRunning(pid) {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    return stat.slice(stat.lastIndexOf(')') + 2)[0] !== 'Z';
  } catch {
    return false;
  }
}

async function startAudioServer() {
  const dir = await mkdtemp(path.join(os.tmpdir(), 'toquelin-audio-'));
  const { stdout } = await run(SCRIPT, ['start', dir]);
  const address = stdout.trim();
  // The server's processes: PulseAudio alone, or PipeWire's with their session bus.
  const readPids = async () =>
    (await readFile(path.join(dir, 'pids'), 'utf8')).split('\n').filter(Boolean).map(Number);
  let pids = await readPids();
  const serverRunning = () => pids.some(isRunning);
  // If the test file ends without stop(), its server ends with it.
  const killServer = () => {
    for (const pid of pids) if (isRunning(pid)) process.kill(pid);
  };
  process.on('exit', killServer);

  const clientEnv = { ...process.env, PULSE_SERVER: address, HOME: dir, XDG_RUNTIME_DIR: dir };
  const pactl = async (...args) => (await run('pactl', args, { env: clientEnv })).stdout;
  let fileCount = 0;

  async function synthesizeAt(rate, channels, name, soxEffects) {
    fileCount += 1;
    const file = path.join(dir, `${fileCount}-${name}.wav`);
    await run('sox', ['-R', '-n', '-r', String(rate), '-c', String(channels), '-b', '16', file, ...soxEffects]);
    return file;
  }
  const synthesize = (name, soxEffects) => synthesizeAt(SAMPLE_RATE, 1, name, soxEffects);

  const sourceIndex = async (name) =>
    (await pactl('list', 'short', 'sources'))
      .split('\n')
      .map((line) => line.split('\t'))
      .find((fields) => fields[1] === name)?.[0];

  // The capture streams recording from the microphone (or another source) right now.
  async function captureStreams(name = MICROPHONE_SOURCE) {
    const source = await sourceIndex(name);
    return (await pactl('list', 'short', 'source-outputs'))
      .split('\n')
      .map((line) => line.split('\t'))
      .filter((fields) => fields[1] === source);
  }

  return {
    // For the program under test: its audio goes to this server only.
    env: { PULSE_SERVER: address, GST_REGISTRY_1_0: GSTREAMER_REGISTRY },

    // A plucked string (sox's Karplus–Strong) with a 5 ms attack and a
    // 0.3 s fade out, its peak at `peak` of full scale.
    pluckedNote: (frequency, { seconds = 1.5, peak = 0.6 } = {}) =>
      synthesize(`pluck-${frequency}`, [
        'synth', String(seconds), 'pluck', String(frequency),
        'fade', '0.005', String(seconds), '0.3',
        'norm', (20 * Math.log10(peak)).toFixed(2),
      ]),

    // A steady sine, for a level that holds still.
    steadyTone: (frequency, { seconds = 1.5, amplitude = 0.1 } = {}) =>
      synthesize(`sine-${frequency}`, ['synth', String(seconds), 'sine', String(frequency), 'vol', String(amplitude)]),

    // A steady sine on a stereo microphone at the server's own rate, so that a delay
    // comes through whole: the right channel `rightDelayFrames` late, or the left silent.
    stereoTone: (frequency, { seconds = 1, amplitude = 0.1, rightDelayFrames = 0, leftSilent = false } = {}) =>
      synthesizeAt(SERVER_RATE, 2, `stereo-${frequency}`, [
        'synth', String(seconds), 'sine', String(frequency), 'vol', String(amplitude),
        ...(leftSilent ? ['remix', '0', '1'] : ['channels', '2', 'delay', '0', `${rightDelayFrames}s`]),
      ]),

    // Plays into the microphone; resolves once the file has been played.
    play: (file) => run('paplay', [`--device=${ROOM_SINK}`, file], { env: clientEnv }),

    captureStreams,

    // Resolves once the program records from the microphone, in one stream.
    waitForCapture: (what) =>
      waitFor(async () => (await captureStreams()).length === 1, what, CAPTURE_START_MS),

    // Takes the microphone away, leaving only sink monitors, which the
    // platform does not offer as capture devices. Resolves with the function
    // that brings it back.
    async removeMicrophone() {
      const modules = await pactl('list', 'short', 'modules');
      const remap = modules.split('\n').find((line) => line.includes(`source_name=${MICROPHONE_SOURCE}`));
      await pactl('unload-module', remap.split('\t')[0]);
      await pactl('set-default-source', `${ROOM_SINK}.monitor`);
      return async () => {
        await pactl(
          'load-module',
          'module-remap-source',
          `master=${ROOM_SINK}.monitor`,
          `source_name=${MICROPHONE_SOURCE}`,
        );
        await pactl('set-default-source', MICROPHONE_SOURCE);
      };
    },

    // A second input, as an audio interface beside the microphone: a room of its own and
    // its monitor remapped as a source with `description` (one word). Resolves with its source's name
    // and the way to play into it.
    async addInput(description) {
      await pactl('load-module', 'module-null-sink', `sink_name=${SECOND_ROOM}`, `rate=${SERVER_RATE}`, 'channels=2');
      await pactl(
        'load-module',
        'module-remap-source',
        `master=${SECOND_ROOM}.monitor`,
        `source_name=${SECOND_INPUT}`,
        `source_properties=device.description=${description}`,
      );
      return {
        name: SECOND_INPUT,
        play: (file) => run('paplay', [`--device=${SECOND_ROOM}`, file], { env: clientEnv }),
      };
    },

    // Kills the server as a crash would. Resolves, once it is gone, with the function that
    // starts it again at the same address, with the same sinks and microphone.
    async kill() {
      for (const pid of pids) if (isRunning(pid)) process.kill(pid, 'SIGKILL');
      await waitFor(() => !serverRunning(), 'the sound server gone', 5000);
      return async () => {
        if ((await run(SCRIPT, ['start', dir])).stdout.trim() !== address) throw new Error('a new address');
        pids = await readPids();
      };
    },

    async stop() {
      await run(SCRIPT, ['stop', dir]).catch(() => {});
      const deadline = Date.now() + 3000;
      while (serverRunning() && Date.now() < deadline) await sleep(100);
      killServer();
      process.off('exit', killServer);
      await rm(dir, { recursive: true, force: true });
    },
  };
}

// One server for every test of the file: started before the first test, it
// fills in the object returned here, and stops after the last.
export function audioServerForFile() {
  const server = {};
  before(async () => Object.assign(server, await startAudioServer()));
  after(() => server.stop?.());
  return server;
}

// Runs `use(server)` with a server of its own, stopped afterwards.
export async function withAudioServer(use) {
  const server = await startAudioServer();
  try {
    return await use(server);
  } finally {
    await server.stop();
  }
}
