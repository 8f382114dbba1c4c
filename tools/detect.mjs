// Runs the microphone's pitch detection over a WAV recording and prints, for
// every 60 ms tick (or every tick of "Détection rapide"), the frequency heard,
// its pitch name, the stability count and the positions that would be
// answered.
//
//   node tools/detect.mjs [options] <file.wav>

import { parseArgs } from 'node:util';
import { sensitivityToThreshold, LAUNCH_SENSITIVITY } from '../src/practice/rules/sensitivity.js';
import {
  DETECTION_INTERVAL,
  LOWEST_SAMPLE_RATE,
  QUICK_DETECTION,
  QUICK_LOW_NECK_DETECTION,
  STABILITY_THRESHOLD,
} from '../src/pitch/detectorSettings.js';
import { HIGHEST_FRET } from '../src/music/noteTables.js';
import {
  HIGHEST_CAPO_FRET,
  INSTRUMENT_IDS,
  instrumentOf,
  openStringsOf,
  standardNeck,
  tuningText,
} from '../src/music/instruments.js';
import { pitchNameOfMidi } from '../src/music/pitchNames.js';
import { offlineWindowLength, runOfflineDetection } from './detect/offlineDetection.mjs';
import { WavError, openFileSource, openWav } from './detect/wavFile.mjs';

const USAGE = `usage: node tools/detect.mjs [options] <file.wav>

Replays the microphone's pitch detection over a recording (PCM 8/16/24/32-bit
or float 32/64-bit, any number of channels, analysed at the file's rate, which
must be at least ${LOWEST_SAMPLE_RATE} Hz; the window scales with the rate).

options:
  --instrument NAME           ${INSTRUMENT_IDS[0]} (default), ${INSTRUMENT_IDS.slice(1, -1).join(', ')}
                              or ${INSTRUMENT_IDS.at(-1)}; with the tuning and the capo it sets
                              the window, the frequency limits and the positions
  --tuning "E2 A2 D3 G3 B3 E4"
                              open strings as pitch names, from the highest-numbered
                              string down to string 1 (default the standard tuning)
  --capo N                    a capo on fret N, 1 to ${HIGHEST_CAPO_FRET} (default 0, none)
  --sensitivity 1-100         level gate setting (default ${LAUNCH_SENSITIVITY})
  --strings A-B               strings in play (default all)
  --frets A-B                 frets in play (default 0-${HIGHEST_FRET})
  --quick                     "Détection rapide": a tick every ${QUICK_DETECTION.interval} ms,
                              ${QUICK_DETECTION.stableTicks} ticks in a row and the guitar's window (default:
                              ${DETECTION_INTERVAL} ms, ${STABILITY_THRESHOLD}); on a bass whose lowest string is under
                              D1, every ${QUICK_LOW_NECK_DETECTION.interval} ms, ${QUICK_LOW_NECK_DETECTION.stableTicks} in a row, its own window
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

const INSTRUMENT_CHOICE = `${INSTRUMENT_IDS.slice(0, -1).join(', ')} or ${INSTRUMENT_IDS.at(-1)}`;

// The tuning in the neck's own spelling, each open string within its range.
function readTuning(instrument, text) {
  const { stringCount, openStringRanges } = instrumentOf(instrument);
  const openStrings = openStringsOf(text);
  if (openStrings === null || openStrings.length !== stringCount) {
    throw new UsageError(
      `--tuning takes ${stringCount} pitch names for ${instrument}, from string ${stringCount} down to string 1, ` +
        `such as "${standardNeck(instrument).tuning}"`,
    );
  }
  openStrings.forEach((midi, index) => {
    const { lowest, highest } = openStringRanges[index];
    if (midi < lowest || midi > highest) {
      throw new UsageError(
        `--tuning: string ${index + 1} of ${instrument} is tuned from ${pitchNameOfMidi(lowest)} ` +
          `to ${pitchNameOfMidi(highest)}, not ${pitchNameOfMidi(midi)}`,
      );
    }
  });
  return tuningText(openStrings);
}

function readCapo(text) {
  const capo = Number(text);
  if (!/^\d+$/.test(text) || capo > HIGHEST_CAPO_FRET) {
    throw new UsageError(`--capo is a fret from 1 to ${HIGHEST_CAPO_FRET}, or 0 for none`);
  }
  return capo;
}

function readNeck(values) {
  const { instrument } = values;
  if (instrumentOf(instrument) === undefined) throw new UsageError(`--instrument is ${INSTRUMENT_CHOICE}`);
  const tuning = values.tuning === undefined ? standardNeck(instrument).tuning : readTuning(instrument, values.tuning);
  return { instrument, tuning, capo: readCapo(values.capo) };
}

function readOptions(argv) {
  let parsed;
  try {
    parsed = parseArgs({
      args: argv,
      allowPositionals: true,
      options: {
        instrument: { type: 'string', default: 'guitare' },
        tuning: { type: 'string' },
        capo: { type: 'string', default: '0' },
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
  const neck = readNeck(values);
  const { stringCount } = instrumentOf(neck.instrument);
  const sensitivity = Number(values.sensitivity);
  if (!Number.isInteger(sensitivity) || sensitivity < 1 || sensitivity > 100) {
    throw new UsageError('--sensitivity is a whole number from 1 to 100');
  }
  const [lowString, highString] = parseRange(values.strings ?? `1-${stringCount}`, 1, stringCount, 'strings');
  const [lowFret, highFret] = parseRange(values.frets ?? `0-${HIGHEST_FRET}`, 0, HIGHEST_FRET, 'frets');
  return {
    file: positionals[0],
    neck,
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

// The neck as the header names it: the instrument, then its tuning and capo
// unless they are the standard tuning and none.
function neckText({ instrument, tuning, capo }) {
  const parts = [instrument];
  if (tuning !== standardNeck(instrument).tuning) parts.push(`tuning ${tuning}`);
  if (capo > 0) parts.push(`capo ${capo}`);
  return parts.join(', ');
}

// Prints the header line, then one line per tick as the recording is read.
function replay(file, source, { neck, rmsThreshold, playArea, quick }) {
  const { sampleRate, channels, frameCount, blocks } = openRecording(file, source);
  const channelText = channels === 1 ? '1 channel' : `${channels} channels`;
  console.log(
    `# ${file}: ${sampleRate} Hz, ${channelText}, ${(frameCount / sampleRate).toFixed(3)} s; ` +
      `${neckText(neck)}, window ${offlineWindowLength(neck, sampleRate, quick)}, threshold ${rmsThreshold}, ` +
      `strings ${playArea.strings.low}-${playArea.strings.high}, frets ${playArea.frets.low}-${playArea.frets.high}` +
      (quick ? ', quick' : ''),
  );
  console.log(' time_s  detected_hz  frequency_hz  pitch  stability  routed');
  for (const tick of runOfflineDetection(blocks(), frameCount, sampleRate, { neck, rmsThreshold, playArea, quick })) {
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
