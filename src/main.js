// The page's entry and the one place where things are wired: the views and
// effects are handed to the controller, the views' intents connected to it,
// then the page comes up.
import './styles/page.css';
import './styles/microSettings.css';
import { playGameSound } from './audio/gameSounds.js';
import { createMicrophone } from './audio/microphone.js';
import { sensitivityToThreshold } from './audio/pitch/sensitivity.js';
import {
  initAudio,
  playAnswerNote,
  playTargetNote,
  resumeOnPositionClick,
  resumeOnSoundSwitch,
} from './audio/tones.js';
import { lockSettings } from './controls/controlLock.js';
import * as controlPanel from './controls/controlPanel.js';
import { hideEndGameMessage, showEndGameMessage } from './display/endMessage.js';
import * as header from './display/header.js';
import { connectHelp, connectHelpOutsideClick, hideHelp, showHelp } from './display/helpPanel.js';
import { connectSensitivity, showLevel, showSensitivity } from './display/microSettings.js';
import * as scoreTable from './display/scoreTable.js';
import * as staff from './display/staff.js';
import * as statusLine from './display/statusLine.js';
import * as fretboard from './fingerboard/fretboard.js';
import { connectPlayArea, setSliderDirection, showPlayArea } from './fingerboard/playArea.js';
import { connectPresetList, listPresets, showPreset } from './fingerboard/presetList.js';
import { createController } from './practice/controller.js';
import { state } from './practice/state.js';

const views = {
  board: {
    showNeck: fretboard.showNeck,
    build: fretboard.createFretboard,
    shadeOutOfPlay: fretboard.shadeOutOfPlay,
    markPositions: fretboard.markPositions,
    markPosition: fretboard.markPosition,
    removeMarks: fretboard.removePositionMarks,
  },
  playArea: { show: showPlayArea, setDirection: setSliderDirection },
  presets: { list: listPresets, show: showPreset },
  header: {
    showSingle: header.showSingleNote,
    showQuestion: header.showQuestionNote,
    showAnswer: header.showAnswerNote,
    clear: header.clearHeaderNote,
    renameSingle: header.renameSingleNote,
    renameQuestion: header.renameQuestionNote,
    renameAnswer: header.renameAnswerNote,
  },
  staff: {
    showNote: staff.displayNoteOnStaff,
    showAnswer: staff.displayAnswerNoteOnStaff,
    clear: staff.clearStaffDisplay,
    setClef: staff.setStaffClef,
  },
  status: {
    clickPrompt: statusLine.showClickPrompt,
    questionPrompt: statusLine.showQuestionPrompt,
    outsidePlayArea: statusLine.showOutsidePlayArea,
    correct: statusLine.showCorrectAnswer,
    wrongOctave: statusLine.showWrongOctave,
    wrongNote: statusLine.showWrongNote,
    freeNote: statusLine.showFreeNote,
  },
  scoreTable: {
    setCell: scoreTable.setScoreCell,
    clear: scoreTable.clearScoreCells,
    renameCell: scoreTable.renameScoreCell,
    renameOpenCell: scoreTable.renameOpenScoreCell,
  },
  endMessage: { show: showEndGameMessage, hide: hideEndGameMessage },
  controls: { ...controlPanel, lockSettings },
  micro: { showSensitivity, showLevel },
  help: { show: showHelp, hide: hideHelp },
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
  showLevel,
  failed: controller.microphoneFailed,
});

controlPanel.connectControls(controller);
fretboard.connectFretboard(controller);
connectPlayArea(controller);
connectPresetList(controller);
header.connectHeader(controller);
connectSensitivity(controller);
connectHelp(controller);

controller.start();
// Once the document has finished loading, a click beside the help box closes it.
document.addEventListener('DOMContentLoaded', connectHelpOutsideClick);
