// Reads a RIFF/WAVE recording a block at a time into one channel of 32-bit
// float samples in units of full scale, the way the capture hands the
// detector its window: channels are averaged into one. Only the headers and
// one block are ever held, so memory stays the same whatever the length.

import { closeSync, fstatSync, openSync, readSync } from 'node:fs';

const FORMAT_PCM = 1;
const FORMAT_FLOAT = 3;
const FORMAT_EXTENSIBLE = 0xfffe;
const CHUNK_HEADER_BYTES = 8;
// Frames decoded per block: a few hundred kilobytes however wide the frame.
const BLOCK_FRAMES = 65536;

export class WavError extends Error {}

// Reads up to `length` bytes at `position` into the start of `buffer`;
// fewer at the end of the source. Returns the part of `buffer` filled.
function readInto(source, buffer, position, length) {
  const wanted = Math.max(0, Math.min(length, source.size - position));
  let done = 0;
  while (done < wanted) {
    const count = source.read(buffer, done, wanted - done, position + done);
    if (count === 0) break;
    done += count;
  }
  return buffer.subarray(0, done);
}

const readBytes = (source, position, length) => readInto(source, Buffer.alloc(length), position, length);

// The first chunk of each kind, found by walking the chunk headers alone.
function findChunks(source) {
  const chunks = new Map();
  let offset = 12;
  while (offset + CHUNK_HEADER_BYTES <= source.size) {
    const header = readBytes(source, offset, CHUNK_HEADER_BYTES);
    const id = header.toString('latin1', 0, 4);
    const declared = header.readUInt32LE(4);
    const start = offset + CHUNK_HEADER_BYTES;
    // A streamed file may leave the data size unset or too large: take what is there.
    const size = Math.min(declared, source.size - start);
    if (!chunks.has(id)) chunks.set(id, { start, size });
    // Chunks are padded to an even length.
    offset = start + declared + (declared % 2);
  }
  return chunks;
}

function readFormat(source, { start, size }) {
  if (size < 16) throw new WavError('the fmt chunk is too short');
  const body = readBytes(source, start, Math.min(size, 40));
  let format = body.readUInt16LE(0);
  const channels = body.readUInt16LE(2);
  const sampleRate = body.readUInt32LE(4);
  const blockAlign = body.readUInt16LE(12);
  const bitsPerSample = body.readUInt16LE(14);
  if (format === FORMAT_EXTENSIBLE) {
    if (size < 40) throw new WavError('the extensible fmt chunk is too short');
    // The sub-format GUID starts with the plain format code.
    format = body.readUInt16LE(24);
  }
  return { format, channels, sampleRate, blockAlign, bitsPerSample };
}

// Returns a reader of one sample at a byte offset of a buffer, scaled to [-1, 1).
function sampleReader({ format, bitsPerSample }) {
  if (format === FORMAT_PCM) {
    switch (bitsPerSample) {
      case 8:
        return (bytes, at) => (bytes[at] - 128) / 128;
      case 16:
        return (bytes, at) => bytes.readInt16LE(at) / 32768;
      case 24:
        return (bytes, at) => ((bytes[at + 2] << 24) | (bytes.readUInt16LE(at) << 8)) / 2147483648;
      case 32:
        return (bytes, at) => bytes.readInt32LE(at) / 2147483648;
    }
  } else if (format === FORMAT_FLOAT) {
    if (bitsPerSample === 32) return (bytes, at) => bytes.readFloatLE(at);
    if (bitsPerSample === 64) return (bytes, at) => bytes.readDoubleLE(at);
  }
  const kind = format === FORMAT_PCM ? 'integer' : format === FORMAT_FLOAT ? 'float' : `format ${format}`;
  throw new WavError(`unsupported encoding: ${kind}, ${bitsPerSample} bits`);
}

// `source` is { size, read(buffer, offset, length, position) }, which
// returns the number of bytes read. Returns { sampleRate, channels,
// frameCount, blocks() }, where blocks() yields the frames in order as
// Float32Arrays of the channels' average, reusing one array.
export function openWav(source) {
  const start = readBytes(source, 0, 12);
  if (start.length < 12 || start.toString('latin1', 0, 4) !== 'RIFF' || start.toString('latin1', 8, 12) !== 'WAVE') {
    throw new WavError('not a RIFF/WAVE file');
  }
  const chunks = findChunks(source);
  if (!chunks.has('fmt ')) throw new WavError('no fmt chunk');
  if (!chunks.has('data')) throw new WavError('no data chunk');
  const format = readFormat(source, chunks.get('fmt '));
  const { channels, sampleRate, blockAlign, bitsPerSample } = format;
  if (channels < 1 || sampleRate < 1) throw new WavError('no channels or no sample rate');
  const bytesPerSample = bitsPerSample / 8;
  if (!Number.isInteger(bytesPerSample) || blockAlign !== channels * bytesPerSample) {
    throw new WavError(`unsupported sample layout: ${bitsPerSample} bits in blocks of ${blockAlign} bytes`);
  }
  const readSample = sampleReader(format);
  const data = chunks.get('data');
  const frameCount = Math.floor(data.size / blockAlign);

  // One buffer of bytes and one of samples, reused from block to block.
  function* blocks() {
    const samples = new Float32Array(Math.min(BLOCK_FRAMES, frameCount));
    const buffer = Buffer.alloc(samples.length * blockAlign);
    for (let first = 0; first < frameCount; first += samples.length) {
      const frames = Math.min(samples.length, frameCount - first);
      const bytes = readInto(source, buffer, data.start + first * blockAlign, frames * blockAlign);
      // The file shrank while being read: what is left is all there is.
      const whole = Math.floor(bytes.length / blockAlign);
      for (let frame = 0; frame < whole; frame++) {
        const at = frame * blockAlign;
        let sum = 0;
        for (let channel = 0; channel < channels; channel++) sum += readSample(bytes, at + channel * bytesPerSample);
        samples[frame] = sum / channels;
      }
      yield samples.subarray(0, whole);
      if (whole < frames) return;
    }
  }

  return { sampleRate, channels, frameCount, blocks };
}

// A source over a regular file, to be closed once read. A read that fails
// halfway is a WavError like any other fault of the recording.
export function openFileSource(file) {
  const descriptor = openSync(file, 'r');
  const stats = fstatSync(descriptor);
  if (!stats.isFile()) {
    closeSync(descriptor);
    throw new Error('not a regular file');
  }
  return {
    size: stats.size,
    read(buffer, offset, length, position) {
      try {
        return readSync(descriptor, buffer, offset, length, position);
      } catch (error) {
        throw new WavError(`read failed: ${error.message}`);
      }
    },
    close: () => closeSync(descriptor),
  };
}
