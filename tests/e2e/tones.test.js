// The synthesized tones in the real window: the tones switch makes one output
// context that runs and is kept, and a click with tones on really sounds the
// note, heard through an analyser tapped onto the output.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { audioServerForFile } from './audioServer.js';
import { waitFor, withApp } from './harness.js';
import { TIMEOUT, clickControl, clickPosition } from './pageHelpers.js';

const audioServer = audioServerForFile();

// Records every audio context the page makes and taps an analyser onto
// whatever it connects to the output, so the test hears what would play.
function tapOutput(driver) {
  return driver.executeScript(() => {
    const watch = { contexts: [], options: [], tap: null };
    window.toneWatch = watch;
    const PageAudioContext = window.AudioContext;
    window.AudioContext = class extends PageAudioContext {
      constructor(...args) {
        super(...args);
        watch.contexts.push(this);
        watch.options.push(args[0] ?? null);
      }
    };
    const connect = AudioNode.prototype.connect;
    AudioNode.prototype.connect = function (destination, ...rest) {
      const result = connect.call(this, destination, ...rest);
      if (destination instanceof AudioDestinationNode) {
        watch.tap = this.context.createAnalyser();
        watch.tap.fftSize = 4096;
        connect.call(this, watch.tap);
      }
      return result;
    };
  });
}

function readContexts(driver) {
  return driver.executeScript(() => ({
    count: window.toneWatch.contexts.length,
    states: window.toneWatch.contexts.map((context) => context.state),
    rates: window.toneWatch.contexts.map((context) => context.sampleRate),
    options: window.toneWatch.options,
  }));
}

// The output context's clock. Under load WebKit can hold it still for a second
// or more after a tone is scheduled, and meanwhile the analyser keeps handing
// out the last block it heard, so listening runs on this clock, not on ours.
function outputClock(driver) {
  return driver.executeScript(() => window.toneWatch.contexts[0].currentTime);
}

// How long the output clock may stand still before listening gives up.
const CLOCK_STALL_MS = 10000;

// Listens to the output from the clock time `since` for `seconds` of output
// and gives the loudest sample and the frequency of the strongest spectral
// peak heard at that moment. Only blocks rendered after `since` count; blocks
// from before it may linger in the analyser's window.
function listen(driver, since, seconds) {
  return driver.executeAsyncScript(
    (from, length, stallMs, done) => {
      const tap = window.toneWatch.tap;
      const samples = new Float32Array(tap.fftSize);
      const spectrum = new Float32Array(tap.frequencyBinCount);
      const heard = { peak: 0, frequency: null, clock: [tap.context.currentTime, null] };
      let lastMove = performance.now();
      let lastClock = tap.context.currentTime;
      const timer = setInterval(() => {
        const clock = tap.context.currentTime;
        if (clock !== lastClock) [lastClock, lastMove] = [clock, performance.now()];
        if (clock > from) {
          tap.getFloatTimeDomainData(samples);
          const loudest = samples.reduce((max, value) => Math.max(max, Math.abs(value)), 0);
          if (loudest > heard.peak) {
            heard.peak = loudest;
            tap.getFloatFrequencyData(spectrum);
            const bin = spectrum.indexOf(Math.max(...spectrum));
            heard.frequency = (bin * tap.context.sampleRate) / tap.fftSize;
          }
        }
        const stalled = performance.now() - lastMove > stallMs;
        if (clock >= from + length || stalled) {
          clearInterval(timer);
          heard.clock[1] = clock;
          heard.stalled = stalled;
          done(heard);
        }
      }, 15);
    },
    since,
    seconds,
    CLOCK_STALL_MS,
  );
}

async function listenAfter(driver, action, seconds) {
  const since = await outputClock(driver);
  await action();
  const heard = await listen(driver, since, seconds);
  assert.ok(!heard.stalled, `the output clock stood still at ${heard.clock[1]} s`);
  return heard;
}

describe('tones', () => {
  test('one running output context, kept through off and on; clicks sound only with tones on', TIMEOUT, async () => {
    await withApp(
      async (driver) => {
        await tapOutput(driver);
        await clickPosition(driver, 5, 0);
        assert.equal((await readContexts(driver)).count, 0, 'an output context before the tones were ever on');

        await clickControl(driver, 'modeSound');
        await waitFor(async () => (await readContexts(driver)).states[0] === 'running', 'a running output context');
        const contexts = await readContexts(driver);
        assert.deepEqual(contexts.options, [{ latencyHint: 'interactive', sampleRate: 44100 }]);
        assert.deepEqual(contexts.rates, [44100]);

        await clickControl(driver, 'modeSound');
        await clickControl(driver, 'modeSound');
        assert.deepEqual((await readContexts(driver)).states, ['running'], 'a second output context');

        // A2: the answer tone at 110 Hz, loud at its start.
        const answer = await listenAfter(driver, () => clickPosition(driver, 5, 0), 0.7);
        assert.ok(answer.peak > 0.05, `answer tone peak ${answer.peak}`);
        assert.ok(Math.abs(answer.frequency - 110) < 11, `answer tone at ${answer.frequency} Hz`);

        // The header's speaker icon sounds the note again, as a question tone.
        const again = await listenAfter(driver, () => driver.findElement({ id: 'headerSingle' }).click(), 0.7);
        assert.ok(again.peak > 0.05, `question tone peak ${again.peak}`);
        assert.ok(Math.abs(again.frequency - 110) < 11, `question tone at ${again.frequency} Hz`);

        // Tones off: the icon left in the header is silent, and so is a click.
        // The question tone has ended once the output has run past it.
        await listenAfter(driver, () => clickControl(driver, 'modeSound'), 0.7);
        const header = await driver.findElement({ id: 'headerSingle' });
        assert.match(await header.getAttribute('innerHTML'), /speaker-icon/);
        const silence = await listenAfter(
          driver,
          async () => {
            await header.click();
            await clickPosition(driver, 6, 5);
          },
          0.7,
        );
        assert.ok(silence.peak < 0.001, `sound with tones off: ${silence.peak}`);
      },
      { env: audioServer.env },
    );
  });
});
