// Prints the pitch benchmark's tables as Markdown: the frequencies each
// detector found (so the costs compare like with like), the median cost per
// window, and the ratios the goals are stated in.
import { execFileSync } from 'node:child_process';
import os from 'node:os';

import { NOISE } from './pitchWindows.js';

const ENGINES = ['node', 'page', 'aubio'];
const ENGINE_TITLES = { node: 'Node', page: 'app window (JSC)', aubio: 'aubio C' };
// Past this many cents between the JavaScript detector and aubio, a line is marked.
const AGREEMENT_CENTS = 5;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

function cents(frequency, reference) {
  return 1200 * Math.log2(frequency / reference);
}

function hertz(frequency) {
  return frequency > 0 ? frequency.toFixed(3) : 'none';
}

function table(header, rows) {
  const lines = [header, header.map(() => '---'), ...rows];
  return lines.map((cells) => `| ${cells.join(' | ')} |`).join('\n');
}

function windowName({ instrument, windowLength }) {
  return `${instrument} ${windowLength}`;
}

function webKitVersion() {
  try {
    return execFileSync('pkg-config', ['--modversion', 'webkit2gtk-4.1'], { encoding: 'utf8' }).trim();
  } catch {
    return 'unknown';
  }
}

function agreementTable(cases, results) {
  const rows = cases.map((testCase, index) => {
    const [node, page, aubio] = ENGINES.map((engine) => results[engine][index].frequency);
    const sameJs = node === page ? '' : ' (Node and window differ)';
    const apart = node > 0 && aubio > 0 ? cents(aubio, node).toFixed(2) : '—';
    // Noise has no pitch to agree on: it is there for its cost.
    const mark = testCase.note === NOISE || Math.abs(apart) <= AGREEMENT_CENTS ? '' : ' ←';
    return [
      windowName(testCase),
      testCase.sampleRate,
      testCase.note,
      testCase.frequency === null ? '—' : testCase.frequency.toFixed(2),
      hertz(node),
      hertz(page) + sameJs,
      hertz(aubio),
      `${apart}${mark}`,
    ];
  });
  const header = ['window', 'rate', 'note', 'nominal Hz', 'Node Hz', 'app window Hz', 'aubio Hz', 'aubio − JS (cents)'];
  return table(header, rows);
}

function caseCostTable(cases, results) {
  const rows = cases.map((testCase, index) => [
    windowName(testCase),
    testCase.sampleRate,
    testCase.note,
    ...ENGINES.map((engine) => median(results[engine][index].msPerCall).toFixed(3)),
  ]);
  return table(['window', 'rate', 'note', ...ENGINES.map((engine) => `${ENGINE_TITLES[engine]} ms`)], rows);
}

// Per window length and rate, the median over every timing of its notes, and
// that of its noise apart.
function summaryTable(cases, results, tickMs) {
  const groups = new Map();
  cases.forEach((testCase, index) => {
    const signal = testCase.note === NOISE ? NOISE : 'notes';
    const key = `${windowName(testCase)} @ ${testCase.sampleRate} ${signal}`;
    if (!groups.has(key)) groups.set(key, { testCase, signal, node: [], page: [], aubio: [] });
    for (const engine of ENGINES) groups.get(key)[engine].push(...results[engine][index].msPerCall);
  });
  const rows = [...groups.values()].map((group) => {
    const [node, page, aubio] = ENGINES.map((engine) => median(group[engine]));
    return [
      windowName(group.testCase),
      group.testCase.sampleRate,
      group.signal,
      node.toFixed(3),
      page.toFixed(3),
      aubio.toFixed(3),
      `${((100 * page) / tickMs).toFixed(1)} %`,
      `${(page / aubio).toFixed(2)}×`,
      `${(node / aubio).toFixed(2)}×`,
    ];
  });
  const header = [
    'window',
    'rate',
    'signal',
    'Node ms',
    'app window ms',
    'aubio C ms',
    `app window / ${tickMs} ms tick`,
    'app window / aubio',
    'Node / aubio',
  ];
  return table(header, rows);
}

export function printReport({ cases, results, rounds, tickMs, loadBefore, userAgent, aubioVersion, timing }) {
  const load = (values) => values.map((value) => value.toFixed(2)).join(' ');
  const lines = [
    '## Machine',
    '',
    `- CPU: ${os.cpus()[0].model}, ${os.availableParallelism()} logical cores`,
    `- load average (1, 5, 15 min): ${load(loadBefore)} before, ${load(os.loadavg())} after`,
    `- Node ${process.version}; WebKitGTK ${webKitVersion()} (${userAgent}); aubio ${aubioVersion}`,
    `- ${rounds} round(s); JavaScript: ${timing.batches} batches of about ${timing.batchMs} ms per case and round`,
    '',
    '## Detected frequencies',
    '',
    agreementTable(cases, results),
    '',
    '## Median cost per window and note (ms)',
    '',
    caseCostTable(cases, results),
    '',
    '## Median cost per window (ms)',
    '',
    summaryTable(cases, results, tickMs),
  ];
  process.stdout.write(`${lines.join('\n')}\n`);
}
