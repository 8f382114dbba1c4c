// Start-up time and memory of Toquelin against Chromium's --app mode on the same page, with a
// bare WebKitGTK window (one view, one line of page) beside them as the platform's floor.
//
//   node --experimental-websocket bench/run.mjs [runs]   (needs a display and the builds: see bench/run)
//
// Time: from spawning the process to the main page's load being finished.
// First complete frame: from spawning the process to the first screen capture that shows the
// settled window (bench/frame-watch.cpp).
// Memory: resident set of the whole process tree, one second after the load.
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';

import { median } from './median.js';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const APP = path.join(ROOT, 'build-bench/shell/toquelin');
const BARE_WEB_VIEW = path.join(ROOT, 'build-bench/bench/bare-web-view/bare-web-view');
const FRAME_WATCH = path.join(ROOT, 'build-bench/bench/frame-watch');
const PAGE = path.join(ROOT, 'build-bench/site/index.html');
const LOADED_LINE = 'Page principale chargée';
const SETTLE_MS = 1000;
const QUIET_MS = 1000;
const TIMEOUT_MS = 30000;

function treeRssKiB(rootPid) {
  const parents = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(name), Number(fields[1]));
    } catch {
      // The process ended while we looked.
    }
  }
  const tree = new Set([rootPid]);
  for (let grew = true; grew; ) {
    grew = false;
    for (const [pid, parent] of parents) {
      if (tree.has(parent) && !tree.has(pid)) {
        tree.add(pid);
        grew = true;
      }
    }
  }
  let total = 0;
  for (const pid of tree) {
    try {
      const match = readFileSync(`/proc/${pid}/status`, 'utf8').match(/^VmRSS:\s+(\d+)/m);
      if (match) total += Number(match[1]);
    } catch {
      // Gone already.
    }
  }
  return total;
}

// Waits for `loaded` at most TIMEOUT_MS; a program that never loads is stopped.
async function untilLoaded(loaded, child, what) {
  let timer;
  const timeout = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new Error(`${what}: no load within ${TIMEOUT_MS} ms`)), TIMEOUT_MS);
  });
  try {
    return await Promise.race([loaded, timeout]);
  } catch (error) {
    await stop(child);
    throw error;
  } finally {
    clearTimeout(timer);
  }
}

function signalGroup(child, signal) {
  try {
    process.kill(-child.pid, signal);
  } catch {
    // Already gone.
  }
}

async function stop(child) {
  if (child.exitCode === null && child.signalCode === null) {
    const ended = new Promise((resolve) => child.once('exit', resolve));
    signalGroup(child, 'SIGTERM');
    await Promise.race([ended, sleep(3000)]);
  }
  signalGroup(child, 'SIGKILL');
  // One program's teardown must not fall into the next one's start.
  while (groupAlive(child.pid)) await sleep(20);
  await sleep(QUIET_MS);
}

function groupAlive(groupId) {
  try {
    process.kill(-groupId, 0);
    return true;
  } catch {
    return false;
  }
}

// Starts capturing the screen; `stop()` gives the spawn-relative time of the first complete
// frame. Node's hrtime and the watcher's steady clock are both CLOCK_MONOTONIC.
async function watchFrames() {
  const watcher = spawn(FRAME_WATCH, [], { stdio: ['pipe', 'pipe', 'inherit'] });
  let output = '';
  watcher.stdout.on('data', (chunk) => {
    output += chunk;
  });
  const ended = new Promise((resolve) => watcher.once('exit', resolve));
  while (!output.includes('ready\n')) {
    if (watcher.exitCode !== null) throw new Error('frame-watch could not capture the screen');
    await sleep(5);
  }
  return {
    async stop(spawnedNs, what) {
      watcher.stdin.end('stop\n');
      await ended;
      const frames = JSON.parse(output.trim().split('\n').at(-1));
      if (frames.firstCompleteNs < 0) throw new Error(`${what}: no complete frame captured`);
      return {
        frameMs: Number(BigInt(frames.firstCompleteNs) - spawnedNs) / 1e6,
        incomplete: frames.incompleteCaptures,
      };
    },
  };
}

// Each program keeps one home (cache, profile) for the whole benchmark, as on a desktop
// where the GStreamer registry, shader and font caches and the browser profile exist
// already; the first, unmeasured start of each fills them.
const TOQUELIN_HOME = mkdtempSync(path.join(tmpdir(), 'bench-toq-'));
const BARE_HOME = mkdtempSync(path.join(tmpdir(), 'bench-bare-'));
const CHROMIUM_PROFILE = mkdtempSync(path.join(tmpdir(), 'bench-chr-'));

// Toquelin and the bare window both write the same line at WebKit's load-finished.
async function measureWebKitProgram(binary, home) {
  const env = { ...process.env, XDG_CACHE_HOME: home, XDG_DATA_HOME: home, NO_AT_BRIDGE: '1' };
  const frames = await watchFrames();
  const spawnedNs = process.hrtime.bigint();
  const start = performance.now();
  const child = spawn(binary, [], { env, detached: true, stdio: ['ignore', 'ignore', 'pipe'] });
  const loaded = new Promise((resolve) => {
    let seen = '';
    child.stderr.on('data', (chunk) => {
      seen += chunk;
      if (seen.includes(LOADED_LINE)) resolve(performance.now() - start);
    });
  });
  const ms = await untilLoaded(loaded, child, path.basename(binary));
  await sleep(SETTLE_MS);
  const kib = treeRssKiB(child.pid);
  const frame = await frames.stop(spawnedNs, path.basename(binary));
  await stop(child);
  return { ms, kib, ...frame };
}

async function devtoolsPort(profile) {
  for (;;) {
    try {
      return Number(readFileSync(path.join(profile, 'DevToolsActivePort'), 'utf8').split('\n')[0]);
    } catch {
      await sleep(5);
    }
  }
}

async function pageReady(port) {
  let target;
  while (!target) {
    try {
      const list = await (await fetch(`http://127.0.0.1:${port}/json/list`)).json();
      target = list.find((entry) => entry.type === 'page');
    } catch {
      // DevTools not answering yet.
    }
    if (!target) await sleep(5);
  }
  const socket = new WebSocket(target.webSocketDebuggerUrl);
  await new Promise((resolve) => socket.addEventListener('open', resolve, { once: true }));
  let id = 0;
  const evaluate = (expression) =>
    new Promise((resolve) => {
      const callId = ++id;
      const onMessage = (event) => {
        const message = JSON.parse(event.data);
        if (message.id !== callId) return;
        socket.removeEventListener('message', onMessage);
        resolve(message.result?.result?.value);
      };
      socket.addEventListener('message', onMessage);
      socket.send(JSON.stringify({ id: callId, method: 'Runtime.evaluate', params: { expression } }));
    });
  while ((await evaluate('document.readyState')) !== 'complete') await sleep(5);
  socket.close();
}

async function measureChromium() {
  const profile = CHROMIUM_PROFILE;
  const args = [
    `--app=file://${PAGE}`, `--user-data-dir=${profile}`, '--remote-debugging-port=0',
    '--no-first-run', '--no-sandbox', '--disable-gpu', '--disable-quic',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--window-size=1200,700',
  ];
  rmSync(path.join(profile, 'DevToolsActivePort'), { force: true });  // left by the last run
  const frames = await watchFrames();
  const spawnedNs = process.hrtime.bigint();
  const start = performance.now();
  const child = spawn('/usr/bin/chromium', args, { detached: true, stdio: 'ignore' });
  const ready = devtoolsPort(profile).then(pageReady).then(() => performance.now() - start);
  const ms = await untilLoaded(ready, child, 'Chromium');
  await sleep(SETTLE_MS);
  const kib = treeRssKiB(child.pid);
  const frame = await frames.stop(spawnedNs, 'Chromium');
  await stop(child);
  return { ms, kib, ...frame };
}

// BENCH_BASELINE: another benchmark build of Toquelin (an earlier commit, say), measured in
// the same rounds.
const BASELINE = process.env.BENCH_BASELINE;
const BASELINE_HOME = mkdtempSync(path.join(tmpdir(), 'bench-base-'));

// Toquelin comes first and the bare window second; Chromium comes last: the ratios are taken
// to it.
const PROGRAMS = [
  { name: 'Toquelin', measure: () => measureWebKitProgram(APP, TOQUELIN_HOME) },
  { name: 'bare WebKitGTK window', measure: () => measureWebKitProgram(BARE_WEB_VIEW, BARE_HOME) },
  ...(BASELINE
    ? [{ name: 'Toquelin baseline', measure: () => measureWebKitProgram(BASELINE, BASELINE_HOME) }]
    : []),
  { name: 'Chromium --app', measure: measureChromium },
];

function loadAverage() {
  return Number(readFileSync('/proc/loadavg', 'utf8').split(' ')[0]);
}

function reportTable(summary, runs, loads) {
  const chromium = summary.at(-1);
  const cells = (pick, unit) =>
    summary.map((entry) => `${pick(entry).toFixed(0)} ${unit}`).join(' | ');
  const ratios = (pick) =>
    summary.slice(0, -1).map((entry) => (pick(entry) / pick(chromium)).toFixed(2)).join(' | ');
  const header = summary.map((entry) => entry.name).join(' | ');
  const ratioHeader = summary.slice(0, -1).map((entry) => `${entry.name} / Chromium`).join(' | ');
  const toquelin = summary[0];
  const bare = summary[1];
  return `Median of ${runs} rounds; load average (1 min) ${Math.min(...loads).toFixed(2)} to ${Math.max(...loads).toFixed(2)}.

| | ${header} | ${ratioHeader} |
|---|${'---|'.repeat(summary.length * 2 - 1)}
| start to first complete frame on screen | ${cells((e) => e.frameMs, 'ms')} | ${ratios((e) => e.frameMs)} |
| start to page loaded | ${cells((e) => e.ms, 'ms')} | ${ratios((e) => e.ms)} |
| resident memory of the process tree | ${cells((e) => e.mib, 'MiB')} | ${ratios((e) => e.mib)} |

First complete frame, Toquelin / bare window: ${(toquelin.frameMs / bare.frameMs).toFixed(2)}.
Captures showing the window before it was complete (most in one start): ${summary.map((e) => `${e.name} ${e.incomplete}`).join(', ')}.
`;
}

async function main() {
  const runs = Number(process.argv[2] ?? 9);
  const results = PROGRAMS.map(() => []);
  // One unmeasured start of each fills the system's own caches (fonts, registries).
  for (const program of PROGRAMS) await program.measure();
  // Round after round, so that a change of load falls on all three.
  const loads = [];
  for (let run = 1; run <= runs; run++) {
    loads.push(loadAverage());
    // The order turns each round, so that none always follows the same one.
    for (let step = 0; step < PROGRAMS.length; step++) {
      const index = (run + step) % PROGRAMS.length;
      results[index].push(await PROGRAMS[index].measure());
    }
    const line = PROGRAMS.map((p, index) => {
      const { frameMs, ms, incomplete } = results[index].at(-1);
      return `${p.name} frame ${frameMs.toFixed(0)} ms (${incomplete} incomplete), load ${ms.toFixed(0)} ms`;
    });
    console.log(`run ${run} (load average ${loads.at(-1)}): ${line.join(', ')}`);
  }
  loads.push(loadAverage());
  const summary = PROGRAMS.map((program, index) => ({
    name: program.name,
    frameMs: median(results[index].map((r) => r.frameMs)),
    ms: median(results[index].map((r) => r.ms)),
    mib: median(results[index].map((r) => r.kib)) / 1024,
    incomplete: Math.max(...results[index].map((r) => r.incomplete)),
  }));
  const report = reportTable(summary, runs, loads);
  console.log(report);
  for (const folder of [TOQUELIN_HOME, BARE_HOME, BASELINE_HOME, CHROMIUM_PROFILE]) {
    rmSync(folder, { recursive: true, force: true });
  }
  if (process.env.BENCH_REPORT) writeFileSync(process.env.BENCH_REPORT, report);
}

main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
