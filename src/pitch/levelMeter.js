// Look of the microphone level bar: its width against a full scale of RMS 0.1
// and its colour against the current level gate threshold.

const METER_FULL_SCALE = 0.1;

export const METER_COLOURS = Object.freeze({
  belowGate: '#999',
  good: '#4CAF50',
  medium: '#FFC107',
  strong: '#F44336',
});

export const EMPTY_METER = Object.freeze({ widthPercent: 0, colour: METER_COLOURS.good });

function meterColour(level, threshold) {
  if (level < threshold) return METER_COLOURS.belowGate;
  if (level < 2 * threshold) return METER_COLOURS.good;
  if (level < 4 * threshold) return METER_COLOURS.medium;
  return METER_COLOURS.strong;
}

export function meterAppearance(level, threshold) {
  return {
    widthPercent: Math.min((level / METER_FULL_SCALE) * 100, 100),
    colour: meterColour(level, threshold),
  };
}
