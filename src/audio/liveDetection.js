// What each detection tick does with the live capture: reads the analyser
// for the detector and again for the level meter, runs the tick's state
// machine, then shows the level and hands a steady note's position on, to go
// where a click on that position goes. The page's reads and reactions are
// handed in.

import { createDetectionState, detectionTick } from './pitch/detectionTick.js';
import { NO_PITCH, frequencyLimits } from './pitch/detectorSettings.js';
import { resetOctaveFilter } from './pitch/octaveFilter.js';
import { createPitchDetector, rootMeanSquare } from './pitch/yinDetector.js';

// `page` provides:
//   readSettings()    { gameMode, gameActive, instrument, playArea, rmsThreshold } now
//   updateMicroDisplay(note, frequency, rms)   the level meter; no level empties it
//   choosePosition(string, fret)               the position the note was found at
export function createLiveDetection(page) {
  const detector = createPitchDetector();
  // Survives stops and starts; only the octave filter is reset by a stop.
  const state = createDetectionState();
  // The analyser's window is fixed for a capture, so these are reused.
  let pitchWindow = new Float32Array(0);
  let levelWindow = new Float32Array(0);

  function latestSamples(analyser, buffer) {
    const samples = buffer.length === analyser.fftSize ? buffer : new Float32Array(analyser.fftSize);
    analyser.getFloatTimeDomainData(samples);
    return samples;
  }

  function detectPitch(analyser, sampleRate, settings) {
    if (!analyser) return NO_PITCH;
    pitchWindow = latestSamples(analyser, pitchWindow);
    const limits = frequencyLimits(settings.instrument);
    return detector.detectPitch(pitchWindow, sampleRate, limits, settings.rmsThreshold);
  }

  // The meter reads the window on its own, a moment after the detector did.
  function measureLevel(analyser) {
    if (!analyser) return 0;
    levelWindow = latestSamples(analyser, levelWindow);
    return rootMeanSquare(levelWindow);
  }

  function tick(analyser, sampleRate) {
    const settings = page.readSettings();
    const detected = detectPitch(analyser, sampleRate, settings);
    const level = measureLevel(analyser);
    const outcome = detectionTick(state, detected, level, settings);
    if (outcome.meter) {
      if (outcome.pitchName === null) page.updateMicroDisplay();
      else page.updateMicroDisplay(outcome.pitchName, outcome.frequency, level);
    }
    if (outcome.route) page.choosePosition(outcome.route.string, outcome.route.fret);
  }

  return { tick, resetOctaveFilter: () => resetOctaveFilter(state) };
}
