// The tones and microphone switches; neither changes the practice mode.
import { initAudio, resumeOnSoundSwitch } from '../audio/tones.js';
import { refreshCurrentNoteDisplay } from '../display/header.js';
import { startMicrophone, stopMicrophone } from './operationLinks.js';
import { showPanels } from './rightPanel.js';
import { state } from './state.js';

const OFF_OPACITY = '0.5';

function showSwitch(buttonId, iconId, on, onImage, offImage) {
  document.getElementById(buttonId).style.opacity = on ? '1' : OFF_OPACITY;
  document.getElementById(iconId).src = on ? onImage : offImage;
}

export function toggleSound() {
  state.soundMode = !state.soundMode;
  showSwitch('modeSound', 'soundIcon', state.soundMode, 'media/son-on.png', 'media/son-off.png');
  if (state.soundMode) {
    initAudio();
    resumeOnSoundSwitch();
  }
  if (state.gameActive && state.currentNote) refreshCurrentNoteDisplay();
}

// In the score game the panels stay as they are: the microphone settings show
// again on the return to free exploration if the microphone is still on.
export function toggleMicro() {
  state.microMode = !state.microMode;
  showSwitch('modeMicro', 'microIcon', state.microMode, 'media/micro-on.png', 'media/micro-off.png');
  if (state.gameMode === 'libre') showPanels();
  if (state.microMode) startMicrophone();
  else stopMicrophone();
}

// After a failed microphone start: the switch and the panels as if turned
// off, with no capture to stop.
export function showMicroOff() {
  state.microMode = false;
  showSwitch('modeMicro', 'microIcon', false, 'media/micro-on.png', 'media/micro-off.png');
  if (state.gameMode === 'libre') showPanels();
}
