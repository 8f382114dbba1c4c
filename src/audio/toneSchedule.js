// The two tone recipes as plain data on the audio clock, so they can be
// checked without an audio context. An automation event names the AudioParam
// method that plays it; events are listed in time order, each ramp starting
// from the event before it.

const TONE_LENGTH = 0.6;

function setValue(value, time) {
  return { method: 'setValueAtTime', value, time };
}

function linearRamp(value, time) {
  return { method: 'linearRampToValueAtTime', value, time };
}

function exponentialRamp(value, time) {
  return { method: 'exponentialRampToValueAtTime', value, time };
}

// Question tone: a soft triangle with a short swell, a plateau and a fade.
export function targetToneSchedule(startTime, frequency) {
  const at = (offset) => startTime + offset;
  return {
    oscillator: { type: 'triangle', frequency },
    start: startTime,
    stop: at(TONE_LENGTH),
    envelope: [
      setValue(0, at(0)),
      linearRamp(0.3, at(0.01)),
      linearRamp(0.2, at(0.05)),
      setValue(0.2, at(0.4)),
      linearRamp(0, at(TONE_LENGTH)),
    ],
  };
}

// Answer tone: a plucked triangle brightened by its octave partial, through a
// low-pass whose cutoff closes quickly; the envelope never quite reaches 0
// because an exponential ramp cannot.
export function answerToneSchedule(startTime, frequency) {
  const at = (offset) => startTime + offset;
  return {
    oscillator: { type: 'triangle', frequency },
    partial: { type: 'sine', frequency: 2 * frequency, gain: 0.15 },
    filter: {
      type: 'lowpass',
      Q: 0.5,
      cutoff: [setValue(10 * frequency, at(0)), exponentialRamp(6 * frequency, at(0.15))],
    },
    start: startTime,
    stop: at(TONE_LENGTH),
    envelope: [
      setValue(0, at(0)),
      linearRamp(0.4, at(0.002)),
      exponentialRamp(0.25, at(0.05)),
      exponentialRamp(0.05, at(0.25)),
      linearRamp(0.001, at(TONE_LENGTH)),
    ],
  };
}
