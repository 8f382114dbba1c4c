// The microphone settings panel, drawn from the state: the sensitivity slider
// with its value, the level meter, the input recorded from and the quick
// detection. A move of the slider is reported as an intent, continuously while
// it is dragged; so are a choice of input and the quick detection's box.
import { whenSliceChanges } from './whenSliceChanges.js';

// The panel's own texts.
const TEXTS = Object.freeze({
  inputLabel: 'Entrée',
  defaultMark: ' (par défaut)',
  // Where the server's default is not one of the inputs (a monitor, say).
  defaultOnly: 'Entrée par défaut',
  quickDetection: 'Détection rapide',
});

function option(document, value, text) {
  const entry = document.createElement('option');
  entry.value = value;
  entry.textContent = text;
  return entry;
}

export function createMicroSettings(dispatch, document) {
  const slider = document.getElementById('rmsThresholdSlider');
  const value = document.getElementById('rmsThresholdValue');
  const meterBar = document.getElementById('vuMeter');
  const inputRow = document.getElementById('microphoneInputRow');
  const inputList = document.getElementById('microphoneInput');
  const quick = document.getElementById('quickDetection');
  document.getElementById('microphoneInputLabel').textContent = TEXTS.inputLabel;
  document.getElementById('quickDetectionLabel').textContent = TEXTS.quickDetection;
  slider.addEventListener('input', () => dispatch({ type: 'setSensitivity', sensitivity: parseInt(slider.value, 10) }));
  inputList.addEventListener('change', () => dispatch({ type: 'chooseMicrophoneInput', input: inputList.value }));
  quick.addEventListener('change', () => dispatch({ type: 'toggleQuickDetection' }));

  const showSensitivity = whenSliceChanges(({ sensitivity }) => {
    slider.value = String(sensitivity);
    value.textContent = String(sensitivity);
  });
  // `meter` is the bar's look, { widthPercent, colour }, made anew at each tick.
  const showLevel = whenSliceChanges(({ widthPercent, colour }) => {
    meterBar.style.width = `${widthPercent}%`;
    meterBar.style.backgroundColor = colour;
  });
  // The server's default first, marked, as the value ''; the others by name. With
  // nothing listed (the page outside the program, or no server) there is nothing to
  // choose and the row is hidden.
  const showInputs = whenSliceChanges(({ inputs, input }) => {
    inputRow.style.display = inputs.length > 0 ? 'block' : 'none';
    const defaultInput = inputs.find((each) => each.isDefault);
    const entries = [option(document, '', defaultInput ? defaultInput.description + TEXTS.defaultMark : TEXTS.defaultOnly)];
    for (const each of inputs) if (!each.isDefault) entries.push(option(document, each.name, each.description));
    inputList.replaceChildren(...entries);
    inputList.value = input;
    // A description longer than the list is wide is read whole in its tooltip.
    inputList.title = entries.find((entry) => entry.value === input)?.textContent ?? '';
  });
  const showQuick = whenSliceChanges(({ quickDetection }) => {
    quick.checked = quickDetection;
  });

  function render({ sensitivity, meter, inputs, input, quickDetection }) {
    showSensitivity({ sensitivity });
    showLevel(meter);
    showInputs({ inputs, input });
    showQuick({ quickDetection });
  }

  return { render };
}
