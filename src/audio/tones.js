// Synthesized tones: the output context, its master gain, and the question and
// answer tones built from their schedules. Every tone makes its own nodes,
// schedules their whole life at once and keeps no reference to them.
import { pitchToFrequency } from '../music/noteNames.js';
import { state } from '../practice/state.js';
import { answerToneSchedule, targetToneSchedule } from './toneSchedule.js';

const OUTPUT_OPTIONS = { latencyHint: 'interactive', sampleRate: 44100 };
const MASTER_GAIN = 0.5;

let audioContext = null;
let masterGain = null;

function ignoreFailure() {}

function createOutputContext() {
  try {
    return new AudioContext(OUTPUT_OPTIONS);
  } catch (error) {
    // A device that cannot run at 44100 Hz still gets tones at its own rate.
    if (error?.name !== 'NotSupportedError') throw error;
    return new AudioContext({ latencyHint: OUTPUT_OPTIONS.latencyHint });
  }
}

function isSuspended() {
  return audioContext !== null && audioContext.state === 'suspended';
}

export function initAudio() {
  if (audioContext) return;
  audioContext = createOutputContext();
  masterGain = audioContext.createGain();
  masterGain.gain.value = MASTER_GAIN;
  masterGain.connect(audioContext.destination);
  if (isSuspended()) audioContext.resume().catch(ignoreFailure);
}

// Called right after initAudio when the sound switch is turned on.
export function resumeOnSoundSwitch() {
  if (isSuspended()) {
    audioContext.resume().catch((error) => console.error('Erreur resume audio:', error));
  }
}

// Called before a fingerboard click is handled: the click is the user gesture
// the platform may need before it lets the output run.
export function resumeOnPositionClick() {
  if (isSuspended()) audioContext.resume().catch(ignoreFailure);
}

// A tone reads the clock only once the output runs, so a tone that waited for
// a resume is not scheduled in the past.
function whenRunning(scheduleTone) {
  if (!isSuspended()) {
    scheduleTone(audioContext.currentTime);
    return;
  }
  audioContext.resume().then(() => scheduleTone(audioContext.currentTime), ignoreFailure);
}

function automate(param, events) {
  for (const { method, value, time } of events) param[method](value, time);
}

function startOscillator({ type, frequency }, destination, { start, stop }) {
  const oscillator = audioContext.createOscillator();
  oscillator.type = type;
  oscillator.frequency.value = frequency;
  oscillator.connect(destination);
  oscillator.start(start);
  oscillator.stop(stop);
}

function createEnvelope(events) {
  const envelope = audioContext.createGain();
  automate(envelope.gain, events);
  envelope.connect(masterGain);
  return envelope;
}

function scheduleTargetTone(tone) {
  startOscillator(tone.oscillator, createEnvelope(tone.envelope), tone);
}

function scheduleAnswerTone(tone) {
  const envelope = createEnvelope(tone.envelope);
  const filter = audioContext.createBiquadFilter();
  filter.type = tone.filter.type;
  filter.Q.value = tone.filter.Q;
  automate(filter.frequency, tone.filter.cutoff);
  filter.connect(envelope);

  const partialGain = audioContext.createGain();
  partialGain.gain.value = tone.partial.gain;
  partialGain.connect(filter);

  startOscillator(tone.oscillator, filter, tone);
  startOscillator(tone.partial, partialGain, tone);
}

function playTone(pitchName, makeSchedule, scheduleTone) {
  if (!state.soundMode || !audioContext) return;
  const frequency = pitchToFrequency(pitchName);
  whenRunning((startTime) => scheduleTone(makeSchedule(startTime, frequency)));
}

export function playTargetNote(pitchName) {
  playTone(pitchName, targetToneSchedule, scheduleTargetTone);
}

export function playAnswerNote(pitchName) {
  playTone(pitchName, answerToneSchedule, scheduleAnswerTone);
}
