// Start-up time and memory of Toquelin against Chromium's --app mode on the same page.
//
//   node --experimental-websocket bench/run.mjs [runs]   (needs a display: see bench/run)
//
// Time: from spawning the process to the main page's load being finished.
// Memory: resident set of the whole process tree, one second after that.
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const APP = path.join(ROOT, 'build-bench/shell/toquelin');
const PAGE = path.join(ROOT, 'build-bench/site/index.html');
const LOADED_LINE = 'Page principale chargée';
const SETTLE_MS = 1000;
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

function withTimeout(promise, what) {
  return Promise.race([
    promise,
    sleep(TIMEOUT_MS).then(() => {
      throw new Error(`${what}: no load within ${TIMEOUT_MS} ms`);
    }),
  ]);
}

async function stop(child) {
  const ended = new Promise((resolve) => child.once('exit', resolve));
  process.kill(-child.pid, 'SIGTERM');
  await Promise.race([ended, sleep(3000)]);
  try {
    process.kill(-child.pid, 'SIGKILL');
  } catch {
    // Already gone.
  }
}

// Each program keeps one home (cache, profile) for the whole benchmark, as on a desktop
// where the GStreamer registry, shader and font caches and the browser profile exist
// already; the first, unmeasured start of each fills them.
const TOQUELIN_HOME = mkdtempSync(path.join(tmpdir(), 'bench-toq-'));
const CHROMIUM_PROFILE = mkdtempSync(path.join(tmpdir(), 'bench-chr-'));

async function measureToquelin() {
  const env = {
    ...process.env, XDG_CACHE_HOME: TOQUELIN_HOME, XDG_DATA_HOME: TOQUELIN_HOME, NO_AT_BRIDGE: '1',
  };
  const start = performance.now();
  const child = spawn(APP, [], { env, detached: true, stdio: ['ignore', 'ignore', 'pipe'] });
  const loaded = new Promise((resolve) => {
    let seen = '';
    child.stderr.on('data', (chunk) => {
      seen += chunk;
      if (seen.includes(LOADED_LINE)) resolve(performance.now() - start);
    });
  });
  const ms = await withTimeout(loaded, 'Toquelin');
  await sleep(SETTLE_MS);
  const kib = treeRssKiB(child.pid);
  await stop(child);
  return { ms, kib };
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
  const start = performance.now();
  const child = spawn('/usr/bin/chromium', args, { detached: true, stdio: 'ignore' });
  const ms = await withTimeout(
    devtoolsPort(profile).then(pageReady).then(() => performance.now() - start),
    'Chromium');
  await sleep(SETTLE_MS);
  const kib = treeRssKiB(child.pid);
  await stop(child);
  return { ms, kib };
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

async function main() {
  const runs = Number(process.argv[2] ?? 5);
  const results = { toquelin: [], chromium: [] };
  // One unmeasured start of each fills the system's own caches (fonts, registries).
  await measureToquelin();
  await measureChromium();
  for (let run = 1; run <= runs; run++) {
    results.toquelin.push(await measureToquelin());
    results.chromium.push(await measureChromium());
    console.log(`run ${run}: Toquelin ${results.toquelin.at(-1).ms.toFixed(0)} ms, ` +
      `Chromium ${results.chromium.at(-1).ms.toFixed(0)} ms`);
  }
  const summary = Object.fromEntries(Object.entries(results).map(([name, list]) => [
    name, { ms: median(list.map((r) => r.ms)), mib: median(list.map((r) => r.kib)) / 1024 },
  ]));
  const { toquelin: t, chromium: c } = summary;
  const report = `| | Toquelin | Chromium --app | ratio |
|---|---|---|---|
| start to page loaded (median of ${runs}) | ${t.ms.toFixed(0)} ms | ${c.ms.toFixed(0)} ms | ${(t.ms / c.ms).toFixed(2)} |
| resident memory of the process tree | ${t.mib.toFixed(0)} MiB | ${c.mib.toFixed(0)} MiB | ${(t.mib / c.mib).toFixed(2)} |
`;
  console.log(report);
  for (const folder of [TOQUELIN_HOME, CHROMIUM_PROFILE]) rmSync(folder, { recursive: true, force: true });
  if (process.env.BENCH_REPORT) writeFileSync(process.env.BENCH_REPORT, report);
}

main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
