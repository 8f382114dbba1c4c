// The two practice modes. Libre unlocks the settings and clears the display;
// Score locks them and draws the first question 100 ms later. Pressing Score
// while a question is open restarts the game.
import { hideEndGameMessage } from '../display/endMessage.js';
import { clearHighlights } from '../fingerboard/fretboard.js';
import { freezeAlterations, toggleControlsFreeze } from './controlLock.js';
import { clearFreeModeDisplay } from './freeExploration.js';
import { startGame } from './operationLinks.js';
import { armPendingStep, cancelPendingStep } from './pendingStep.js';
import { showPanels } from './rightPanel.js';
import { resetScore } from './scoreReset.js';
import { state } from './state.js';

const FIRST_QUESTION_DELAY_MS = 100;
const DIMMED_MODE_OPACITY = '0.5';

function armFirstQuestion() {
  armPendingStep(FIRST_QUESTION_DELAY_MS, () => {
    clearHighlights();
    startGame();
  });
}

function highlightModeButton(mode) {
  for (const [id, buttonMode] of [['modeLibre', 'libre'], ['modeScore', 'score']]) {
    const button = document.getElementById(id);
    const chosen = buttonMode === mode;
    button.classList.toggle('active', chosen);
    button.style.opacity = chosen ? '1' : DIMMED_MODE_OPACITY;
  }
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
  highlightModeButton(mode);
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
