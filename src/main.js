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
import { createControlPanel } from './controls/controlPanel.js';
import { createIntervalOptions } from './controls/intervalOptions.js';
import { createKeyboard } from './controls/keyboard.js';
import { createNeckPanel } from './controls/neckPanel.js';
import { createNoteKeys } from './controls/noteKeys.js';
import { createOptionsPanel } from './controls/optionsPanel.js';
import { createSeriesOptions } from './controls/seriesOptions.js';
import { createSettingButtons } from './controls/settingButtons.js';
import { createAnnouncer } from './display/announcer.js';
import { createBilanPanel } from './display/bilanPanel.js';
import { createCountdownBar } from './display/countdownBar.js';
import { createEndMessage } from './display/endMessage.js';
import { createEndTimes } from './display/endTimes.js';
import { createHeader } from './display/header.js';
import { createHelpPanel } from './display/helpPanel.js';
import { createMicroSettings } from './display/microSettings.js';
import { createPageLanguage } from './display/pageLanguage.js';
import { createScoreTable } from './display/scoreTable.js';
import { createStaff } from './display/staff.js';
import { createStatusLine } from './display/statusLine.js';
import { createFretboard } from './fingerboard/fretboard.js';
import { createPlayArea } from './fingerboard/playArea.js';
import { createPresetList } from './fingerboard/presetList.js';
import { DRILLS } from './practice/drills/registry.js';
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

// Views and effects report to the loop, which is made after them.
let loop = null;
const dispatch = (intent) => loop.dispatch(intent);

// Keyed as viewSlices names the parts of the state.
const views = {
  fretboard: createFretboard(dispatch, document),
  playArea: createPlayArea(dispatch, document),
  presetList: createPresetList(dispatch, document),
  settingButtons: createSettingButtons(dispatch, document),
  controlPanel: createControlPanel(dispatch, document, Object.keys(DRILLS)),
  options: createOptionsPanel(dispatch, document),
  seriesOptions: createSeriesOptions(dispatch, document),
  intervalOptions: createIntervalOptions(dispatch, document),
  neckPanel: createNeckPanel(dispatch, document),
  noteKeys: createNoteKeys(dispatch, document),
  keyboard: createKeyboard(dispatch, document),
  header: createHeader(dispatch, document),
  countdown: createCountdownBar(document),
  staff: createStaff(document),
  statusLine: createStatusLine(document),
  scoreTable: createScoreTable(document),
  endMessage: createEndMessage(document),
  // Placed under the end message, once that one is drawn.
  endTimes: createEndTimes(document),
  microSettings: createMicroSettings(dispatch, document),
  helpPanel: createHelpPanel(dispatch, document),
  bilan: createBilanPanel(dispatch, document),
  announcer: createAnnouncer(document),
  pageLanguage: createPageLanguage(document),
};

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
  logError,
});
const microphone = createMicrophone({
  // No rate asked for: the capture runs at the device's own.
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
