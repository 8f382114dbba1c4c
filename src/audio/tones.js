// Synthesized tones: the output context, its master gain, and the question and
// answer tones built from their schedules. Every tone makes its own nodes,
// schedules their whole life at once and keeps no reference to them. The
// output context is made once, by the first `initAudio`, and lives on.
import { midiToFrequency } from '../music/noteNames.js';
import { answerToneSchedule, targetToneSchedule } from './toneSchedule.js';

const OUTPUT_OPTIONS = Object.freeze({ latencyHint: 'interactive', sampleRate: 44100 });
const MASTER_GAIN = 0.5;
const TONES = Object.freeze({
  target: { makeSchedule: targetToneSchedule, schedule: scheduleTargetTone },
  answer: { makeSchedule: answerToneSchedule, schedule: scheduleAnswerTone },
});

function ignoreFailure() {}

function automate(param, events) {
  for (const { method, value, time } of events) param[method](value, time);
}

function startOscillator(context, { type, frequency }, destination, { start, stop }) {
  const oscillator = context.createOscillator();
  oscillator.type = type;
  oscillator.frequency.value = frequency;
  oscillator.connect(destination);
  oscillator.start(start);
  oscillator.stop(stop);
}

function createEnvelope(context, output, events) {
  const envelope = context.createGain();
  automate(envelope.gain, events);
  envelope.connect(output);
  return envelope;
}

function scheduleTargetTone(context, output, tone) {
  startOscillator(context, tone.oscillator, createEnvelope(context, output, tone.envelope), tone);
}

function scheduleAnswerTone(context, output, tone) {
  const envelope = createEnvelope(context, output, tone.envelope);
  const filter = context.createBiquadFilter();
  filter.type = tone.filter.type;
  filter.Q.value = tone.filter.Q;
  automate(filter.frequency, tone.filter.cutoff);
  filter.connect(envelope);

  const partialGain = context.createGain();
  partialGain.gain.value = tone.partial.gain;
  partialGain.connect(filter);

  startOscillator(context, tone.oscillator, filter, tone);
  startOscillator(context, tone.partial, partialGain, tone);
}

// `platform` provides:
//   createAudioContext(options)   a Web Audio context
//   logError(...parts)            the developer log
export function createTones(platform) {
  let context = null;
  let masterGain = null;

  function createOutputContext() {
    try {
      return platform.createAudioContext(OUTPUT_OPTIONS);
    } catch (error) {
      // A device that cannot run at 44100 Hz still gets tones at its own rate.
      if (error?.name !== 'NotSupportedError') throw error;
      return platform.createAudioContext({ latencyHint: OUTPUT_OPTIONS.latencyHint });
    }
  }

  const isSuspended = () => context !== null && context.state === 'suspended';

  function initAudio() {
    if (context) return;
    context = createOutputContext();
    masterGain = context.createGain();
    masterGain.gain.value = MASTER_GAIN;
    masterGain.connect(context.destination);
    if (isSuspended()) context.resume().catch(ignoreFailure);
  }

  // The switch reports a failed resume; a click, whose gesture the platform
  // may need before the output runs, lets it pass quietly.
  function resumeOutput({ reportFailure }) {
    if (!isSuspended()) return;
    const onFailure = reportFailure ? (error) => platform.logError('Erreur resume audio:', error) : ignoreFailure;
    context.resume().catch(onFailure);
  }

  // A tone reads the clock only once the output runs, so a tone that waited
  // for a resume is not scheduled in the past.
  function whenRunning(scheduleTone) {
    if (!isSuspended()) {
      scheduleTone(context.currentTime);
      return;
    }
    context.resume().then(() => scheduleTone(context.currentTime), ignoreFailure);
  }

  // `tone` is 'target' (a question, or a note replayed) or 'answer'. Nothing
  // sounds before the output exists.
  function playTone({ tone, midi }) {
    if (!context) return;
    const { makeSchedule, schedule } = TONES[tone];
    const frequency = midiToFrequency(midi);
    whenRunning((startTime) => schedule(context, masterGain, makeSchedule(startTime, frequency)));
  }

  return { initAudio, resumeOutput, playTone };
}
