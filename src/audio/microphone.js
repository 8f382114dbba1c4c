// The microphone in the page: the capture lifecycle and the live detection
// wired to the platform, the practice state, the play area and the two places
// a heard note can go.

import { displayClickedNote } from '../practice/freeExploration.js';
import { checkAnswer } from '../practice/operationLinks.js';
import { state } from '../practice/state.js';
import { showMicroOff } from '../practice/switches.js';
import { createLiveDetection } from './liveDetection.js';
import { rmsThreshold, updateMicroDisplay } from './microSettingsPanel.js';
import { createMicrophoneCapture } from './microphoneCapture.js';
import { analysisWindowLength } from './pitch/detectorSettings.js';

const detection = createLiveDetection({
  readSettings: () => ({
    gameMode: state.gameMode,
    gameActive: state.gameActive,
    instrument: state.instrument,
    playArea: { ...state.playArea },
    rmsThreshold: rmsThreshold(),
  }),
  updateMicroDisplay,
  displayClickedNote,
  checkAnswer,
});

export const { startMicrophone, stopMicrophone } = createMicrophoneCapture({
  // No rate asked for: the capture runs at the device's own.
  createAudioContext: () => new AudioContext(),
  requestStream: (constraints) => navigator.mediaDevices.getUserMedia(constraints),
  setInterval: (callback, ms) => window.setInterval(callback, ms),
  clearInterval: (handle) => window.clearInterval(handle),
  log: (...parts) => console.log(...parts),
  logError: (...parts) => console.error(...parts),
  windowLength: () => analysisWindowLength(state.instrument),
  tick: detection.tick,
  resetOctaveFilter: detection.resetOctaveFilter,
  alert: (message) => window.alert(message),
  showMicroOff,
});
