// The score game locks the play area, the instrument and view buttons and the
// sharp and flat switches, so the settings stay fixed for a whole game. A
// locked control is disabled, dimmed, shows the not-allowed cursor, takes no
// pointer input and has its click action held back until it is unlocked.
import './controlLock.css';
import { playAreaInputs } from '../fingerboard/playArea.js';
import {
  CHOSEN_OPACITY,
  INSTRUMENT_BUTTONS,
  UNCHOSEN_OPACITY,
  VIEW_BUTTONS,
  highlightChoice,
} from './choiceButtons.js';

const RESET_IMAGE_IDS = Object.freeze(['stringResetImage', 'fretResetImage']);
const CHOICE_BUTTON_IDS = Object.freeze([
  ...Object.values(INSTRUMENT_BUTTONS),
  ...Object.values(VIEW_BUTTONS),
]);
const ALTERATION_IDS = Object.freeze(['includeSharp', 'includeFlat']);

const LOCKED_OPACITY = '0.5';

const suspendedClickActions = new Map();
const element = (id) => document.getElementById(id);

function lock(control) {
  if ('disabled' in control) control.disabled = true;
  control.style.opacity = LOCKED_OPACITY;
  control.style.cursor = 'not-allowed';
  control.classList.add('locked');
  if (!suspendedClickActions.has(control)) {
    suspendedClickActions.set(control, control.onclick);
    control.onclick = null;
  }
}

// Enables the control and gives back its click action; the caller sets the
// opacity and cursor each kind of control returns to.
function unlock(control) {
  if ('disabled' in control) control.disabled = false;
  control.classList.remove('locked');
  if (suspendedClickActions.has(control)) {
    control.onclick = suspendedClickActions.get(control);
    suspendedClickActions.delete(control);
  }
}

function lockableSettings() {
  return [...playAreaInputs(), element('presetSelect')];
}

function toggleControlsFreeze(locked, { instrument, viewMode }) {
  const resetImages = RESET_IMAGE_IDS.map(element);
  const choiceButtons = CHOICE_BUTTON_IDS.map(element);
  for (const control of [...lockableSettings(), ...resetImages, ...choiceButtons]) {
    if (locked) lock(control);
    else unlock(control);
  }
  if (locked) return;
  for (const control of lockableSettings()) {
    control.style.opacity = '';
    control.style.cursor = '';
  }
  for (const image of resetImages) {
    image.style.opacity = '1';
    image.style.cursor = 'pointer';
  }
  // The `active` class already follows the state; only the opacity changed.
  highlightChoice(INSTRUMENT_BUTTONS, instrument, UNCHOSEN_OPACITY);
  highlightChoice(VIEW_BUTTONS, viewMode, UNCHOSEN_OPACITY);
  for (const button of choiceButtons) button.style.cursor = '';
}

// Unlocked, both switches show at full opacity whether on or off: their state
// shows by the class `active` alone.
function freezeAlterations(locked) {
  for (const control of ALTERATION_IDS.map(element)) {
    if (locked) {
      lock(control);
    } else {
      unlock(control);
      control.style.opacity = CHOSEN_OPACITY;
      control.style.cursor = 'pointer';
    }
  }
}

// `choices` holds the instrument and view in force, whose buttons show chosen
// again once unlocked.
export function lockSettings(locked, choices) {
  toggleControlsFreeze(locked, choices);
  freezeAlterations(locked);
}
