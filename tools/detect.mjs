// Runs the microphone's pitch detection over a WAV recording and prints, for
// every 60 ms tick (or every tick of "Détection rapide"), the frequency heard, its pitch name, the stability count
// and the positions that would be answered.
//
//   node tools/detect.mjs [options] <file.wav>

import { parseArgs } from 'node:util';
import { sensitivityToThreshold, LAUNCH_SENSITIVITY } from '../src/practice/rules/sensitivity.js';
import { DETECTION_INTERVAL, LOWEST_SAMPLE_RATE, QUICK_DETECTION, STABILITY_THRESHOLD } from '../src/pitch/detectorSettings.js';
import { HIGHEST_FRET, stringCountOf } from '../src/music/noteTables.js';
import { offlineWindowLength, runOfflineDetection } from './detect/offlineDetection.mjs';
import { WavError, openFileSource, openWav } from './detect/wavFile.mjs';

const USAGE = `usage: node tools/detect.mjs [options] <file.wav>

Replays the microphone's pitch detection over a recording (PCM 8/16/24/32-bit
or float 32/64-bit, any number of channels, analysed at the file's rate, which
must be at least ${LOWEST_SAMPLE_RATE} Hz; the window scales with the rate).

options:
  --instrument guitare|basse  window length and frequency limits (default guitare)
  --sensitivity 1-100         level gate setting (default ${LAUNCH_SENSITIVITY})
  --strings A-B               strings in play (default all)
  --frets A-B                 frets in play (default 0-${HIGHEST_FRET})
  --quick                     "Détection rapide": a tick every ${QUICK_DETECTION.interval} ms,
                              ${QUICK_DETECTION.stableTicks} ticks in a row (default: ${DETECTION_INTERVAL} ms, ${STABILITY_THRESHOLD}), the
                              guitar's window on the bass too
  --help                      show this text`;

class UsageError extends Error {}
class InputError extends Error {}

function parseRange(text, lowest, highest, option) {
  const match = /^(\d+)-(\d+)$/.exec(text);
  const bounds = match ? [Number(match[1]), Number(match[2])].sort((a, b) => a - b) : [];
  if (!match || bounds[0] < lowest || bounds[1] > highest) {
    throw new UsageError(`--${option} takes a range such as ${lowest}-${highest} within ${lowest} to ${highest}`);
  }
  return bounds;
}

function readOptions(argv) {
  let parsed;
  try {
    parsed = parseArgs({
      args: argv,
      allowPositionals: true,
      options: {
        instrument: { type: 'string', default: 'guitare' },
        sensitivity: { type: 'string', default: String(LAUNCH_SENSITIVITY) },
        strings: { type: 'string' },
        frets: { type: 'string' },
        quick: { type: 'boolean', default: false },
        help: { type: 'boolean', default: false },
      },
    });
  } catch (error) {
    throw new UsageError(error.message);
  }
  const { values, positionals } = parsed;
  if (values.help) return { help: true };
  if (positionals.length !== 1) throw new UsageError('give exactly one WAV file');
  const instrument = values.instrument;
  // A string count comes only for guitare and basse.
  const stringCount = stringCountOf(instrument);
  if (!Number.isInteger(stringCount)) throw new UsageError('--instrument is guitare or basse');
  const sensitivity = Number(values.sensitivity);
  if (!Number.isInteger(sensitivity) || sensitivity < 1 || sensitivity > 100) {
    throw new UsageError('--sensitivity is a whole number from 1 to 100');
  }
  const [lowString, highString] = parseRange(values.strings ?? `1-${stringCount}`, 1, stringCount, 'strings');
  const [lowFret, highFret] = parseRange(values.frets ?? `0-${HIGHEST_FRET}`, 0, HIGHEST_FRET, 'frets');
  return {
    file: positionals[0],
    instrument,
    rmsThreshold: sensitivityToThreshold(sensitivity),
    quick: values.quick,
    playArea: { strings: { low: lowString, high: highString }, frets: { low: lowFret, high: highFret } },
  };
}

const hertz = (frequency) => (frequency > 0 ? frequency.toFixed(2) : '-');

function formatTick({ time, detected, frequency, pitchName, stability, route }) {
  const columns = [
    time.toFixed(3).padStart(7),
    hertz(detected).padStart(11),
    hertz(frequency).padStart(12),
    (pitchName || '-').padEnd(5),
    String(stability).padStart(9),
  ];
  if (route) columns.push(` ${route.pitchName} -> string ${route.string} fret ${route.fret}`);
  return columns.join('  ');
}

// Opens the recording and checks that there is something the detector can
// analyse at its rate. The caller closes the source.
function openRecording(file, source) {
  const recording = openWav(source);
  const { sampleRate, frameCount } = recording;
  if (sampleRate < LOWEST_SAMPLE_RATE) {
    throw new InputError(
      `${file}: ${sampleRate} Hz is too low a rate: the detector needs at least ${LOWEST_SAMPLE_RATE} Hz ` +
        'to tell the highest notes from their neighbours',
    );
  }
  if (frameCount === 0) throw new InputError(`${file}: the recording holds no samples`);
  const duration = frameCount / sampleRate;
  if (duration < DETECTION_INTERVAL / 1000) {
    throw new InputError(`${file}: ${duration.toFixed(3)} s is shorter than one ${DETECTION_INTERVAL} ms tick`);
  }
  return recording;
}

function openSource(file) {
  try {
    return openFileSource(file);
  } catch (error) {
    throw new InputError(`cannot read ${file}: ${error.message}`);
  }
}

// Prints the header line, then one line per tick as the recording is read.
function replay(file, source, { instrument, rmsThreshold, playArea, quick }) {
  const { sampleRate, channels, frameCount, blocks } = openRecording(file, source);
  const channelText = channels === 1 ? '1 channel' : `${channels} channels`;
  console.log(
    `# ${file}: ${sampleRate} Hz, ${channelText}, ${(frameCount / sampleRate).toFixed(3)} s; ` +
      `${instrument}, window ${offlineWindowLength(instrument, sampleRate, quick)}, threshold ${rmsThreshold}, ` +
      `strings ${playArea.strings.low}-${playArea.strings.high}, frets ${playArea.frets.low}-${playArea.frets.high}` +
      (quick ? ', quick' : ''),
  );
  console.log(' time_s  detected_hz  frequency_hz  pitch  stability  routed');
  for (const tick of runOfflineDetection(blocks(), frameCount, sampleRate, { instrument, rmsThreshold, playArea, quick })) {
    console.log(formatTick(tick));
  }
}

function main() {
  const options = readOptions(process.argv.slice(2));
  if (options.help) {
    console.log(USAGE);
    return;
  }
  const { file } = options;
  const source = openSource(file);
  try {
    replay(file, source, options);
  } catch (error) {
    if (error instanceof WavError) throw new InputError(`${file}: ${error.message}`);
    throw error;
  } finally {
    source.close();
  }
}

try {
  main();
} catch (error) {
  if (error instanceof UsageError) {
    console.error(`${error.message}\n\n${USAGE}`);
    process.exitCode = 2;
  } else if (error instanceof InputError) {
    console.error(error.message);
    process.exitCode = 1;
  } else {
    throw error;
  }
}
