// The mode and settings buttons, the tones and microphone switches and the
// parts of the right-hand panel: how each shows the practice state, and the
// intent each click hands on. Actions are set as `onclick` so that locking a
// control can hold its action back and give it back.
import { INSTRUMENT_BUTTONS, UNCHOSEN_OPACITY, VIEW_BUTTONS, highlightChoice } from './choiceButtons.js';

const MODE_BUTTONS = Object.freeze({ libre: 'modeLibre', score: 'modeScore' });
const DIMMED_MODE_OPACITY = '0.5';
const NOTATION_BUTTONS = Object.freeze({ latin: 'noteLatin', both: 'noteBoth', anglo: 'noteAnglo' });
const ACCIDENTAL_SWITCHES = Object.freeze(['includeSharp', 'includeFlat']);
const SWITCH_OFF_OPACITY = '0.5';

const element = (id) => document.getElementById(id);

// `intents` are the controller's operations of the same names.
export function connectControls(intents) {
  const clickActions = [
    ['modeLibre', () => intents.setMode('libre')],
    ['modeScore', () => intents.setMode('score')],
    ['modeSound', () => intents.toggleSound()],
    ['modeMicro', () => intents.toggleMicro()],
    ...Object.entries(NOTATION_BUTTONS).map(([notation, id]) => [id, () => intents.setNotation(notation)]),
    ['includeSharp', () => intents.toggleAlteration('sharp')],
    ['includeFlat', () => intents.toggleAlteration('flat')],
    ...Object.entries(INSTRUMENT_BUTTONS).map(([instrument, id]) => [id, () => intents.setInstrument(instrument)]),
    ...Object.entries(VIEW_BUTTONS).map(([viewMode, id]) => [id, () => intents.setView(viewMode)]),
  ];
  for (const [id, action] of clickActions) element(id).onclick = action;
}

export function showMode(mode) {
  highlightChoice(MODE_BUTTONS, mode, DIMMED_MODE_OPACITY);
}

export function showInstrument(instrument) {
  highlightChoice(INSTRUMENT_BUTTONS, instrument, UNCHOSEN_OPACITY);
}

export function showView(viewMode) {
  highlightChoice(VIEW_BUTTONS, viewMode, UNCHOSEN_OPACITY);
}

// The English-notation button carries the notation in `data-value` too.
export function showNotation(notation) {
  for (const [value, id] of Object.entries(NOTATION_BUTTONS)) {
    element(id).classList.toggle('active', value === notation);
  }
  element('noteAnglo').dataset.value = notation;
}

// On is the class `active` with data-checked "true", off no class and "false".
export function showAccidentals(accidentals) {
  for (const id of ACCIDENTAL_SWITCHES) {
    const on = accidentals[id];
    element(id).classList.toggle('active', on);
    element(id).dataset.checked = on ? 'true' : 'false';
  }
}

function showSwitch(buttonId, iconId, on, onImage, offImage) {
  element(buttonId).style.opacity = on ? '1' : SWITCH_OFF_OPACITY;
  element(iconId).src = on ? onImage : offImage;
}

export function showTones(on) {
  showSwitch('modeSound', 'soundIcon', on, 'media/son-on.png', 'media/son-off.png');
}

export function showMicrophone(on) {
  showSwitch('modeMicro', 'microIcon', on, 'media/micro-on.png', 'media/micro-off.png');
}

// `displays` gives the CSS display of each part of the right-hand panel by id.
export function showPanels(displays) {
  for (const [id, display] of Object.entries(displays)) element(id).style.display = display;
}
