// The microphone settings panel: the sensitivity slider with its value, and
// the level meter. A move of the slider is handed to the intent connected by
// the page's entry.

const slider = () => document.getElementById('rmsThresholdSlider');

// Follows the slider continuously while it is dragged.
export function connectSensitivity({ setSensitivity }) {
  slider().addEventListener('input', () => setSensitivity(parseInt(slider().value, 10)));
}

export function showSensitivity(sensitivity) {
  slider().value = String(sensitivity);
  document.getElementById('rmsThresholdValue').textContent = String(sensitivity);
}

// The bar is part of the page from the start and never replaced; it is looked
// up once, at the first tick that draws it.
let meterBar = null;

// `meter` is the bar's look: { widthPercent, colour }.
export function showLevel({ widthPercent, colour }) {
  meterBar ??= document.getElementById('vuMeter');
  meterBar.style.width = `${widthPercent}%`;
  meterBar.style.backgroundColor = colour;
}
