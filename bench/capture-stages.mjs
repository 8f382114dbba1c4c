// What each stage of the microphone path sees of the same played notes, side by side:
// PulseAudio (parec on the test microphone), GStreamer (its debug log and pipeline
// graphs) and Web Audio in the page (the capture's source node, tapped by a hook added
// for the measurement only). Not part of CI; docs/microphone.md tells what it found.
// It studies the platform's capture path, which the program no longer takes where the
// shell records the microphone itself: run it against a build from before that
// (TOQUELIN_BINARY=…), whose page records through the platform.
//
//   node bench/capture-stages.mjs OUT_DIR [sessions] [probes per session]
//
// Needs the built program and what the end-to-end tests use (Xvfb, dbus-daemon,
// WebKitWebDriver, pulseaudio, pactl, paplay, parec, sox); it starts its own display, bus
// and sound server. Each session switches the microphone on, plays the probes (a 1 s A2
// sine at RMS 0.06, then 1 s of silence), and switches it off again. OUT_DIR gets the
// timelines (JSON), the GStreamer log and pipeline graphs; each session prints the peak
// level of every probe at each stage.
import { spawn } from 'node:child_process';
import { mkdir, readFile, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

import { withAudioServer } from '../tests/e2e/audioServer.js';
import { waitFor, withApp } from '../tests/e2e/harness.js';

const [outDir, sessionArg = '6', probeArg = '10'] = process.argv.slice(2);
if (!outDir) {
  console.error('usage: node bench/capture-stages.mjs OUT_DIR [sessions] [probes per session]');
  process.exit(2);
}
const SESSIONS = Number(sessionArg);
const PROBES = Number(probeArg);
const PROBE_RMS = 0.06;
const RATE = 48000;
const WINDOW = 2048;

// Installed before the microphone is switched on: beside the page's own graph, a
// hook taps the capture's source node with an analyser that mixes it down to one
// channel (as an analyser on the source does) and one analyser per channel. Every
// 20 ms it keeps the wall-clock time, the RMS of the mix, of each channel, and now and
// then the lag in frames of the right channel behind the left.
function installPageHook(driver) {
  return driver.executeScript(() => {
    window.stageLevels = [];
    window.stageTracks = [];
    const getUserMedia = navigator.mediaDevices.getUserMedia.bind(navigator.mediaDevices);
    navigator.mediaDevices.getUserMedia = async (constraints) => {
      const stream = await getUserMedia(window.stageConstraints ?? constraints);
      for (const track of stream.getAudioTracks()) window.stageTracks.push(track.getSettings());
      return stream;
    };
    const createSource = AudioContext.prototype.createMediaStreamSource;
    AudioContext.prototype.createMediaStreamSource = function hooked(stream) {
      const source = createSource.call(this, stream);
      window.stageRate = this.sampleRate;
      const mix = this.createAnalyser();
      mix.fftSize = 2048;
      source.connect(mix);
      const splitter = this.createChannelSplitter(2);
      source.connect(splitter);
      const channels = [0, 1].map((channel) => {
        const analyser = this.createAnalyser();
        analyser.fftSize = 2048;
        splitter.connect(analyser, channel);
        return analyser;
      });
      window.stageTaps = { mix, channels };
      return source;
    };
    const read = (analyser) => {
      const samples = new Float32Array(analyser.fftSize);
      analyser.getFloatTimeDomainData(samples);
      return samples;
    };
    const rms = (samples) => Math.sqrt(samples.reduce((sum, x) => sum + x * x, 0) / samples.length);
    // Of the shifts by whole render quanta, the one under which the right channel
    // repeats the left sample for sample; null if none does.
    function lag(left, right) {
      for (const shift of [0, 128, -128, 256, -256, 384, -384]) {
        let differs = false;
        for (let i = 512; i < left.length - 512 && !differs; i++) differs = left[i] !== right[i + shift];
        if (!differs) return shift;
      }
      return null;
    }
    let count = 0;
    setInterval(() => {
      const taps = window.stageTaps;
      if (!taps) return;
      // A render quantum can land between two reads: read again until the left channel
      // is the same before and after the right one.
      let left;
      let right;
      for (let tries = 0; tries < 5; tries++) {
        left = read(taps.channels[0]);
        right = read(taps.channels[1]);
        if (read(taps.channels[0]).every((x, i) => x === left[i])) break;
      }
      const row = [performance.timeOrigin + performance.now(), rms(read(taps.mix)), rms(left), rms(right)];
      // Measured every tenth read, on sound only.
      if (++count % 10 === 0 && row[2] > 0.01 && row[3] > 0.01) row.push(lag(left, right));
      window.stageLevels.push(row);
    }, 20);
  });
}

const takePage = (driver) =>
  driver.executeScript(() => {
    const taken = { levels: window.stageLevels, tracks: window.stageTracks, rate: window.stageRate };
    window.stageLevels = [];
    return taken;
  });

// Float samples from parec, as RMS over WINDOW-sample windows stepped by 20 ms; the
// last sample was recorded when parec was stopped.
function rmsTimeline(buffer, stoppedAt) {
  const samples = new Float32Array(buffer.buffer, buffer.byteOffset, Math.floor(buffer.length / 4));
  const startedAt = stoppedAt - (samples.length / RATE) * 1000;
  const step = (RATE * 20) / 1000;
  const timeline = [];
  for (let end = WINDOW; end <= samples.length; end += step) {
    let sum = 0;
    for (let i = end - WINDOW; i < end; i++) sum += samples[i] * samples[i];
    timeline.push([startedAt + (end / RATE) * 1000, Math.sqrt(sum / WINDOW)]);
  }
  return timeline;
}

// The peak level of each stage during each probe, allowing `lagMs` for the later stage.
function peaks(timeline, probes, lagMs) {
  return probes.map(({ start, end }) => {
    const inside = timeline.filter(([t]) => t >= start && t <= end + lagMs);
    return inside.length === 0 ? null : Math.max(...inside.map(([, rms]) => rms));
  });
}

await mkdir(outDir, { recursive: true });
const gstLog = path.join(outDir, 'gstreamer.log');
const summary = [];
await withAudioServer(async (audio) => {
  const probe = await audio.steadyTone(110, { seconds: 1, amplitude: PROBE_RMS * Math.SQRT2 });
  const env = {
    ...audio.env,
    GST_DEBUG:
      'pulsesrc:5,audiobasesrc:5,webkitcapturer:6,webkitaudiocapturer:6,webkitaudiocapturesource:6,' +
      'webkitmediastreamsrc:5,webkitaudioprovider:6,webkitwebaudiosrc:5',
    GST_DEBUG_FILE: gstLog,
    GST_DEBUG_NO_COLOR: '1',
    GST_DEBUG_DUMP_DOT_DIR: outDir,
  };
  await withApp(async (driver) => {
    await waitFor(() => driver.executeScript(() => document.readyState === 'complete'), 'the page');
    await installPageHook(driver);
    if (process.env.STAGE_CONSTRAINTS) {
      await driver.executeScript((json) => {
        window.stageConstraints = JSON.parse(json);
      }, process.env.STAGE_CONSTRAINTS);
    }
    for (let session = 1; session <= SESSIONS; session++) {
      const recorded = path.join(outDir, `parec-${session}.f32`);
      const parec = spawn(
        'parec',
        ['--device=toquelin_mic', '--latency-msec=20', '--format=float32le', `--rate=${RATE}`, '--channels=1', '--raw', recorded],
        { env: { ...process.env, ...audio.env, PULSE_SERVER: audio.env.PULSE_SERVER } },
      );
      await driver.findElement({ id: 'modeMicro' }).click();
      // parec is a capture stream of the microphone too.
      await waitFor(async () => (await audio.captureStreams()).length === 2, 'the capture stream', 15000);
      await sleep(1000);
      const probes = [];
      for (let n = 0; n < PROBES; n++) {
        const start = Date.now();
        await audio.play(probe);
        probes.push({ start, end: Date.now() });
        await sleep(1000);
      }
      const page = await takePage(driver);
      await driver.findElement({ id: 'modeMicro' }).click();
      await waitFor(async () => (await audio.captureStreams()).length === 1, 'the capture released');
      const parecStopped = Date.now();
      parec.kill('SIGINT');
      await new Promise((resolve) => parec.once('exit', resolve));
      const pulse = rmsTimeline(await readFile(recorded), parecStopped);
      const row = {
        session,
        rate: page.rate,
        track: page.tracks.at(-1),
        pulsePeaks: peaks(pulse, probes, 300).map((v) => v && +v.toFixed(4)),
        mixPeaks: peaks(page.levels, probes, 2000).map((v) => v && +v.toFixed(4)),
        leftPeaks: peaks(page.levels.map(([t, , l]) => [t, l]), probes, 2000).map((v) => v && +v.toFixed(4)),
        rightPeaks: peaks(page.levels.map(([t, , , r]) => [t, r]), probes, 2000).map((v) => v && +v.toFixed(4)),
        lags: [...new Set(page.levels.filter((row) => row.length > 4).map((row) => row[4]))],
      };
      summary.push(row);
      await writeFile(path.join(outDir, `session-${session}.json`), JSON.stringify({ probes, pulse, page }, null, 0));
      console.log(JSON.stringify(row));
    }
  }, { env });
});
await writeFile(path.join(outDir, 'summary.json'), JSON.stringify(summary, null, 1));
process.exit(0);
