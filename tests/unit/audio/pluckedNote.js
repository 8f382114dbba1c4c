// Test recordings: one plucked note as a decaying harmonic tone, and the
// bytes of a mono 32-bit float WAV file holding it.

// As bright as a recording gets: partials falling as 1/k (a sawtooth's) all
// the way up to half the rate, up to the fortieth.
const HIGHEST_HARMONIC = 40;
const PEAK = 0.5;
// A few milliseconds of attack: no click at the onset.
const ATTACK_SECONDS = 0.003;

// Partial k dies away at (1 + k / 10) per second, the higher ones faster, as
// on a plucked string. Each partial, a decaying sine, follows the recurrence
// y[n + 1] = 2 r cos(w) y[n] - r^2 y[n - 1].
export function pluckedNote(frequency, sampleRate, seconds) {
  const length = Math.round(seconds * sampleRate);
  const sum = new Float64Array(length);
  for (let harmonic = 1; harmonic <= HIGHEST_HARMONIC && harmonic * frequency < sampleRate / 2; harmonic++) {
    const step = (2 * Math.PI * harmonic * frequency) / sampleRate;
    const decay = Math.exp(-(1 + harmonic / 10) / sampleRate);
    const factor = 2 * decay * Math.cos(step);
    let previous = -(decay * Math.sin(step)) / harmonic / decay ** 2;
    let current = 0;
    for (let n = 0; n < length; n++) {
      sum[n] += current;
      const next = factor * current - decay * decay * previous;
      previous = current;
      current = next;
    }
  }
  let peak = 0;
  for (const value of sum) peak = Math.max(peak, Math.abs(value));
  const attackLength = ATTACK_SECONDS * sampleRate;
  return Float32Array.from(sum, (value, n) => (PEAK * value * Math.min(1, n / attackLength)) / peak);
}

export function floatWav(samples, sampleRate) {
  const dataBytes = samples.length * 4;
  const bytes = Buffer.alloc(44 + dataBytes);
  bytes.write('RIFF', 0, 'latin1');
  bytes.writeUInt32LE(36 + dataBytes, 4);
  bytes.write('WAVEfmt ', 8, 'latin1');
  bytes.writeUInt32LE(16, 16);
  bytes.writeUInt16LE(3, 20);
  bytes.writeUInt16LE(1, 22);
  bytes.writeUInt32LE(sampleRate, 24);
  bytes.writeUInt32LE(sampleRate * 4, 28);
  bytes.writeUInt16LE(4, 32);
  bytes.writeUInt16LE(32, 34);
  bytes.write('data', 36, 'latin1');
  bytes.writeUInt32LE(dataBytes, 40);
  for (let n = 0; n < samples.length; n++) bytes.writeFloatLE(samples[n], 44 + 4 * n);
  return bytes;
}
