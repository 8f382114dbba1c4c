// Cost of one pitch detection on the guitar and bass windows at 44100 and
// 48000 Hz: the page's detector in Node and inside the application's window
// (WebKitGTK's JavaScriptCore), beside aubio's YIN in C on the same windows.
//
//   bench/detect-pitch [rounds]   (run through this wrapper, which checks what is needed)
//
// Each round times Node, then the window, then aubio, so a change of load on
// the machine falls on all three; medians are taken over every round.
import { spawn } from 'node:child_process';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { build } from 'esbuild';

import { DETECTION_INTERVAL, YIN_THRESHOLD } from '../src/pitch/detectorSettings.js';
import { LAUNCH_SENSITIVITY, sensitivityToThreshold } from '../src/practice/rules/sensitivity.js';
import { withApp } from '../tests/e2e/harness.js';
import { benchWindows } from './pitchWindows.js';
import { timeCases } from './pitchTiming.js';
import { printReport } from './pitchReport.js';

const HERE = path.dirname(fileURLToPath(import.meta.url));
const DEFAULT_ROUNDS = 3;
const JS_TIMING = {
  rmsThreshold: sensitivityToThreshold(LAUNCH_SENSITIVITY),
  batchMs: 100,
  batches: 5,
};
const AUBIO_TIMING = { tolerance: YIN_THRESHOLD, minCalls: 100, minSeconds: 0.5 };
// Debian's python, which has python3-aubio; another one may come first on PATH.
const PYTHON = '/usr/bin/python3';
// A round of the window's timing runs inside one script call.
const SCRIPT_TIMEOUT_MS = 10 * 60 * 1000;

function progress(message) {
  process.stderr.write(`${message}\n`);
}

async function pageTimingScript() {
  const result = await build({
    entryPoints: [path.join(HERE, 'pitchTiming.js')],
    bundle: true,
    write: false,
    format: 'iife',
    globalName: 'pitchTiming',
  });
  return `${result.outputFiles[0].text}\nwindow.pitchTiming = pitchTiming;`;
}

function timeInPage(driver, cases) {
  return driver.executeScript(
    'return window.pitchTiming.timeCases(arguments[0], arguments[1]);',
    cases.map(({ samples, sampleRate, limits }) => ({ samples: Array.from(samples), sampleRate, limits })),
    JS_TIMING,
  );
}

function timeWithAubio(cases) {
  const request = {
    ...AUBIO_TIMING,
    cases: cases.map(({ samples, sampleRate }) => ({ samples: Array.from(samples), sampleRate })),
  };
  return new Promise((resolve, reject) => {
    const child = spawn(PYTHON, [path.join(HERE, 'aubio_yin.py')], { stdio: ['pipe', 'pipe', 'inherit'] });
    let output = '';
    child.stdout.on('data', (chunk) => (output += chunk));
    child.on('error', reject);
    child.on('close', (code) => {
      if (code === 0) resolve(JSON.parse(output));
      else reject(new Error(`aubio_yin.py ended with status ${code}`));
    });
    child.stdin.end(JSON.stringify(request));
  });
}

// Per engine and case: the frequency of the last round and every timing.
function emptyResults(cases) {
  return cases.map(() => ({ frequency: null, msPerCall: [] }));
}

function addRound(results, round) {
  round.forEach(({ frequency, msPerCall }, index) => {
    results[index].frequency = frequency;
    results[index].msPerCall.push(...msPerCall);
  });
}

async function main() {
  const rounds = Number(process.argv[2] ?? DEFAULT_ROUNDS);
  if (!(Number.isInteger(rounds) && rounds > 0)) throw new Error(`rounds must be a positive whole number: ${process.argv[2]}`);
  const cases = benchWindows();
  const results = { node: emptyResults(cases), page: emptyResults(cases), aubio: emptyResults(cases) };
  const script = await pageTimingScript();
  const loadBefore = os.loadavg();
  let userAgent = '';
  let aubioVersion = '';

  await withApp(async (driver) => {
    await driver.manage().setTimeouts({ script: SCRIPT_TIMEOUT_MS });
    await driver.executeScript(script);
    userAgent = await driver.executeScript('return navigator.userAgent;');
    for (let round = 1; round <= rounds; round++) {
      progress(`round ${round}/${rounds}: Node`);
      addRound(results.node, timeCases(cases, JS_TIMING));
      progress(`round ${round}/${rounds}: application window`);
      addRound(results.page, await timeInPage(driver, cases));
      progress(`round ${round}/${rounds}: aubio`);
      const aubio = await timeWithAubio(cases);
      aubioVersion = aubio.version;
      addRound(results.aubio, aubio.cases);
    }
  });

  printReport({ cases, results, rounds, tickMs: DETECTION_INTERVAL, loadBefore, userAgent, aubioVersion, timing: JS_TIMING });
}

await main();
