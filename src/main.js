// The page's entry and the one place where things are wired: the views and
// effects are handed to the controller, the views' intents connected to it,
// then the page comes up.
import './styles/page.css';
import './styles/microSettings.css';
import { playGameSound } from './audio/gameSounds.js';
import { createMicrophone } from './audio/microphone.js';
import { sensitivityToThreshold } from './practice/rules/sensitivity.js';
import {
  initAudio,
  playAnswerNote,
  playTargetNote,
  resumeOnPositionClick,
  resumeOnSoundSwitch,
} from './audio/tones.js';
import { lockSettings } from './controls/controlLock.js';
import * as controlPanel from './controls/controlPanel.js';
import * as endMessage from './display/endMessage.js';
import * as header from './display/header.js';
import * as helpPanel from './display/helpPanel.js';
import * as microSettings from './display/microSettings.js';
import * as scoreTable from './display/scoreTable.js';
import * as staff from './display/staff.js';
import * as statusLine from './display/statusLine.js';
import * as fretboard from './fingerboard/fretboard.js';
import * as playArea from './fingerboard/playArea.js';
import * as presetList from './fingerboard/presetList.js';
import { createController } from './practice/controller.js';
import { state } from './practice/state.js';

const views = {
  board: fretboard,
  playArea,
  presets: presetList,
  header,
  staff,
  status: statusLine,
  scoreTable,
  endMessage,
  controls: { ...controlPanel, lockSettings },
  micro: microSettings,
  help: helpPanel,
  alert: (message) => window.alert(message),
};

// The microphone is made after the controller it reports to, so the effects
// reach it through this binding.
let microphone = null;

const effects = {
  initAudio,
  resumeOnSoundSwitch,
  resumeOnPositionClick,
  playTargetNote,
  playAnswerNote,
  playGameSound,
  startMicrophone: () => microphone.startMicrophone(),
  stopMicrophone: () => microphone.stopMicrophone(),
};

const controller = createController({ views, effects });

microphone = createMicrophone({
  readSettings: () => ({
    gameMode: state.gameMode,
    gameActive: state.gameActive,
    instrument: state.instrument,
    playArea: state.playArea,
    rmsThreshold: sensitivityToThreshold(state.sensitivity),
  }),
  choosePosition: controller.choosePosition,
  showLevel: microSettings.showLevel,
  failed: controller.microphoneFailed,
});

controlPanel.connectControls(controller);
fretboard.connectFretboard(controller);
playArea.connectPlayArea(controller);
presetList.connectPresetList(controller);
header.connectHeader(controller);
microSettings.connectSensitivity(controller);
helpPanel.connectHelp(controller);

controller.start();
// Once the document has finished loading, a click beside the help box closes it.
document.addEventListener('DOMContentLoaded', helpPanel.connectHelpOutsideClick);
