import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, truncateSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { floatWav, pluckedNote } from './pluckedNote.js';
import { pitchToFrequency } from '../../../src/music/noteNames.js';

const TOOL = fileURLToPath(new URL('../../../tools/detect.mjs', import.meta.url));
let folder;

function sox(...args) {
  // -R: the same noise, so the same plucks, at every run.
  const result = spawnSync('sox', ['-R', ...args], { cwd: folder, encoding: 'utf8' });
  assert.equal(result.error, undefined, 'sox must be installed');
  assert.equal(result.status, 0, result.stderr);
}

function detect(...args) {
  return spawnSync(process.execPath, [TOOL, ...args], { cwd: folder, encoding: 'utf8' });
}

// A silent recording of `dataBytes` bytes that takes no room on disk: 64-bit
// float stereo at 192000 Hz, so that many bytes make few samples and ticks.
function writeSparseRecording(name, dataBytes) {
  const header = Buffer.alloc(44);
  header.write('RIFF', 0, 'latin1');
  header.writeUInt32LE(36 + dataBytes, 4);
  header.write('WAVEfmt ', 8, 'latin1');
  header.writeUInt32LE(16, 16);
  header.writeUInt16LE(3, 20);
  header.writeUInt16LE(2, 22);
  header.writeUInt32LE(192000, 24);
  header.writeUInt32LE(192000 * 16, 28);
  header.writeUInt16LE(16, 32);
  header.writeUInt16LE(64, 34);
  header.write('data', 36, 'latin1');
  header.writeUInt32LE(dataBytes, 40);
  const file = path.join(folder, name);
  writeFileSync(file, header);
  truncateSync(file, 44 + dataBytes);
  return file;
}

// The tool's peak resident memory in bytes over a whole run on `file`.
function peakMemoryOfRun(file) {
  const report = path.join(folder, 'peak-memory.mjs');
  writeFileSync(report, "process.on('exit', () => process.stderr.write(`peak ${process.resourceUsage().maxRSS}\\n`));\n");
  const result = spawnSync(process.execPath, ['--import', report, TOOL, file], {
    cwd: folder,
    encoding: 'utf8',
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  assert.equal(result.status, 0, result.stderr);
  return Number(/^peak (\d+)$/m.exec(result.stderr)[1]) * 1024;
}

// "0.240 A2 -> string 6 fret 5" for every tick that routes a position.
function routesOf(stdout) {
  return stdout
    .split('\n')
    .map((line) => /^\s*(\d+\.\d+)\s.*\s(\S+ -> string \d+ fret \d+)$/.exec(line))
    .filter(Boolean)
    .map(([, time, route]) => `${time} ${route}`);
}

const withoutTimes = (routes) => routes.map((route) => route.replace(/^\S+ /, ''));

before(() => {
  folder = mkdtempSync(path.join(tmpdir(), 'detect-tool-'));
  sox('-n', '-r', '48000', '-c', '1', '-b', '16', 'a2.wav', 'synth', '1', 'pluck', '110');
  sox('-n', '-r', '44100', '-c', '2', '-b', '24', 'e4.wav', 'synth', '1', 'pluck', '329.63');
  sox('-n', '-r', '44100', '-c', '1', '-e', 'floating-point', '-b', '32', 'e1.wav', 'synth', '1.5', 'pluck', '41.2');
  sox('-n', '-r', '48000', '-c', '1', '-b', '32', 'a2-short.wav', 'synth', '0.8', 'pluck', '110');
  sox('-n', '-r', '48000', '-c', '1', '-b', '32', 'c3.wav', 'synth', '0.8', 'pluck', '130.81');
  sox('-n', '-r', '48000', '-c', '1', '-b', '32', 'gap.wav', 'trim', '0', '0.3');
  sox('a2-short.wav', 'gap.wav', 'c3.wav', 'gap.wav', 'a2-short.wav', 'phrase.wav');
  sox('-n', '-r', '8000', '-c', '1', '-e', 'a-law', 'alaw.wav', 'synth', '0.2', 'sine', '440');
  sox('-n', '-r', '192000', '-c', '1', '-b', '24', 'e2-192k.wav', 'synth', '1', 'pluck', '82.41');
  sox('-n', '-r', '192000', '-c', '1', '-b', '24', 'e1-192k.wav', 'synth', '0.5', 'pluck', '41.2');
  sox('-n', '-r', '8000', '-c', '1', '-b', '16', 'a5-8k.wav', 'synth', '0.5', 'pluck', '880');
  sox('-n', '-r', '11025', '-c', '1', '-b', '16', 'a5-11k.wav', 'synth', '0.5', 'pluck', '880');
  sox('-n', '-r', '16000', '-c', '1', '-b', '16', 'a5-16k.wav', 'synth', '0.5', 'pluck', '880');
  sox('-n', '-r', '48000', '-c', '1', '-b', '16', 'empty.wav', 'trim', '0', '0');
  sox('-n', '-r', '48000', '-c', '1', '-b', '16', 'short.wav', 'synth', '0.05', 'pluck', '110');
  // A header that promises a second of sound, and nothing after it.
  const bare = readFileSync(path.join(folder, 'empty.wav'));
  bare.writeUInt32LE(96000, bare.length - 4);
  writeFileSync(path.join(folder, 'bare.wav'), bare);
  mkdirSync(path.join(folder, 'folder.wav'));
  writeFileSync(path.join(folder, 'notes.txt'), 'not a recording\n');
});

after(() => rmSync(folder, { recursive: true, force: true }));

test('a plucked A2 is counted tick by tick and answers once, on the fourth tick', () => {
  const { status, stdout } = detect('a2.wav');
  assert.equal(status, 0);
  const ticks = stdout.split('\n').filter((line) => /^\s*\d/.test(line));
  assert.equal(ticks.length, 16, 'one tick every 60 ms over 1 s');
  const firstFour = ticks.slice(0, 4).map((line) => line.trim().split(/\s+/));
  assert.deepEqual(firstFour.map(([time, , , pitch, stability]) => [time, pitch, stability]), [
    ['0.060', 'A2', '1'],
    ['0.120', 'A2', '2'],
    ['0.180', 'A2', '3'],
    ['0.240', 'A2', '4'],
  ]);
  for (const [, , frequency] of firstFour) assert.ok(Math.abs(Number(frequency) - 110) < 0.1, frequency);
  assert.deepEqual(routesOf(stdout), ['0.240 A2 -> string 6 fret 5']);
});

test('recordings of each format, instrument and play area route the expected positions', () => {
  const cases = [
    { name: 'stereo 24-bit at 44100 Hz', args: ['e4.wav'], routes: ['E4 -> string 4 fret 14'] },
    { name: 'strings 1 and 2 in play', args: ['--strings', '1-2', 'e4.wav'], routes: ['E4 -> string 2 fret 5'] },
    { name: 'E4 outside frets 0 to 4 of strings 3 to 6', args: ['--strings', '3-6', '--frets', '0-4', 'e4.wav'], routes: [] },
    { name: 'float bass E1', args: ['--instrument', 'basse', 'e1.wav'], routes: ['E1 -> string 4 fret 0'] },
    { name: 'E1 is below the guitar', args: ['e1.wav'], routes: [] },
    { name: 'E2 at 192000 Hz, longer than the 48 kHz window', args: ['e2-192k.wav'], routes: ['E2 -> string 6 fret 0'] },
    { name: 'bass E1 at 192000 Hz', args: ['--instrument', 'basse', 'e1-192k.wav'], routes: ['E1 -> string 4 fret 0'] },
    { name: 'A5 at the lowest rate accepted', args: ['a5-16k.wav'], routes: ['A5 -> string 1 fret 17'] },
    {
      name: 'A2, C3, A2 with gaps',
      args: ['phrase.wav'],
      routes: ['A2 -> string 6 fret 5', 'C3 -> string 6 fret 8', 'A2 -> string 6 fret 5'],
    },
  ];
  for (const { name, args, routes } of cases) {
    const { status, stdout, stderr } = detect(...args);
    assert.equal(status, 0, `${name}: ${stderr}`);
    assert.deepEqual(withoutTimes(routesOf(stdout)), routes, name);
  }
});

test('bad options and unreadable files end with a reason and a failure status', () => {
  const cases = [
    { args: [], status: 2, reason: /give exactly one WAV file[\s\S]*usage: node tools\/detect.mjs/ },
    { args: ['--instrument', 'violon', 'a2.wav'], status: 2, reason: /--instrument is guitare, guitare7, basse, basse5, basse6 or ukulele/ },
    // Names every object has: only the instruments' own count.
    { args: ['--instrument', 'constructor', 'a2.wav'], status: 2, reason: /--instrument is guitare, guitare7, basse, basse5, basse6 or ukulele/ },
    { args: ['--instrument', 'hasOwnProperty', 'a2.wav'], status: 2, reason: /--instrument is guitare, guitare7, basse, basse5, basse6 or ukulele/ },
    { args: ['--instrument', 'toString', 'a2.wav'], status: 2, reason: /--instrument is guitare, guitare7, basse, basse5, basse6 or ukulele/ },
    { args: ['--instrument', '__proto__', 'a2.wav'], status: 2, reason: /--instrument is guitare, guitare7, basse, basse5, basse6 or ukulele/ },
    { args: ['--sensitivity', '0', 'a2.wav'], status: 2, reason: /--sensitivity is a whole number from 1 to 100/ },
    { args: ['--instrument', 'basse', '--strings', '1-6', 'a2.wav'], status: 2, reason: /--strings takes a range/ },
    { args: ['--frets', '3', 'a2.wav'], status: 2, reason: /--frets takes a range/ },
    { args: ['--instrument', 'guitare7', '--strings', '1-8', 'a2.wav'], status: 2, reason: /--strings takes a range such as 1-7/ },
    {
      args: ['--tuning', 'E2 A2 D3 G3 B3', 'a2.wav'],
      status: 2,
      reason: /--tuning takes 6 pitch names for guitare, from string 6 down to string 1, such as "E2 A2 D3 G3 B3 E4"/,
    },
    { args: ['--tuning', 'E2 A2 D3 G3 B3 H4', 'a2.wav'], status: 2, reason: /--tuning takes 6 pitch names for guitare/ },
    { args: ['--instrument', 'ukulele', '--tuning', 'E2 A2 D3 G3 B3 E4', 'a2.wav'], status: 2, reason: /--tuning takes 4 pitch names for ukulele/ },
    {
      args: ['--instrument', 'basse5', '--tuning', 'F#0 E1 A1 D2 G2', 'a2.wav'],
      status: 2,
      reason: /--tuning: string 5 of basse5 is tuned from G0 to C#1, not F#0/,
    },
    { args: ['--tuning', 'E2 A2 D3 G3 B3 G4', 'a2.wav'], status: 2, reason: /--tuning: string 1 of guitare is tuned from C4 to F#4, not G4/ },
    { args: ['--capo', '8', 'a2.wav'], status: 2, reason: /--capo is a fret from 1 to 7, or 0 for none/ },
    { args: ['--capo=-1', 'a2.wav'], status: 2, reason: /--capo is a fret from 1 to 7, or 0 for none/ },
    { args: ['--capo', '2.5', 'a2.wav'], status: 2, reason: /--capo is a fret from 1 to 7, or 0 for none/ },
    { args: ['--capo', '', 'a2.wav'], status: 2, reason: /--capo is a fret from 1 to 7, or 0 for none/ },
    { args: ['--loud', 'a2.wav'], status: 2, reason: /Unknown option '--loud'/ },
    { args: ['missing.wav'], status: 1, reason: /cannot read missing.wav: ENOENT/ },
    { args: ['notes.txt'], status: 1, reason: /notes.txt: not a RIFF\/WAVE file/ },
    { args: ['alaw.wav'], status: 1, reason: /alaw.wav: unsupported encoding: format 6, 8 bits/ },
    { args: ['folder.wav'], status: 1, reason: /cannot read folder.wav: not a regular file/ },
    { args: ['empty.wav'], status: 1, reason: /empty.wav: the recording holds no samples/ },
    { args: ['bare.wav'], status: 1, reason: /bare.wav: the recording holds no samples/ },
    { args: ['short.wav'], status: 1, reason: /short.wav: 0.050 s is shorter than one 60 ms tick/ },
    // Whole lags are too coarse there for the highest notes: A5 would come out as A4.
    {
      args: ['a5-8k.wav'],
      status: 1,
      reason: /a5-8k.wav: 8000 Hz is too low a rate: the detector needs at least 16000 Hz/,
    },
    { args: ['a5-11k.wav'], status: 1, reason: /a5-11k.wav: 11025 Hz is too low a rate/ },
  ];
  for (const { args, status, reason } of cases) {
    const result = detect(...args);
    assert.equal(result.status, status, args.join(' '));
    assert.match(result.stderr, reason, args.join(' '));
    assert.equal(result.stdout, '', args.join(' '));
  }
  const help = detect('--help');
  assert.equal(help.status, 0);
  assert.match(help.stdout, /^usage: node tools\/detect.mjs \[options\] <file.wav>/);
});

// A pluck of `pitchName` at `rate`, written once and named after both.
function pluckFile(pitchName, rate) {
  const name = `pluck-${pitchName.replace('#', 's')}-${rate}.wav`;
  const file = path.join(folder, name);
  writeFileSync(file, floatWav(pluckedNote(pitchToFrequency(pitchName), rate, 0.5), rate));
  return name;
}

test('each neck routes its lowest and highest pitches, and its top string, at 44.1 and 48 kHz', () => {
  // instrument, lowest pitch, highest, open top string: each with the position it routes to
  const cases = [
    ['guitare', ['E2', 6, 0], ['A#5', 1, 18], ['E4', 4, 14]],
    ['guitare7', ['B1', 7, 0], ['A#5', 1, 18], ['E4', 4, 14]],
    ['basse', ['E1', 4, 0], ['C#4', 1, 18], ['G2', 4, 15]],
    ['basse5', ['B0', 5, 0], ['C#4', 1, 18], ['G2', 4, 15]],
    ['basse6', ['B0', 6, 0], ['F#4', 1, 18], ['C3', 4, 15]],
    // Re-entrant: the lowest string is string 3, and it answers the open A4 first.
    ['ukulele', ['C4', 3, 0], ['D#6', 1, 18], ['A4', 3, 9]],
  ];
  for (const rate of [44100, 48000]) {
    for (const [instrument, ...notes] of cases) {
      for (const [pitchName, string, fret] of notes) {
        const { status, stdout, stderr } = detect('--instrument', instrument, pluckFile(pitchName, rate));
        const where = `${instrument} ${pitchName} at ${rate} Hz`;
        assert.equal(status, 0, `${where}: ${stderr}`);
        assert.deepEqual(withoutTimes(routesOf(stdout)), [`${pitchName} -> string ${string} fret ${fret}`], where);
      }
    }
  }
});

test('the tuning and the capo change what a note routes to, and the header names them', () => {
  const cases = [
    { name: 'D2 in drop D', args: ['--tuning', 'D2 A2 D3 G3 B3 E4'], pitch: 'D2', routes: ['D2 -> string 6 fret 0'] },
    // Below the standard guitar's limits the longest lag searched wins: 80.13 Hz, heard as E2.
    { name: 'D2 without the drop-D tuning', args: [], pitch: 'D2', routes: ['E2 -> string 6 fret 0'] },
    { name: 'B0 on the five-string bass', args: ['--instrument', 'basse5'], pitch: 'B0', routes: ['B0 -> string 5 fret 0'] },
    { name: 'B0 is below the four-string bass', args: ['--instrument', 'basse'], pitch: 'B0', routes: [] },
    { name: 'E2 under a capo on fret 2', args: ['--capo', '2'], pitch: 'E2', routes: [] },
    // Heard at the longest lag as E2, which the capo took out of play.
    { name: 'D2 with a capo on fret 2', args: ['--capo', '2'], pitch: 'D2', routes: [] },
    { name: 'F#2 at the capo on fret 2', args: ['--capo', '2'], pitch: 'F#2', routes: ['F#2 -> string 6 fret 2'] },
    { name: 'G4 on the low-G ukulele', args: ['--instrument', 'ukulele', '--tuning', 'G3 C4 E4 A4'], pitch: 'G4', routes: ['G4 -> string 4 fret 12'] },
  ];
  for (const { name, args, pitch, routes } of cases) {
    const { status, stdout, stderr } = detect(...args, pluckFile(pitch, 48000));
    assert.equal(status, 0, `${name}: ${stderr}`);
    assert.deepEqual(withoutTimes(routesOf(stdout)), routes, name);
  }
  const headers = [
    [['--tuning', 'Eb2 Ab2 Db3 Gb3 Bb3 Eb4'], 'guitare, tuning D#2 G#2 C#3 F#3 A#3 D#4, window 2048,'],
    [['--instrument', 'basse5', '--capo', '3'], 'basse5, capo 3, window 4096,'],
    [['--tuning', 'E2 A2 D3 G3 B3 E4', '--capo', '0'], 'guitare, window 2048,'],
  ];
  for (const [args, header] of headers) {
    const { stdout } = detect(...args, pluckFile('A2', 48000));
    assert.ok(stdout.split('\n')[0].includes(`; ${header} threshold`), stdout.split('\n')[0]);
  }
});

test('memory does not grow with the length of the recording, read a block at a time', () => {
  const MEBIBYTE = 2 ** 20;
  const shortBytes = 16 * MEBIBYTE;
  const longBytes = 256 * MEBIBYTE;
  const shortPeak = peakMemoryOfRun(writeSparseRecording('short-silence.wav', shortBytes));
  const longPeak = peakMemoryOfRun(writeSparseRecording('long-silence.wav', longBytes));
  // Holding the recording whole would cost more than one byte per byte of file.
  const growthPerByte = (longPeak - shortPeak) / (longBytes - shortBytes);
  assert.ok(
    growthPerByte < 0.02,
    `peak ${(shortPeak / MEBIBYTE).toFixed(1)} MiB for ${shortBytes / MEBIBYTE} MiB of recording, ` +
      `${(longPeak / MEBIBYTE).toFixed(1)} MiB for ${longBytes / MEBIBYTE} MiB: ${growthPerByte.toFixed(3)} byte per byte`,
  );
});
