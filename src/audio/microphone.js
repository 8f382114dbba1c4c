// The microphone in the page: the capture lifecycle and the live detection
// wired to the platform. What the detection needs of the practice state, and
// where a heard note, the level and a failed start go, are handed in.
import { createLiveDetection } from './liveDetection.js';
import { createMicrophoneCapture } from './microphoneCapture.js';
import { analysisWindowLength } from './pitch/detectorSettings.js';
import { EMPTY_METER, meterAppearance } from './pitch/levelMeter.js';

// `page` provides:
//   readSettings()              { gameMode, gameActive, instrument, playArea, rmsThreshold } now
//   choosePosition(string, fret) a steady note, handed on as a click on its position
//   showLevel(meter)            the level meter's look
//   failed()                    the switch and the panels back to off after a failed start
export function createMicrophone(page) {
  const detection = createLiveDetection({
    readSettings: page.readSettings,
    // Only the level counts; a call without one empties the meter.
    updateMicroDisplay: (note, frequency, rms) =>
      page.showLevel(rms === undefined ? EMPTY_METER : meterAppearance(rms, page.readSettings().rmsThreshold)),
    choosePosition: page.choosePosition,
  });

  return createMicrophoneCapture({
    // No rate asked for: the capture runs at the device's own.
    createAudioContext: () => new AudioContext(),
    requestStream: (constraints) => navigator.mediaDevices.getUserMedia(constraints),
    setInterval: (callback, ms) => window.setInterval(callback, ms),
    clearInterval: (handle) => window.clearInterval(handle),
    log: (...parts) => console.log(...parts),
    logError: (...parts) => console.error(...parts),
    windowLength: () => analysisWindowLength(page.readSettings().instrument),
    tick: detection.tick,
    resetOctaveFilter: detection.resetOctaveFilter,
    alert: (message) => window.alert(message),
    showMicroOff: page.failed,
  });
}
