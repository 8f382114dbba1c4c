// Reads a RIFF/WAVE file into one channel of 32-bit float samples in units of
// full scale, the way the capture hands the detector its window: channels are
// averaged into one.

const FORMAT_PCM = 1;
const FORMAT_FLOAT = 3;
const FORMAT_EXTENSIBLE = 0xfffe;

export class WavError extends Error {}

function findChunks(bytes, view) {
  const chunks = new Map();
  let offset = 12;
  while (offset + 8 <= bytes.length) {
    const id = bytes.toString('latin1', offset, offset + 4);
    const declared = view.getUint32(offset + 4, true);
    const start = offset + 8;
    // A streamed file may leave the data size unset or too large: take what is there.
    const size = Math.min(declared, bytes.length - start);
    if (!chunks.has(id)) chunks.set(id, { start, size });
    // Chunks are padded to an even length.
    offset = start + declared + (declared % 2);
  }
  return chunks;
}

function readFormat(view, { start, size }) {
  if (size < 16) throw new WavError('the fmt chunk is too short');
  let format = view.getUint16(start, true);
  const channels = view.getUint16(start + 2, true);
  const sampleRate = view.getUint32(start + 4, true);
  const blockAlign = view.getUint16(start + 12, true);
  const bitsPerSample = view.getUint16(start + 14, true);
  if (format === FORMAT_EXTENSIBLE) {
    if (size < 40) throw new WavError('the extensible fmt chunk is too short');
    // The sub-format GUID starts with the plain format code.
    format = view.getUint16(start + 24, true);
  }
  return { format, channels, sampleRate, blockAlign, bitsPerSample };
}

// Returns a reader of one sample at a byte offset, scaled to [-1, 1).
function sampleReader(view, { format, bitsPerSample }) {
  if (format === FORMAT_PCM) {
    switch (bitsPerSample) {
      case 8:
        return (at) => (view.getUint8(at) - 128) / 128;
      case 16:
        return (at) => view.getInt16(at, true) / 32768;
      case 24:
        return (at) => ((view.getUint8(at + 2) << 24) | (view.getUint16(at, true) << 8)) / 2147483648;
      case 32:
        return (at) => view.getInt32(at, true) / 2147483648;
    }
  } else if (format === FORMAT_FLOAT) {
    if (bitsPerSample === 32) return (at) => view.getFloat32(at, true);
    if (bitsPerSample === 64) return (at) => view.getFloat64(at, true);
  }
  const kind = format === FORMAT_PCM ? 'integer' : format === FORMAT_FLOAT ? 'float' : `format ${format}`;
  throw new WavError(`unsupported encoding: ${kind}, ${bitsPerSample} bits`);
}

// `bytes` is a Buffer. Returns { sampleRate, channels, samples }.
export function parseWav(bytes) {
  if (bytes.length < 12 || bytes.toString('latin1', 0, 4) !== 'RIFF' || bytes.toString('latin1', 8, 12) !== 'WAVE') {
    throw new WavError('not a RIFF/WAVE file');
  }
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const chunks = findChunks(bytes, view);
  if (!chunks.has('fmt ')) throw new WavError('no fmt chunk');
  if (!chunks.has('data')) throw new WavError('no data chunk');
  const format = readFormat(view, chunks.get('fmt '));
  const { channels, sampleRate, blockAlign, bitsPerSample } = format;
  if (channels < 1 || sampleRate < 1) throw new WavError('no channels or no sample rate');
  const bytesPerSample = bitsPerSample / 8;
  if (!Number.isInteger(bytesPerSample) || blockAlign !== channels * bytesPerSample) {
    throw new WavError(`unsupported sample layout: ${bitsPerSample} bits in blocks of ${blockAlign} bytes`);
  }
  const readSample = sampleReader(view, format);
  const data = chunks.get('data');
  const frameCount = Math.floor(data.size / blockAlign);
  const samples = new Float32Array(frameCount);
  for (let frame = 0; frame < frameCount; frame++) {
    const at = data.start + frame * blockAlign;
    let sum = 0;
    for (let channel = 0; channel < channels; channel++) sum += readSample(at + channel * bytesPerSample);
    samples[frame] = sum / channels;
  }
  return { sampleRate, channels, samples };
}
