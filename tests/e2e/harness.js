// Shared by the end-to-end tests: a private X display and session bus, a throw-away home for each run,
// the real application started directly or through WebKitWebDriver, and X11 helpers
// that act on its windows as a user would.
//
//   await withApp(async (driver, app) => { ... });     // driven through WebDriver
//   const app = await launchApp();  ...  await app.stop();  // started directly
import { once } from 'node:events';
import { readFileSync, readdirSync } from 'node:fs';
import { chmod, mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after } from 'node:test';

import { Builder, Capabilities } from 'selenium-webdriver';

import { runProgram as run, spawnProgram as spawn } from './programs.js';

const HERE = path.dirname(fileURLToPath(import.meta.url));
const ROOT = path.resolve(HERE, '../..');

const BINARY = process.env.TOQUELIN_BINARY ?? path.join(ROOT, 'build/shell/toquelin');
export const MAIN_TITLE = 'Toquelin';
export const HELP_TITLE = "Guide d'utilisation - Toquelin";
// Must equal the application name the program gives its automation sessions.
const AUTOMATION_BROWSER_NAME = 'toquelin';
const SCREEN = '1920x1080x24';

export function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// Polls `probe` until it returns a truthy value; throws `what` after `timeout` ms.
export async function waitFor(probe, what, timeout = 10000) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const value = await probe();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

// Waits until the page in `driver`'s window is titled `title`.
export function waitForTitle(driver, title = MAIN_TITLE) {
  return waitFor(async () => (await driver.getTitle()) === title, `the page titled "${title}"`);
}

// Starts `command` and resolves with the first line it writes on `fd`; the process is
// stopped when the test file's process exits.
async function startDaemon(command, args, fd) {
  // Only `fd` is a pipe: any other would keep the test process alive.
  const stdio = ['ignore', 'ignore', 'ignore'];
  stdio[fd] = 'pipe';
  const daemon = spawn(command, args, { stdio });
  process.on('exit', () => daemon.kill());
  let text = '';
  for await (const chunk of daemon.stdio[fd]) {
    text += chunk;
    if (text.includes('\n')) break;
  }
  daemon.unref();
  return text.split('\n')[0].trim();
}

let displayPromise = null;
let busPromise = null;

// The X display the tests use: a private Xvfb started once per test file and stopped
// when the file's process exits. Never the user's own display, whose window manager
// would move and decorate the windows.
function ensureDisplay() {
  displayPromise ??= (async () => {
    const number = await startDaemon('Xvfb', ['-displayfd', '3', '-screen', '0', SCREEN, '-nolisten', 'tcp'], 3);
    if (!/^\d+$/.test(number)) throw new Error('Xvfb did not start');
    return `:${number}`;
  })();
  return displayPromise;
}

// A private session bus for every program the tests start. Without one, GLib would
// launch a bus through X11, and portals with it, that outlive the test.
function ensureSessionBus() {
  busPromise ??= (async () => {
    const config = path.join(HERE, 'session-bus.conf');
    const address = await startDaemon('dbus-daemon', [`--config-file=${config}`, '--nofork', '--print-address=1'], 1);
    if (!address.startsWith('unix:')) throw new Error('dbus-daemon did not start');
    return address;
  })();
  return busPromise;
}

// The tests' display and session bus, for a program of the tests' own (a reader of the
// accessibility bus) to run with.
export async function sessionEnvironment() {
  const [display, bus] = await Promise.all([ensureDisplay(), ensureSessionBus()]);
  return { ...process.env, DISPLAY: display, DBUS_SESSION_BUS_ADDRESS: bus };
}

// What every program started by the tests runs with. A variable that `env` gives as null
// is left out, as NO_AT_BRIDGE is for the tests that read the page through AT-SPI.
async function testEnvironment(home, env) {
  const merged = { ...(await sessionEnvironment()), ...home.env, ...env };
  return Object.fromEntries(Object.entries(merged).filter(([, value]) => value !== null));
}

// A fresh home with its own XDG folders, and the system opener replaced by a script
// that records each address it is asked to open (no real browser is ever started).
async function makeTempHome() {
  const root = await mkdtemp(path.join(os.tmpdir(), 'toquelin-e2e-'));
  const dirs = {
    HOME: path.join(root, 'home'),
    XDG_DATA_HOME: path.join(root, 'data'),
    XDG_CONFIG_HOME: path.join(root, 'config'),
    XDG_CACHE_HOME: path.join(root, 'cache'),
    XDG_RUNTIME_DIR: path.join(root, 'runtime'),
  };
  for (const dir of Object.values(dirs)) await mkdir(dir, { recursive: true });
  await chmod(dirs.XDG_RUNTIME_DIR, 0o700);

  const openedLog = path.join(root, 'opened.txt');
  const recorder = path.join(root, 'record-open.sh');
  await writeFile(recorder, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${openedLog}'\n`);
  await chmod(recorder, 0o755);
  const schemes = ['http', 'https', 'mailto', 'tel'];
  await mkdir(path.join(dirs.XDG_DATA_HOME, 'applications'), { recursive: true });
  await writeFile(
    path.join(dirs.XDG_DATA_HOME, 'applications', 'toquelin-test-opener.desktop'),
    [
      '[Desktop Entry]',
      'Type=Application',
      'Name=Enregistreur',
      `Exec=${recorder} %u`,
      'NoDisplay=true',
      `MimeType=${schemes.map((s) => `x-scheme-handler/${s};`).join('')}`,
      '',
    ].join('\n'),
  );
  await writeFile(
    path.join(dirs.XDG_CONFIG_HOME, 'mimeapps.list'),
    ['[Default Applications]', ...schemes.map((s) => `x-scheme-handler/${s}=toquelin-test-opener.desktop`), ''].join(
      '\n',
    ),
  );

  return {
    root,
    dirs,
    env: { ...dirs, NO_AT_BRIDGE: '1' },
    // The addresses handed to the system opener so far, in order.
    async openedAddresses() {
      const text = await readFile(openedLog, 'utf8').catch(() => '');
      return text.split('\n').filter(Boolean);
    },
    // Retried: the web process may still be finishing its last writes.
    remove: () => rm(root, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 }),
  };
}

async function freePort() {
  const server = net.createServer();
  server.listen(0, '127.0.0.1');
  await once(server, 'listening');
  const { port } = server.address();
  server.close();
  await once(server, 'close');
  return port;
}

function isListening(port) {
  return new Promise((resolve) => {
    const socket = net.connect(port, '127.0.0.1');
    socket.once('connect', () => {
      socket.destroy();
      resolve(true);
    });
    socket.once('error', () => resolve(false));
  });
}

// Collects a child's output; `text()` gives all of it so far.
function collect(stream) {
  let text = '';
  stream.setEncoding('utf8');
  stream.on('data', (chunk) => {
    text += chunk;
  });
  return { text: () => text };
}

// Rejects with "timed out: `what`" if `promise` has not settled within `ms`.
async function withTimeout(promise, ms, what) {
  let timer;
  const expiry = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`timed out: ${what}`)), ms);
  });
  try {
    return await Promise.race([promise, expiry]);
  } finally {
    clearTimeout(timer);
  }
}

// Programs under test run in process groups of their own, so stopping one also stops
// what it started (WebKit's processes, the application started by the driver).
const runningGroups = new Set();

function killGroup(child, signal) {
  try {
    process.kill(-child.pid, signal);
  } catch (error) {
    if (error.code !== 'ESRCH') throw error;
  }
}

// A test that timed out never reaches its own clean-up; this one ends its programs so
// the test file's process can exit.
after(() => {
  for (const child of runningGroups) killGroup(child, 'SIGKILL');
});

function spawnGroup(command, args, env) {
  const child = spawn(command, args, { env, stdio: ['ignore', 'pipe', 'pipe'], detached: true });
  runningGroups.add(child);
  const exited = new Promise((resolve) => {
    child.once('exit', (code, signal) => resolve({ code, signal }));
  });
  return { child, exited };
}

async function stopGroup(child, exited) {
  killGroup(child, 'SIGTERM');
  await withTimeout(exited, 5000, 'the end of the program').catch(() => {});
  killGroup(child, 'SIGKILL');
  runningGroups.delete(child);
  child.stdout.destroy();
  child.stderr.destroy();
}

// Starts the application directly (no WebDriver), with a fresh home.
export async function launchApp({ args = [], env = {} } = {}) {
  const display = await ensureDisplay();
  const home = await makeTempHome();
  const { child, exited } = spawnGroup(BINARY, args, await testEnvironment(home, env));
  const stdout = collect(child.stdout);
  const stderr = collect(child.stderr);
  return {
    child,
    home,
    display,
    exited,
    stdout: stdout.text,
    stderr: stderr.text,
    async stop() {
      await stopGroup(child, exited);
      await home.remove();
    },
  };
}

// Runs `test(driver, app)` against the application started by WebKitWebDriver with
// "--automation" and `args`; `app` gives the home, the display and the driver's output.
export async function withApp(test, { env = {}, args = [] } = {}) {
  const display = await ensureDisplay();
  const home = await makeTempHome();
  const port = await freePort();
  const { child: webDriver, exited: webDriverExited } = spawnGroup(
    'WebKitWebDriver',
    [`--port=${port}`],
    await testEnvironment(home, env),
  );
  const output = collect(webDriver.stdout);
  const errors = collect(webDriver.stderr);
  let driver = null;
  try {
    const capabilities = new Capabilities({
      browserName: AUTOMATION_BROWSER_NAME,
      'webkitgtk:browserOptions': { binary: BINARY, args: ['--automation', ...args] },
    });
    await waitFor(
      async () => {
        if (webDriver.exitCode !== null) throw new Error(`WebKitWebDriver ended: ${errors.text()}`);
        return isListening(port);
      },
      'WebKitWebDriver',
    );
    const session = new Builder()
      .disableEnvironmentOverrides()
      .usingServer(`http://127.0.0.1:${port}`)
      .withCapabilities(capabilities)
      .build();
    driver = await withTimeout(Promise.resolve(session), 30000, 'a WebDriver session');
    await test(driver, { home, display, output: output.text, errors: errors.text });
  } finally {
    // Ending the session closes the view, which ends the application.
    if (driver) await withTimeout(driver.quit(), 10000, 'the end of the session').catch(() => {});
    await stopGroup(webDriver, webDriverExited);
    await home.remove();
  }
}

async function xdotool(display, ...args) {
  const { stdout } = await run('xdotool', args, { env: { ...process.env, DISPLAY: display } });
  return stdout;
}

function escapeRegExp(text) {
  return text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
}

// The visible top-level windows whose title is exactly `title`.
export async function findWindows(display, title) {
  const stdout = await xdotool(display, 'search', '--onlyvisible', '--name', `^${escapeRegExp(title)}$`).catch(
    (error) => (error.code === 1 ? '' : Promise.reject(error)),
  );
  return stdout.split('\n').filter(Boolean);
}

export function waitForWindows(display, title, count = 1, timeout = 10000) {
  return waitFor(
    async () => {
      const windows = await findWindows(display, title);
      return windows.length === count ? windows : null;
    },
    `${count} window(s) titled "${title}"`,
    timeout,
  );
}

// Gives `windowId` the keyboard focus and types the key chords (xdotool syntax, "ctrl+q"),
// one after the other.
export async function pressKey(display, windowId, ...chords) {
  await xdotool(display, 'windowfocus', '--sync', windowId);
  await xdotool(display, 'key', '--clearmodifiers', ...chords);
}

// Chooses `language` in the menu "Langue / Language" from the keyboard, as a user may: F10
// opens the menu bar on its first menu, Right the language menu, Down selects its first
// item (Français), a second Down the next (English).
export async function chooseLanguage(display, windowId, language) {
  await pressKey(display, windowId, 'F10');
  const downs = language === 'fr' ? ['Down'] : ['Down', 'Down'];
  await xdotool(display, 'key', '--delay', '150', 'Right', ...downs, 'Return');
}

// Types `text` into the window that has the focus. xdotool reads the text in the locale's
// encoding: a UTF-8 locale is named, so that "é" types where none is set (a CI root).
export async function typeText(display, text) {
  await run('xdotool', ['type', '--delay', '20', text], {
    env: { ...process.env, DISPLAY: display, LC_ALL: 'C.UTF-8' },
  });
}

// Clicks the primary button at (x, y) of the screen.
export async function clickAt(display, x, y) {
  await xdotool(display, 'mousemove', '--sync', String(x), String(y), 'click', '1');
}

// Asks the window to close as a window manager's close button does.
export async function closeWindow(display, windowId) {
  await run('python3', [path.join(HERE, 'close-window.py'), windowId], {
    env: { ...process.env, DISPLAY: display },
  });
}

export async function windowGeometry(display, windowId) {
  const stdout = await xdotool(display, 'getwindowgeometry', '--shell', windowId);
  const values = Object.fromEntries(stdout.trim().split('\n').map((line) => line.split('=')));
  return { x: Number(values.X), y: Number(values.Y), width: Number(values.WIDTH), height: Number(values.HEIGHT) };
}

// The minimum and maximum sizes the window asks of the window manager (WM_NORMAL_HINTS).
export async function sizeHints(display, windowId) {
  const { stdout } = await run('xprop', ['-id', windowId, 'WM_NORMAL_HINTS'], {
    env: { ...process.env, DISPLAY: display },
  });
  const size = (label) => {
    const match = stdout.match(new RegExp(`${label} size: (\\d+) by (\\d+)`));
    return match ? { width: Number(match[1]), height: Number(match[2]) } : null;
  };
  return { minimum: size('minimum'), maximum: size('maximum') };
}

export async function screenSize(display) {
  const [width, height] = (await xdotool(display, 'getdisplaygeometry')).trim().split(/\s+/).map(Number);
  return { width, height };
}

// The web processes the application started, as process ids in the order they started
// (not by number: process ids wrap around on a busy machine, and a later process can get a
// smaller one).
export async function webProcessesOf(appPid) {
  // Read without awaiting each file: a scan of every process one await at a time
  // takes hundreds of milliseconds on a busy machine, longer than a page takes
  // to load, and a test that must catch the web process early would miss it.
  const found = [];
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    let stat;
    try {
      stat = readFileSync(`/proc/${name}/stat`, 'utf8');
    } catch {
      continue;
    }
    const comm = stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')'));
    // The fields after the name, from the state (field 3): the parent is field 4, the start
    // time, in clock ticks since boot, field 22.
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    const parent = Number(fields[1]);
    if (parent === appPid && comm.startsWith('WebKitWebProces')) found.push({ pid: Number(name), started: Number(fields[19]) });
  }
  return found.sort((a, b) => a.started - b.started || a.pid - b.pid).map(({ pid }) => pid);
}
