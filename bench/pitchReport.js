// Prints the pitch benchmark's tables as Markdown: the frequencies each
// detector found (so the costs compare like with like), the median cost per
// window, and the ratios the goals are stated in.
import { execFileSync } from 'node:child_process';
import os from 'node:os';

import { median } from './median.js';
import { NOISE } from './pitchWindows.js';

const ENGINES = ['node', 'page', 'aubio'];
const ENGINE_TITLES = { node: 'Node', page: 'app window (JSC)', aubio: 'aubio C' };
// Past this many cents between the JavaScript detector and aubio, a line is marked.
const AGREEMENT_CENTS = 5;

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

function ratio(value) {
  return `${value.toFixed(2)}×`;
}

// Per case, each engine's median cost in ms.
function caseMedians(results, index) {
  return Object.fromEntries(ENGINES.map((engine) => [engine, median(results[engine][index].msPerCall)]));
}

function caseCostTable(cases, results) {
  const rows = cases.map((testCase, index) => {
    const cost = caseMedians(results, index);
    return [
      windowName(testCase),
      testCase.sampleRate,
      testCase.note,
      ...ENGINES.map((engine) => cost[engine].toFixed(3)),
      ratio(cost.page / cost.aubio),
      ratio(cost.node / cost.aubio),
    ];
  });
  const header = ['window', 'rate', 'note', ...ENGINES.map((engine) => `${ENGINE_TITLES[engine]} ms`), 'app window / aubio', 'Node / aubio'];
  return table(header, rows);
}

// Per window length and rate: the slowest window in the application against
// the tick, and the spread of the per-window ratios to aubio.
function summaryTable(cases, results, tickMs) {
  const groups = new Map();
  cases.forEach((testCase, index) => {
    const key = `${windowName(testCase)} @ ${testCase.sampleRate}`;
    if (!groups.has(key)) groups.set(key, { testCase, costs: [] });
    groups.get(key).costs.push({ note: testCase.note, ...caseMedians(results, index) });
  });
  const spread = (values) => `${ratio(median(values))} (${ratio(Math.min(...values))} to ${ratio(Math.max(...values))})`;
  const rows = [...groups.values()].map(({ testCase, costs }) => {
    const slowest = costs.reduce((worst, cost) => (cost.page > worst.page ? cost : worst));
    return [
      windowName(testCase),
      testCase.sampleRate,
      `${slowest.page.toFixed(3)} (${slowest.note})`,
      `${((100 * slowest.page) / tickMs).toFixed(1)} %`,
      spread(costs.map((cost) => cost.page / cost.aubio)),
      spread(costs.map((cost) => cost.node / cost.aubio)),
    ];
  });
  const header = [
    'window',
    'rate',
    'slowest in app window, ms',
    `of the ${tickMs} ms tick`,
    'app window / aubio: median (range)',
    'Node / aubio: median (range)',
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
    `- ${rounds} round(s); JavaScript: ${timing.batches} batches of about ${timing.batchMs} ms per case and round; aubio: every call timed`,
    '',
    '## Detected frequencies',
    '',
    agreementTable(cases, results),
    '',
    '## Median cost per window',
    '',
    caseCostTable(cases, results),
    '',
    '## Per window length and rate',
    '',
    summaryTable(cases, results, tickMs),
  ];
  process.stdout.write(`${lines.join('\n')}\n`);
}
