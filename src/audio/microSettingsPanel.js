// The microphone settings panel: the sensitivity slider, which sets the level
// gate, and the level meter.

import { EMPTY_METER, meterAppearance } from './pitch/levelMeter.js';
import { LAUNCH_SENSITIVITY, sensitivityToThreshold } from './pitch/sensitivity.js';

// Read by the detector's gate and the meter's colours at every tick.
export let RMS_THRESHOLD = sensitivityToThreshold(LAUNCH_SENSITIVITY);

function applySensitivity(sensitivity) {
  RMS_THRESHOLD = sensitivityToThreshold(sensitivity);
  document.getElementById('rmsThresholdValue').textContent = String(sensitivity);
}

// Starts from the launch setting whatever the slider shows, and follows the
// slider continuously while it is dragged.
export function initSensitivity() {
  const slider = document.getElementById('rmsThresholdSlider');
  slider.value = String(LAUNCH_SENSITIVITY);
  applySensitivity(LAUNCH_SENSITIVITY);
  slider.addEventListener('input', () => applySensitivity(parseInt(slider.value, 10)));
}

// The bar is part of the page from the start and never replaced; it is looked
// up once, at the first tick that draws it.
let meterBar = null;

// Only the level counts; a call without one empties the meter.
export function updateMicroDisplay(note, frequency, rms) {
  const { widthPercent, colour } = rms === undefined ? EMPTY_METER : meterAppearance(rms, RMS_THRESHOLD);
  meterBar ??= document.getElementById('vuMeter');
  meterBar.style.width = `${widthPercent}%`;
  meterBar.style.backgroundColor = colour;
}
