// The page's entry and the one place where things are wired: the views report
// intents to the loop, the loop runs them through the update, renders the
// views and hands the commands to the effects, which report back intents.
import './styles/page.css';
import './styles/microSettings.css';
import './styles/focus.css';
import './styles/motion.css';
import { createGameSounds } from './audio/gameSounds.js';
import { createMicrophone } from './audio/microphone.js';
import { createTones } from './audio/tones.js';
import { randomSeed } from './practice/rules/random.js';
import { viewSlices } from './practice/slices.js';
import { initialState } from './practice/state.js';
import { update } from './practice/update.js';
import { createAlerts } from './runtime/alerts.js';
import { createClock } from './runtime/clock.js';
import { createLoop } from './runtime/loop.js';
import { createSessionExport } from './runtime/sessionExport.js';
import { LANGUAGE_EVENT, followShellLanguage } from './runtime/shellLanguage.js';
import { createSessionFile } from './runtime/sessionFile.js';
import { createTimers } from './runtime/timers.js';
import { createViews } from './views.js';

// Views and effects report to the loop, which is made after them.
let loop = null;
const dispatch = (intent) => loop.dispatch(intent);

const views = createViews(dispatch, document);

function render(state) {
  const slices = viewSlices(state);
  for (const [name, view] of Object.entries(views)) view.render(slices[name]);
}

const log = (...parts) => console.log(...parts);
const logError = (...parts) => console.error(...parts);
const timers = createTimers({
  setTimeout: (callback, ms) => setTimeout(callback, ms),
  clearTimeout: (handle) => clearTimeout(handle),
  dispatch,
});
const tones = createTones({ createAudioContext: (options) => new AudioContext(options), logError });
const gameSounds = createGameSounds({
  fetch: (path) => fetch(path),
  createAudioContext: (options) => new AudioContext(options),
  // The files' own rate: nothing is resampled while they are decoded.
  createDecodingContext: () => new OfflineAudioContext(1, 1, 44100),
  // Once the first frame is on screen, so the sounds are decoded ahead of any answer.
  afterFirstFrame: (run) =>
    window.addEventListener('load', () => requestAnimationFrame(() => setTimeout(run, 0)), { once: true }),
  logError,
});
const microphone = createMicrophone({
  // The program's own capture, where the page runs inside it.
  captureHandler: window.webkit?.messageHandlers?.microphoneCapture ?? null,
  // No rate asked for: the platform's capture runs at the device's own.
  createAudioContext: () => new AudioContext(),
  requestStream: (constraints) => navigator.mediaDevices.getUserMedia(constraints),
  setInterval: (callback, ms) => setInterval(callback, ms),
  clearInterval: (handle) => clearInterval(handle),
  log,
  logError,
  dispatch,
  // The shell's word on the sound server, as an event on the window.
  onSoundServer: (listener) =>
    window.addEventListener('toquelin-sound-server', (event) => listener(/** @type {CustomEvent} */ (event).detail)),
  // The inputs the shell can record from, each time they change.
  onMicrophoneInputs: (listener) =>
    window.addEventListener('toquelin-microphone-inputs', (event) => listener(/** @type {CustomEvent} */ (event).detail)),
});
const sessionExport = createSessionExport({ webkit: window.webkit, dispatch, logError });
const sessionFile = createSessionFile({ webkit: window.webkit, dispatch, logError });

// Each command type and the effect that carries it out.
/** @type {import('./practice/contract.js').Effects} */
const effects = {
  ...timers,
  ...tones,
  ...gameSounds,
  ...microphone,
  ...sessionExport,
  ...sessionFile,
  ...createAlerts({ showAlert: (text) => window.alert(text) }),
};

const clock = createClock({ now: () => performance.now(), currentDate: () => new Date() });
loop = createLoop({ state: initialState(randomSeed()), update, render, effects, logError, clock });
// Read and listened to in the same run of the script, so no switch is missed and the first
// frame is already in the shell's language.
followShellLanguage({
  launchLanguage: window.toquelinLanguage,
  onSwitch: (listener) => window.addEventListener(LANGUAGE_EVENT, (event) => listener(/** @type {CustomEvent} */ (event).detail)),
  dispatch,
});
loop.start();
