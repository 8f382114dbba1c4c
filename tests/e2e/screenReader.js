// The page read as a screen reader reads it: an accessibility bus on the tests' session
// bus, and atspi-reader.py, which answers what the program exposes through AT-SPI and
// the events it sends. The program under test must run without NO_AT_BRIDGE.
//
//   const reader = await startScreenReader();
//   const page = await reader.tree('Toquelin');   reader.events();   reader.press(frame, { id })
import path from 'node:path';
import readline from 'node:readline';
import { fileURLToPath } from 'node:url';

import { sessionEnvironment, waitFor } from './harness.js';
import { runProgram, spawnProgram } from './programs.js';

const HERE = path.dirname(fileURLToPath(import.meta.url));
const BUS_LAUNCHER = '/usr/libexec/at-spi-bus-launcher';
// libatspi's Python bindings are Debian's: a Python of another installation lacks them.
const PYTHON = '/usr/bin/python3';

// The bus launcher answers for the accessibility bus once it owns its name.
async function busAnswers(env) {
  const ask = ['--session', '--print-reply', '--dest=org.a11y.Bus', '/org/a11y/bus', 'org.a11y.Bus.GetAddress'];
  return runProgram('dbus-send', ask, { env }).then(
    () => true,
    () => false,
  );
}

// Starts the accessibility bus, before the program so that it finds it, and the reader.
// Both end with the test file's process.
export async function startScreenReader() {
  const env = await sessionEnvironment();
  const launcher = spawnProgram(BUS_LAUNCHER, ['--launch-immediately'], { env, stdio: 'ignore', detached: true });
  process.on('exit', () => {
    try {
      process.kill(-launcher.pid, 'SIGKILL');
    } catch {
      // Already gone.
    }
  });
  launcher.unref();
  await waitFor(() => busAnswers(env), 'the accessibility bus');

  const reader = spawnProgram(PYTHON, [path.join(HERE, 'atspi-reader.py')], { env, stdio: ['pipe', 'pipe', 'inherit'] });
  process.on('exit', () => reader.kill('SIGKILL'));
  const answers = readline.createInterface({ input: reader.stdout })[Symbol.asyncIterator]();
  // One request at a time, each answered by one line.
  let queue = Promise.resolve();
  function ask(request) {
    const asked = queue.then(async () => {
      reader.stdin.write(`${JSON.stringify(request)}\n`);
      const { value, done } = await answers.next();
      if (done) throw new Error('the AT-SPI reader ended');
      const answer = JSON.parse(value);
      if (answer.error) throw new Error(`AT-SPI: ${answer.error}`);
      return answer;
    });
    queue = asked.catch(() => {});
    return asked;
  }

  return {
    // The frame titled `frame`, as nested { role, name, description, states, attributes,
    // value?, children }, or null while there is none.
    tree: async (frame) => (await ask({ op: 'tree', frame })).tree,
    // What was sent since the last call: { type, role, name, id, live?, text? }.
    events: async () => (await ask({ op: 'events' })).events,
    press: async (frame, selector) => (await ask({ op: 'press', frame, ...selector })).done,
    focus: async (frame, selector) => (await ask({ op: 'focus', frame, ...selector })).done,
    stop: () => reader.stdin.end(),
  };
}

// Every object of `node`'s tree, in document order.
export function allObjects(node) {
  return node ? [node, ...node.children.flatMap(allObjects)] : [];
}

export function objectWithId(node, id) {
  return allObjects(node).find((each) => each.attributes.id === id) ?? null;
}
