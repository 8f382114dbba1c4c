// The microphone settings panel, drawn from the state: the sensitivity slider
// with its value, the level meter, the input recorded from and the quick
// detection. A move of the slider is reported as an intent, continuously while
// it is dragged; so are a choice of input and the quick detection's box.
import { textsOf } from '../texts/catalog.js';
import { whenSliceChanges } from './whenSliceChanges.js';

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
  // The server's default first, marked, as the value ''; the others by name, as the
  // server describes them, in whatever language it speaks. With nothing listed (the page
  // outside the program, or no server) there is nothing to choose and the row is hidden.
  const showInputs = whenSliceChanges(({ inputs, input, language }) => {
    const texts = textsOf(language);
    inputRow.style.display = inputs.length > 0 ? 'block' : 'none';
    const defaultInput = inputs.find((each) => each.isDefault);
    const entries = [option(document, '', defaultInput ? texts.defaultInput(defaultInput.description) : texts.defaultInputOnly)];
    for (const each of inputs) if (!each.isDefault) entries.push(option(document, each.name, each.description));
    inputList.replaceChildren(...entries);
    inputList.value = input;
    // A description longer than the list is wide is read whole in its tooltip.
    inputList.title = entries.find((entry) => entry.value === input)?.textContent ?? '';
  });
  const showQuick = whenSliceChanges(({ quickDetection }) => {
    quick.checked = quickDetection;
  });

  function render({ sensitivity, meter, inputs, input, quickDetection, language }) {
    showSensitivity({ sensitivity });
    showLevel(meter);
    showInputs({ inputs, input, language });
    showQuick({ quickDetection });
  }

  return { render };
}
