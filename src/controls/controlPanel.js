// The mode buttons, the tones and microphone switches, the notation buttons
// and the parts of the right-hand panel: how each shows the practice state,
// and the intent each click reports.
import { whenSliceChanges } from '../display/whenSliceChanges.js';

// Each practice mode's button is named after it: `modeScore` for `score`.
const modeButtonId = (mode) => `mode${mode[0].toUpperCase()}${mode.slice(1)}`;
const DIMMED_MODE_OPACITY = '0.5';
const NOTATION_BUTTONS = Object.freeze({ latin: 'noteLatin', both: 'noteBoth', anglo: 'noteAnglo' });
const SWITCH_OFF_OPACITY = '0.5';
// The CSS display of each part of the right-hand panel while it shows.
const PANEL_DISPLAYS = Object.freeze({ containerA2: 'flex', gameStatus: 'flex', scoreTable: 'block', microSettings: 'block' });

// `modes`: every practice mode, each with its button in the page.
export function createControlPanel(dispatch, document, modes) {
  const element = (id) => document.getElementById(id);
  const modeButtons = Object.fromEntries(modes.map((mode) => [mode, modeButtonId(mode)]));
  const clicks = [
    ...Object.entries(modeButtons).map(([mode, id]) => [id, { type: 'setMode', mode }]),
    ['modeSound', { type: 'toggleSound' }],
    ['modeMicro', { type: 'toggleMicro' }],
    ...Object.entries(NOTATION_BUTTONS).map(([notation, id]) => [id, { type: 'setNotation', notation }]),
  ];
  for (const [id, intent] of clicks) element(id).addEventListener('click', () => dispatch(intent));

  // The chosen mode has the class `active`, full opacity and is pressed for a
  // screen reader; the others are dimmed.
  function showMode(gameMode) {
    for (const [mode, id] of Object.entries(modeButtons)) {
      element(id).classList.toggle('active', mode === gameMode);
      element(id).setAttribute('aria-pressed', String(mode === gameMode));
      element(id).style.opacity = mode === gameMode ? '1' : DIMMED_MODE_OPACITY;
    }
  }

  // The English-notation button carries the notation in `data-value` too.
  function showNotation(notation) {
    for (const [value, id] of Object.entries(NOTATION_BUTTONS)) {
      element(id).classList.toggle('active', value === notation);
      element(id).setAttribute('aria-pressed', String(value === notation));
    }
    element('noteAnglo').dataset.value = notation;
  }

  // The icon names its copy for screens of scale 1 beside the full picture, as the
  // page's other pictures do; the engine paints what srcset offers, so both change together.
  function showSwitch(buttonId, iconId, on, onImage, offImage) {
    element(buttonId).style.opacity = on ? '1' : SWITCH_OFF_OPACITY;
    element(buttonId).setAttribute('aria-pressed', String(on));
    const image = on ? onImage : offImage;
    const icon = element(iconId);
    if (icon.getAttribute('src') === image) return;
    icon.src = image;
    icon.srcset = `${image.replace('media/', 'media/1x/')} 1x, ${image} 2x`;
  }

  // `panels` tells, by id, whether each part of the right-hand panel shows.
  // A drill that plays its questions holds the tones on: the switch looks as
  // it does when on, and a screen reader hears it unavailable, since a press
  // changes nothing.
  function render({ gameMode, soundMode, soundForced, microMode, notation, panels }) {
    showMode(gameMode);
    showSwitch('modeSound', 'soundIcon', soundMode, 'media/son-on.png', 'media/son-off.png');
    if (soundForced) element('modeSound').setAttribute('aria-disabled', 'true');
    else element('modeSound').removeAttribute('aria-disabled');
    showSwitch('modeMicro', 'microIcon', microMode, 'media/micro-on.png', 'media/micro-off.png');
    showNotation(notation);
    for (const [id, shown] of Object.entries(panels)) element(id).style.display = shown ? PANEL_DISPLAYS[id] : 'none';
  }

  return { render: whenSliceChanges(render) };
}
