// The mode buttons, the tones and microphone switches, the notation buttons
// and the parts of the right-hand panel: how each shows the practice state,
// and the intent each click reports.
import { whenSliceChanges } from '../display/whenSliceChanges.js';

const MODE_BUTTONS = Object.freeze({ libre: 'modeLibre', score: 'modeScore', nommer: 'modeNommer' });
const DIMMED_MODE_OPACITY = '0.5';
const NOTATION_BUTTONS = Object.freeze({ latin: 'noteLatin', both: 'noteBoth', anglo: 'noteAnglo' });
const SWITCH_OFF_OPACITY = '0.5';

export function createControlPanel(dispatch, document) {
  const element = (id) => document.getElementById(id);
  const clicks = [
    ...Object.entries(MODE_BUTTONS).map(([mode, id]) => [id, { type: 'setMode', mode }]),
    ['modeSound', { type: 'toggleSound' }],
    ['modeMicro', { type: 'toggleMicro' }],
    ...Object.entries(NOTATION_BUTTONS).map(([notation, id]) => [id, { type: 'setNotation', notation }]),
  ];
  for (const [id, intent] of clicks) element(id).addEventListener('click', () => dispatch(intent));

  // The chosen mode has the class `active`, full opacity and is pressed for a
  // screen reader; the others are dimmed.
  function showMode(gameMode) {
    for (const [mode, id] of Object.entries(MODE_BUTTONS)) {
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

  // `panels` gives the CSS display of each part of the right-hand panel by id.
  function render({ gameMode, soundMode, microMode, notation, panels }) {
    showMode(gameMode);
    showSwitch('modeSound', 'soundIcon', soundMode, 'media/son-on.png', 'media/son-off.png');
    showSwitch('modeMicro', 'microIcon', microMode, 'media/micro-on.png', 'media/micro-off.png');
    showNotation(notation);
    for (const [id, display] of Object.entries(panels)) element(id).style.display = display;
  }

  return { render: whenSliceChanges(render) };
}
