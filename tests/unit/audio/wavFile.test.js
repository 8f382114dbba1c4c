import { test } from 'node:test';
import assert from 'node:assert/strict';
import { WavError, openWav } from '../../../tools/detect/wavFile.mjs';

const PCM = 1;
const FLOAT = 3;
const EXTENSIBLE = 0xfffe;

function chunk(id, body) {
  const header = Buffer.alloc(8);
  header.write(id, 0, 'latin1');
  header.writeUInt32LE(body.length, 4);
  return Buffer.concat([header, body, Buffer.alloc(body.length % 2)]);
}

function fmtBody({ format, channels, sampleRate = 48000, bitsPerSample, subFormat }) {
  const blockAlign = (channels * bitsPerSample) / 8;
  const body = Buffer.alloc(subFormat === undefined ? 16 : 40);
  body.writeUInt16LE(format, 0);
  body.writeUInt16LE(channels, 2);
  body.writeUInt32LE(sampleRate, 4);
  body.writeUInt32LE(sampleRate * blockAlign, 8);
  body.writeUInt16LE(blockAlign, 12);
  body.writeUInt16LE(bitsPerSample, 14);
  if (subFormat !== undefined) {
    body.writeUInt16LE(22, 16);
    body.writeUInt16LE(bitsPerSample, 18);
    body.writeUInt16LE(subFormat, 24);
  }
  return body;
}

function riff(...chunks) {
  const body = Buffer.concat([Buffer.from('WAVE', 'latin1'), ...chunks]);
  const header = Buffer.alloc(8);
  header.write('RIFF', 0, 'latin1');
  header.writeUInt32LE(body.length, 4);
  return Buffer.concat([header, body]);
}

// Bytes in memory read through the same interface as a file.
function bufferSource(bytes) {
  return {
    size: bytes.length,
    read: (buffer, offset, length, position) => bytes.copy(buffer, offset, position, position + length),
  };
}

// The whole recording, read block by block.
function parseWav(bytes) {
  const { sampleRate, channels, frameCount, blocks } = openWav(bufferSource(bytes));
  const samples = [];
  for (const block of blocks()) samples.push(...block);
  assert.equal(samples.length, frameCount);
  return { sampleRate, channels, samples: Float32Array.from(samples) };
}

// Little-endian sample bytes, one writer per encoding.
const encode = {
  u8: (values) => Buffer.from(values),
  i16: (values) => Buffer.concat(values.map((v) => { const b = Buffer.alloc(2); b.writeInt16LE(v); return b; })),
  i24: (values) => Buffer.concat(values.map((v) => { const b = Buffer.alloc(3); b.writeIntLE(v, 0, 3); return b; })),
  i32: (values) => Buffer.concat(values.map((v) => { const b = Buffer.alloc(4); b.writeInt32LE(v); return b; })),
  f32: (values) => Buffer.concat(values.map((v) => { const b = Buffer.alloc(4); b.writeFloatLE(v); return b; })),
  f64: (values) => Buffer.concat(values.map((v) => { const b = Buffer.alloc(8); b.writeDoubleLE(v); return b; })),
};

test('each encoding is scaled to full scale and channels are averaged', () => {
  const cases = [
    { name: '8-bit unsigned', fmt: { format: PCM, channels: 1, bitsPerSample: 8 }, data: encode.u8([0, 128, 255]), expected: [-1, 0, 127 / 128] },
    { name: '16-bit', fmt: { format: PCM, channels: 1, bitsPerSample: 16 }, data: encode.i16([-32768, 0, 16384]), expected: [-1, 0, 0.5] },
    { name: '24-bit', fmt: { format: PCM, channels: 1, bitsPerSample: 24 }, data: encode.i24([-8388608, -1, 4194304]), expected: [-1, -1 / 8388608, 0.5] },
    { name: '32-bit', fmt: { format: PCM, channels: 1, bitsPerSample: 32 }, data: encode.i32([-(2 ** 31), 2 ** 30]), expected: [-1, 0.5] },
    { name: 'float 32', fmt: { format: FLOAT, channels: 1, bitsPerSample: 32 }, data: encode.f32([0.25, -0.75]), expected: [0.25, -0.75] },
    { name: 'float 64', fmt: { format: FLOAT, channels: 1, bitsPerSample: 64 }, data: encode.f64([0.125]), expected: [0.125] },
    { name: '16-bit stereo', fmt: { format: PCM, channels: 2, bitsPerSample: 16 }, data: encode.i16([16384, -16384, 16384, 16384]), expected: [0, 0.5] },
    { name: 'extensible 24-bit stereo', fmt: { format: EXTENSIBLE, channels: 2, bitsPerSample: 24, subFormat: PCM }, data: encode.i24([4194304, 0, -8388608, -8388608]), expected: [0.25, -1] },
    { name: 'extensible float', fmt: { format: EXTENSIBLE, channels: 1, bitsPerSample: 32, subFormat: FLOAT }, data: encode.f32([-0.5]), expected: [-0.5] },
  ];
  for (const { name, fmt, data, expected } of cases) {
    const wav = parseWav(riff(chunk('fmt ', fmtBody(fmt)), chunk('data', data)));
    assert.deepEqual(Array.from(wav.samples), expected, name);
    assert.equal(wav.sampleRate, 48000, name);
    assert.equal(wav.channels, fmt.channels, name);
  }
});

test('other chunks are skipped with their padding, and a data size past the end is cut to the file', () => {
  const fmt = chunk('fmt ', fmtBody({ format: PCM, channels: 1, bitsPerSample: 16, sampleRate: 44100 }));
  const data = chunk('data', encode.i16([16384, -16384, 8192]));
  // Streamed files leave the data size at its largest value.
  data.writeUInt32LE(0xffffffff, 4);
  const wav = parseWav(riff(chunk('LIST', Buffer.from('odd')), fmt, data));
  assert.deepEqual(Array.from(wav.samples), [0.5, -0.5, 0.25]);
  assert.equal(wav.sampleRate, 44100);
});

test('malformed and unsupported files are refused with a reason', () => {
  const mono16 = chunk('fmt ', fmtBody({ format: PCM, channels: 1, bitsPerSample: 16 }));
  const data = chunk('data', encode.i16([0, 0]));
  const misaligned = fmtBody({ format: PCM, channels: 2, bitsPerSample: 16 });
  misaligned.writeUInt16LE(2, 12);
  const cases = [
    { name: 'text', bytes: Buffer.from('plain text, no header at all'), reason: /not a RIFF\/WAVE file/ },
    { name: 'no fmt chunk', bytes: riff(data), reason: /no fmt chunk/ },
    { name: 'no data chunk', bytes: riff(mono16), reason: /no data chunk/ },
    { name: 'short fmt chunk', bytes: riff(chunk('fmt ', Buffer.alloc(10)), data), reason: /too short/ },
    { name: 'ADPCM', bytes: riff(chunk('fmt ', fmtBody({ format: 2, channels: 1, bitsPerSample: 16 })), data), reason: /unsupported encoding: format 2/ },
    { name: 'float 16', bytes: riff(chunk('fmt ', fmtBody({ format: FLOAT, channels: 1, bitsPerSample: 16 })), data), reason: /unsupported encoding: float, 16 bits/ },
    { name: '12-bit', bytes: riff(chunk('fmt ', fmtBody({ format: PCM, channels: 1, bitsPerSample: 12 })), data), reason: /unsupported sample layout/ },
    { name: 'block size', bytes: riff(chunk('fmt ', misaligned), data), reason: /unsupported sample layout/ },
  ];
  for (const { name, bytes, reason } of cases) {
    assert.throws(() => parseWav(bytes), (error) => error instanceof WavError && reason.test(error.message), name);
  }
});

test('a recording longer than one block comes whole and in order, a block at a time', () => {
  const frameCount = 200003;
  const values = Array.from({ length: 2 * frameCount }, (_, index) => ((Math.floor(index / 2) * 7919) % 65536) - 32768);
  const bytes = riff(chunk('fmt ', fmtBody({ format: PCM, channels: 2, bitsPerSample: 16 })), chunk('data', encode.i16(values)));
  const recording = openWav(bufferSource(bytes));
  assert.equal(recording.frameCount, frameCount);
  let blockCount = 0;
  let frame = 0;
  for (const block of recording.blocks()) {
    blockCount += 1;
    for (const sample of block) {
      assert.equal(sample, values[2 * frame] / 32768, `frame ${frame}`);
      frame += 1;
    }
  }
  assert.equal(frame, frameCount);
  assert.ok(blockCount > 1, 'read in blocks, not at once');
});
