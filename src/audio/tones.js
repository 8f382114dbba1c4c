// Synthesized tones: the output context, its master gain, and the question and
// answer tones built from their schedules. Every tone makes its own nodes,
// schedules their whole life at once and keeps no reference to them. The
// output context is made once, by the first `initAudio`, and lives on.
import { midiToFrequency } from '../music/noteNames.js';
import { answerToneSchedule, targetToneSchedule } from './toneSchedule.js';

const OUTPUT_OPTIONS = Object.freeze({ latencyHint: 'interactive', sampleRate: 44100 });
const MASTER_GAIN = 0.5;

// The platform builds an oscillator type's wave tables when the first oscillator of that
// type is made, about 16 ms for the triangle here. One of each, made with the output and
// never started, spares the first tone that wait.
const TONE_WAVES = Object.freeze(['triangle', 'sine']);

// Scheduled at the clock's reading, a tone can still start late: the platform renders the
// output a few quanta at a time, and what it has rendered while the tone was being built is
// behind it. Its oscillators then start at once, but its envelope is already past the
// attack, and the tone begins with a click, shorter by what it lost (1 to 9 ms, measured,
// and tens of ms on a loaded machine). So every node is made first, the clock read last,
// and the tone placed this far after it.
export const TONE_START_LEAD = 0.005;

function ignoreFailure() {}

function automate(param, events) {
  for (const { method, value, time } of events) param[method](value, time);
}

function createOscillator(context, { type, frequency }, destination) {
  const oscillator = context.createOscillator();
  oscillator.type = type;
  oscillator.frequency.value = frequency;
  oscillator.connect(destination);
  return oscillator;
}

function startOscillators(oscillators, { start, stop }) {
  for (const oscillator of oscillators) {
    oscillator.start(start);
    oscillator.stop(stop);
  }
}

function createEnvelope(context, output) {
  const envelope = context.createGain();
  envelope.connect(output);
  return envelope;
}

// Each tone's nodes are made from its recipe's make-up (`shape`, its times aside); the
// function returned places the recipe, at its times, on those nodes.
function buildTargetTone(context, output, shape) {
  const envelope = createEnvelope(context, output);
  const oscillator = createOscillator(context, shape.oscillator, envelope);
  return (tone) => {
    automate(envelope.gain, tone.envelope);
    startOscillators([oscillator], tone);
  };
}

function buildAnswerTone(context, output, shape) {
  const envelope = createEnvelope(context, output);
  const filter = context.createBiquadFilter();
  filter.type = shape.filter.type;
  filter.Q.value = shape.filter.Q;
  filter.connect(envelope);
  const partialGain = context.createGain();
  partialGain.gain.value = shape.partial.gain;
  partialGain.connect(filter);
  const oscillators = [
    createOscillator(context, shape.oscillator, filter),
    createOscillator(context, shape.partial, partialGain),
  ];
  return (tone) => {
    automate(envelope.gain, tone.envelope);
    automate(filter.frequency, tone.filter.cutoff);
    startOscillators(oscillators, tone);
  };
}

const TONES = Object.freeze({
  target: { makeSchedule: targetToneSchedule, build: buildTargetTone },
  answer: { makeSchedule: answerToneSchedule, build: buildAnswerTone },
});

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
    for (const type of TONE_WAVES) context.createOscillator().type = type;
    if (isSuspended()) context.resume().catch(ignoreFailure);
  }

  // The switch reports a failed resume; a click, whose gesture the platform
  // may need before the output runs, lets it pass quietly.
  function resumeOutput({ reportFailure }) {
    if (!isSuspended()) return;
    const onFailure = reportFailure ? (error) => platform.logError('Erreur resume audio:', error) : ignoreFailure;
    context.resume().catch(onFailure);
  }

  // A tone is made only once the output runs, so a tone that waited for a
  // resume is not scheduled in the past.
  function whenRunning(makeTone) {
    if (!isSuspended()) {
      makeTone();
      return;
    }
    context.resume().then(makeTone, ignoreFailure);
  }

  // `tone` is 'target' (a question, or a note replayed) or 'answer'. Nothing
  // sounds before the output exists.
  function playTone({ tone, midi }) {
    if (!context) return;
    const { makeSchedule, build } = TONES[tone];
    const frequency = midiToFrequency(midi);
    whenRunning(() => {
      const place = build(context, masterGain, makeSchedule(0, frequency));
      place(makeSchedule(context.currentTime + TONE_START_LEAD, frequency));
    });
  }

  return { initAudio, resumeOutput, playTone };
}
