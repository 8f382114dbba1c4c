// The microphone settings panel, drawn from the state: the sensitivity slider
// with its value, and the level meter. A move of the slider is reported as an
// intent, continuously while it is dragged.
import { whenSliceChanges } from './whenSliceChanges.js';

export function createMicroSettings(dispatch, document) {
  const slider = document.getElementById('rmsThresholdSlider');
  const value = document.getElementById('rmsThresholdValue');
  const meterBar = document.getElementById('vuMeter');
  slider.addEventListener('input', () => dispatch({ type: 'setSensitivity', sensitivity: parseInt(slider.value, 10) }));

  const showSensitivity = whenSliceChanges(({ sensitivity }) => {
    slider.value = String(sensitivity);
    value.textContent = String(sensitivity);
  });
  // `meter` is the bar's look, { widthPercent, colour }, made anew at each tick.
  const showLevel = whenSliceChanges(({ widthPercent, colour }) => {
    meterBar.style.width = `${widthPercent}%`;
    meterBar.style.backgroundColor = colour;
  });

  function render({ sensitivity, meter }) {
    showSensitivity({ sensitivity });
    showLevel(meter);
  }

  return { render };
}
