// The page's entry: binds the controls, then brings the page up in its fixed
// start-up order.
import './styles/page.css';
import './styles/microSettings.css';
import { startMicrophone, stopMicrophone } from './audio/microphone.js';
import { initSensitivity } from './audio/microSettingsPanel.js';
import { clearHeaderNote } from './display/header.js';
import { bindHelpButtons, connectHelpOutsideClick } from './display/helpPanel.js';
import { setStaffClef } from './display/staff.js';
import { createFretboard, updateContainerClass, updateOutOfPlay } from './fingerboard/fretboard.js';
import { initFretSlider, initStringSlider } from './fingerboard/playArea.js';
import { initPresets } from './fingerboard/presetList.js';
import { setAccidentalSwitch } from './practice/accidentalSwitches.js';
import { bindControlActions } from './practice/controlBindings.js';
import { setMode } from './practice/modeControls.js';
import { connectMicrophone, connectScoreGame } from './practice/operationLinks.js';
import { checkAnswer, startGame } from './practice/scoreGame.js';
import { setNotation } from './practice/settingsControls.js';
import { resetPracticeState, state } from './practice/state.js';

bindControlActions();
bindHelpButtons();
connectScoreGame({ startGame, checkAnswer });
connectMicrophone({ startMicrophone, stopMicrophone });

// 1. Practice state at its defaults.
resetPracticeState();
// 2. The neck picture of the guitar in tablature view.
updateContainerClass();
// 3. Six strings by nineteen positions.
createFretboard();
// 4. Play-area sliders, frets first, with their values brought in line.
initFretSlider();
initStringSlider();
// 5. Shading; the whole neck is in play.
updateOutOfPlay();
// 6. Guitar presets.
initPresets();
// 7. Header "?".
clearHeaderNote();
// 8. Free exploration, as if chosen by the user.
setMode('libre');
// 9. Treble clef.
setStaffClef(state.instrument);
// 10. English letters, sharps and flats on.
setNotation('anglo');
setAccidentalSwitch('includeSharp', true);
setAccidentalSwitch('includeFlat', true);
// 11. Microphone sensitivity at 50, and the slider connected.
initSensitivity();
// 12. Once the document has finished loading, a click beside the help box closes it.
document.addEventListener('DOMContentLoaded', connectHelpOutsideClick);
