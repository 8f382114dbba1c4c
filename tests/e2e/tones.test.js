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

// Listens to the output for `ms` and gives the loudest sample and the
// frequency of the strongest spectral peak heard at that moment.
function listen(driver, ms) {
  return driver.executeAsyncScript((duration, done) => {
    const tap = window.toneWatch.tap;
    if (!tap) {
      done({ peak: 0, frequency: null });
      return;
    }
    const samples = new Float32Array(tap.fftSize);
    const spectrum = new Float32Array(tap.frequencyBinCount);
    let peak = 0;
    let frequency = null;
    const started = performance.now();
    const timer = setInterval(() => {
      tap.getFloatTimeDomainData(samples);
      const loudest = samples.reduce((max, value) => Math.max(max, Math.abs(value)), 0);
      if (loudest > peak) {
        peak = loudest;
        tap.getFloatFrequencyData(spectrum);
        const bin = spectrum.indexOf(Math.max(...spectrum));
        frequency = (bin * tap.context.sampleRate) / tap.fftSize;
      }
      if (performance.now() - started > duration) {
        clearInterval(timer);
        done({ peak, frequency });
      }
    }, 15);
  }, ms);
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
        await clickPosition(driver, 5, 0);
        const answer = await listen(driver, 700);
        assert.ok(answer.peak > 0.05, `answer tone peak ${answer.peak}`);
        assert.ok(Math.abs(answer.frequency - 110) < 11, `answer tone at ${answer.frequency} Hz`);

        // The header's speaker icon sounds the note again, as a question tone.
        await driver.findElement({ id: 'headerSingle' }).click();
        const again = await listen(driver, 700);
        assert.ok(again.peak > 0.05, `question tone peak ${again.peak}`);
        assert.ok(Math.abs(again.frequency - 110) < 11, `question tone at ${again.frequency} Hz`);

        // Tones off: the icon left in the header is silent, and so is a click.
        await clickControl(driver, 'modeSound');
        const header = await driver.findElement({ id: 'headerSingle' });
        assert.match(await header.getAttribute('innerHTML'), /speaker-icon/);
        await header.click();
        await clickPosition(driver, 6, 5);
        const silence = await listen(driver, 700);
        assert.ok(silence.peak < 0.001, `sound with tones off: ${silence.peak}`);
      },
      { env: audioServer.env },
    );
  });
});
