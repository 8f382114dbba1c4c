// The two practice modes. Libre unlocks the settings and clears the display;
// Score locks them and draws the first question 100 ms later. Pressing Score
// while a question is open restarts the game.
import { hideEndGameMessage } from '../display/endMessage.js';
import { clearHighlights } from '../fingerboard/fretboard.js';
import { highlightChoice } from './choiceButtons.js';
import { freezeAlterations, toggleControlsFreeze } from './controlLock.js';
import { clearFreeModeDisplay } from './freeExploration.js';
import { startGame } from './operationLinks.js';
import { armPendingStep, cancelPendingStep } from './pendingStep.js';
import { showPanels } from './rightPanel.js';
import { resetScore } from './scoreReset.js';
import { state } from './state.js';

const FIRST_QUESTION_DELAY_MS = 100;
const MODE_BUTTONS = Object.freeze({ libre: 'modeLibre', score: 'modeScore' });
const DIMMED_MODE_OPACITY = '0.5';

function armFirstQuestion() {
  armPendingStep(FIRST_QUESTION_DELAY_MS, () => {
    clearHighlights();
    startGame();
  });
}

function lockSettings(locked) {
  toggleControlsFreeze(locked);
  freezeAlterations(locked);
}

export function setMode(mode) {
  cancelPendingStep();
  if (state.gameMode === 'score' && mode === 'score' && state.gameActive) {
    resetScore();
    clearHighlights();
    armFirstQuestion();
    return;
  }
  state.gameMode = mode;
  highlightChoice(MODE_BUTTONS, mode, DIMMED_MODE_OPACITY);
  showPanels();
  if (mode === 'libre') {
    lockSettings(false);
    hideEndGameMessage();
    resetScore();
    clearFreeModeDisplay();
    state.gameActive = false;
  } else {
    hideEndGameMessage();
    lockSettings(true);
    resetScore();
    armFirstQuestion();
  }
}
