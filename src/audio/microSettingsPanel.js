// The microphone settings panel: the sensitivity slider, which sets the level
// gate, and the level meter.

import { EMPTY_METER, meterAppearance } from './pitch/levelMeter.js';
import { state } from '../practice/state.js';
import { sensitivityToThreshold } from './pitch/sensitivity.js';

// The detector's gate and the meter's colours read it at every tick.
export function rmsThreshold() {
  return sensitivityToThreshold(state.sensitivity);
}

function showSensitivity(slider) {
  slider.value = String(state.sensitivity);
  document.getElementById('rmsThresholdValue').textContent = String(state.sensitivity);
}

// Starts from the launch setting whatever the slider shows, and follows the
// slider continuously while it is dragged.
export function initSensitivity() {
  const slider = document.getElementById('rmsThresholdSlider');
  showSensitivity(slider);
  slider.addEventListener('input', () => {
    state.sensitivity = parseInt(slider.value, 10);
    showSensitivity(slider);
  });
}

// The bar is part of the page from the start and never replaced; it is looked
// up once, at the first tick that draws it.
let meterBar = null;

// Only the level counts; a call without one empties the meter.
export function updateMicroDisplay(note, frequency, rms) {
  const { widthPercent, colour } = rms === undefined ? EMPTY_METER : meterAppearance(rms, rmsThreshold());
  meterBar ??= document.getElementById('vuMeter');
  meterBar.style.width = `${widthPercent}%`;
  meterBar.style.backgroundColor = colour;
}
