// Plucked strings for the latency bench: an extended Karplus–Strong string (after Jaffe and
// Smith) with what makes a real pluck: the pick's or finger's brightness, the comb of the
// plucking point, a short contact noise, a pitch that starts a little sharp and settles while
// the string's tension falls, partials that die faster the higher they are, the body's low
// resonances, and a player's hand that damps the string at the end.
//
//   const samples = pluckedString({ frequency: 82.41, instrument: 'guitare', seed: 7 });
//   await writeWav(file, samples, { leadSeconds: 0.1 });
import { writeFile } from 'node:fs/promises';

export const SAMPLE_RATE = 44100;

// What differs between a pick on a guitar string and a finger on a bass string.
const INSTRUMENTS = {
  guitare: {
    // Seconds for the lowest and the highest note to fall by 60 dB, and the notes they belong to.
    decay: { low: [82.41, 7], high: [659.3, 3.5] },
    // Brightness of the excitation: one-pole low-pass coefficient range (0 bright, 1 dull).
    dullness: [0.15, 0.45],
    pluckPoint: [0.1, 0.2],
    contactNoise: 0.08,
    body: [
      [98, 12, 0.25],
      [204, 15, 0.15],
      [390, 18, 0.08],
    ],
  },
  basse: {
    decay: { low: [41.2, 9], high: [196, 4] },
    dullness: [0.45, 0.7],
    pluckPoint: [0.15, 0.28],
    contactNoise: 0.03,
    body: [
      [55, 10, 0.2],
      [110, 12, 0.12],
    ],
  },
};

// The string starts this much sharp at full strength and settles with this time constant.
const GLIDE_CENTS = 8;
const GLIDE_SECONDS = 0.08;
// The hand that stops the string at the end of the note.
const DAMP_SECONDS = 0.04;
const LEVEL_SECONDS = 0.1;

// A small seeded generator (mulberry32): the same seed gives the same pluck.
function randomSource(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const between = (random, [low, high]) => low + (high - low) * random();

// Decay time by frequency, log-interpolated between the instrument's two references.
function decaySeconds({ low, high }, frequency) {
  const position = Math.log(frequency / low[0]) / Math.log(high[0] / low[0]);
  return Math.exp(Math.log(low[1]) + (Math.log(high[1]) - Math.log(low[1])) * position);
}

// The string's shape at the moment it is let go: a triangle whose apex is the plucking
// point, roughened by a little noise (no two plucks alike) and low-passed by the pick's or
// the finger's softness. Its partials fall as 1/n², with notches at the multiples of
// 1 / pluckPoint, as a real pluck's do.
function excitation(random, period, dullness, pluckPoint) {
  const length = Math.round(period);
  const apex = Math.max(1, Math.round(pluckPoint * length));
  const shape = new Float64Array(length);
  let smooth = 0;
  for (let i = 0; i < length; i++) {
    const triangle = i < apex ? i / apex : (length - i) / (length - apex);
    smooth = (1 - dullness) * (triangle + 0.15 * (2 * random() - 1)) + dullness * smooth;
    shape[i] = smooth;
  }
  const mean = shape.reduce((sum, value) => sum + value, 0) / length;
  return shape.map((value) => value - mean);
}

// A two-pole resonator (constant peak gain) for one body mode.
function resonator(frequency, q) {
  const w = (2 * Math.PI * frequency) / SAMPLE_RATE;
  const alpha = Math.sin(w) / (2 * q);
  const a0 = 1 + alpha;
  const [b0, b2, a1, a2] = [alpha / a0, -alpha / a0, (-2 * Math.cos(w)) / a0, (1 - alpha) / a0];
  let [x1, x2, y1, y2] = [0, 0, 0, 0];
  return (x) => {
    const y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    [x2, x1, y2, y1] = [x1, x, y1, y];
    return y;
  };
}

// `frequency` in Hz; `strength` 0 to 1 (how hard the string is plucked); `seconds` until the
// hand damps it; `level` the RMS of its first LEVEL_SECONDS, as a microphone set for the
// instrument would hear it. Returns mono samples at SAMPLE_RATE, the pluck's first sample
// at index 0.
export function pluckedString({ frequency, instrument, seed, strength = 0.7, seconds = 1.4, level = 0.15 }) {
  const kind = INSTRUMENTS[instrument];
  const random = randomSource(seed);
  const period = SAMPLE_RATE / frequency;
  const dullness = kind.dullness[1] - (kind.dullness[1] - kind.dullness[0]) * strength;
  const excite = excitation(random, period, dullness, between(random, kind.pluckPoint));
  // Loop gain per period for the decay time, before the averaging filter's own loss.
  const loopGain = 10 ** (-3 / (decaySeconds(kind.decay, frequency) * frequency));
  const bodyModes = kind.body.map(([f, q, level]) => ({ filter: resonator(f, q), level }));
  const total = Math.round((seconds + DAMP_SECONDS) * SAMPLE_RATE);
  const out = new Float64Array(total);
  const line = new Float64Array(Math.ceil(period) + 4);
  let write = 0;
  let previous = 0;
  let allpassIn = 0;
  let allpassOut = 0;
  for (let n = 0; n < total; n++) {
    const t = n / SAMPLE_RATE;
    // The averaging filter delays by half a sample; the all-pass makes up the fraction.
    const glide = 2 ** ((-GLIDE_CENTS * strength * Math.exp(-t / GLIDE_SECONDS)) / 1200);
    const loopDelay = period * glide - 0.5;
    const whole = Math.floor(loopDelay - 0.1);
    const fraction = loopDelay - whole;
    const coefficient = (1 - fraction) / (1 + fraction);
    const delayed = line[(write - whole + line.length) % line.length];
    const averaged = loopGain * 0.5 * (delayed + previous);
    previous = delayed;
    const tuned = coefficient * averaged + allpassIn - coefficient * allpassOut;
    [allpassIn, allpassOut] = [averaged, tuned];
    const value = tuned + (n < excite.length ? excite[n] : 0);
    line[write] = value;
    write = (write + 1) % line.length;
    out[n] = value;
  }
  addContactNoise(out, random, kind.contactNoise * strength);
  for (let n = 0; n < total; n++) {
    let body = 0;
    for (const mode of bodyModes) body += mode.level * mode.filter(out[n]);
    out[n] += body;
  }
  dampEnd(out, Math.round(seconds * SAMPLE_RATE));
  return normalise(out, level);
}

// The pick or fingertip leaving the string: a few milliseconds of bright noise.
function addContactNoise(out, random, level) {
  const length = Math.round(0.004 * SAMPLE_RATE);
  let last = 0;
  for (let n = 0; n < length; n++) {
    const white = 2 * random() - 1;
    out[n] += level * Math.exp(-n / (length / 4)) * (white - last);
    last = white;
  }
}

function dampEnd(out, from) {
  const length = out.length - from;
  for (let n = from; n < out.length; n++) out[n] *= 0.5 * (1 + Math.cos((Math.PI * (n - from)) / length));
}

function normalise(samples, level) {
  const head = samples.subarray(0, Math.round(LEVEL_SECONDS * SAMPLE_RATE));
  const rms = Math.sqrt(head.reduce((sum, value) => sum + value * value, 0) / head.length);
  return Float32Array.from(samples, (value) => (value * level) / rms);
}

// A 16-bit stereo WAV at SAMPLE_RATE, the test microphone's own format, so the samples reach
// the program unchanged: `leadSeconds` of silence, the samples on both channels.
export async function writeWav(file, samples, { leadSeconds = 0 } = {}) {
  const lead = Math.round(leadSeconds * SAMPLE_RATE);
  const frames = lead + samples.length;
  const bytes = Buffer.alloc(44 + frames * 4);
  bytes.write('RIFF', 0, 'latin1');
  bytes.writeUInt32LE(36 + frames * 4, 4);
  bytes.write('WAVEfmt ', 8, 'latin1');
  bytes.writeUInt32LE(16, 16);
  bytes.writeUInt16LE(1, 20);
  bytes.writeUInt16LE(2, 22);
  bytes.writeUInt32LE(SAMPLE_RATE, 24);
  bytes.writeUInt32LE(SAMPLE_RATE * 4, 28);
  bytes.writeUInt16LE(4, 32);
  bytes.writeUInt16LE(16, 34);
  bytes.write('data', 36, 'latin1');
  bytes.writeUInt32LE(frames * 4, 40);
  samples.forEach((value, i) => {
    const sample = Math.max(-32767, Math.min(32767, Math.round(value * 32767)));
    bytes.writeInt16LE(sample, 44 + (lead + i) * 4);
    bytes.writeInt16LE(sample, 46 + (lead + i) * 4);
  });
  await writeFile(file, bytes);
  return lead;
}
