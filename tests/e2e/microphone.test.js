// The microphone in the real window, with a real (virtual) microphone: plucked
// notes played into it are named in free exploration and answer the score
// game; the level meter and the sensitivity slider react to what is heard;
// the switch opens and releases the capture; no capture device gives the alert.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { pitchToFrequency } from '../../src/music/noteNames.js';
import { audioServerForFile, withAudioServer } from './audioServer.js';
import { sleep, waitFor, withApp } from './harness.js';
import { TIMEOUT, clickControl } from './pageHelpers.js';
import { openQuestion } from './scoreGameDriver.js';
import { microphoneOn, untilCaptureDelivers, waitForEmptyMeter } from './microphoneDriver.js';

const NO_DEVICE_MESSAGE = "Impossible d'accéder au microphone. Aucun microphone n'a été trouvé.";
const NO_SERVER_MESSAGE = "Impossible d'accéder au microphone. Aucun serveur de son (PulseAudio ou PipeWire) ne répond.";
const LOST_MESSAGE =
  "Le microphone s'est arrêté\u00a0: le serveur de son (PulseAudio ou PipeWire) a été perdu. " +
  'Rallumez le microphone une fois le serveur de son relancé.';
const OFF = { switchOpacity: '0.5', switchIcon: 'media/micro-off.png', panels: ['containerA2:none', 'gameStatus:flex', 'microSettings:none'] };
const METER_RGB = {
  '#4CAF50': 'rgb(76, 175, 80)',
  '#FFC107': 'rgb(255, 193, 7)',
  '#F44336': 'rgb(244, 67, 54)',
};
// A level of RMS r is a sine of amplitude r × √2.
const amplitudeForLevel = (rms) => rms * Math.SQRT2;
const A2 = 110;
const E2 = 82.41;

const microphone = audioServerForFile();

function withMicrophoneApp(test, env = microphone.env) {
  return withApp(test, { env });
}

// What the page shows of the microphone and of free exploration.
function readPage(driver) {
  return driver.executeScript(() => {
    const byId = (id) => document.getElementById(id);
    const positions = (mark) =>
      [...document.querySelectorAll(`#fretboard .fret-button.${mark}`)].map(
        (button) => `${button.dataset.string}/${button.dataset.fret}`,
      );
    return {
      header: byId('headerSingle').textContent,
      active: positions('active'),
      partial: positions('partial'),
      wrong: positions('wrong'),
      meterWidth: parseFloat(byId('vuMeter').style.width),
      meterColour: byId('vuMeter').style.backgroundColor,
      switchOpacity: byId('modeMicro').style.opacity,
      switchIcon: byId('microIcon').getAttribute('src'),
      panels: ['containerA2', 'gameStatus', 'microSettings'].map((id) => `${id}:${byId(id).style.display}`),
      sensitivityLabel: byId('rmsThresholdValue').textContent,
    };
  });
}

// Moves a slider as a drag does: a new value, then an input event.
function moveSlider(driver, id, value) {
  return driver.executeScript(
    (id, value) => {
      const slider = document.getElementById(id);
      slider.value = String(value);
      slider.dispatchEvent(new Event('input', { bubbles: true }));
    },
    id,
    value,
  );
}

// Every width the meter takes and every name the header shows from now on, in order,
// recorded in the page so that no tick slips between two reads; takeMeterWidths() returns
// them as { width, header }.
function recordMeterWidths(driver) {
  return driver.executeScript(() => {
    const bar = document.getElementById('vuMeter');
    const header = document.getElementById('headerSingle');
    window.meterWidths = [];
    window.meterObserver?.disconnect();
    window.meterObserver = new MutationObserver(() =>
      window.meterWidths.push({ width: parseFloat(bar.style.width), header: header.textContent }),
    );
    window.meterObserver.observe(bar, { attributes: true, attributeFilter: ['style'] });
    window.meterObserver.observe(header, { childList: true, characterData: true, subtree: true });
  });
}

function takeMeterWidths(driver) {
  return driver.executeScript(() => {
    window.meterObserver.disconnect();
    return window.meterWidths;
  });
}

// Holds `tone` into the microphone; once it is named, clears the display, which a second
// answer would fill again. Tells whether that happened, and whether the meter emptied and
// then rose again after the first answer (a silence heard in the middle of the note). The
// recording starts before the note: a silence may come before the test has seen the answer.
async function holdNote(driver, tone) {
  await recordMeterWidths(driver);
  const held = microphone.play(tone);
  await waitFor(async () => (await readPage(driver)).header === 'A(2)', 'A2 in the header');
  await clickControl(driver, 'modeLibre');
  await held;
  const seen = await takeMeterWidths(driver);
  const afterAnswer = seen.slice(seen.findIndex((entry) => entry.header === 'A(2)')).map((entry) => entry.width);
  const firstEmpty = afterAnswer.indexOf(0);
  return {
    answeredAgain: (await readPage(driver)).header !== '?',
    droppedOut: firstEmpty !== -1 && afterAnswer.slice(firstEmpty).some((width) => width > 0),
  };
}

// How long a sound may still take to reach the page once it has been played: the
// capture's latency grows under load, up to more than a short tone lasts.
const CAPTURE_LATENCY_MS = 2000;

// Plays `file` and samples the page every 50 ms until it has been played, then until
// the meter, having moved, is at rest again (or CAPTURE_LATENCY_MS has passed), so
// the samples hold the whole sound and the next one starts from silence.
async function playWhileWatching(driver, file) {
  const samples = [];
  const sample = async () => {
    samples.push(await readPage(driver));
    await sleep(50);
  };
  let played = false;
  const playing = microphone.play(file).then(() => {
    played = true;
  });
  while (!played) await sample();
  await playing;
  const deadline = Date.now() + CAPTURE_LATENCY_MS;
  const heardAndGone = () =>
    samples.some((page) => page.meterWidth > 0) && samples.at(-1).meterWidth === 0;
  while (Date.now() < deadline && !heardAndGone()) await sample();
  return samples;
}

// Plays `file` once and returns the truthy value `probe` gives within the capture's
// latency after its end.
async function playAndWaitFor(file, probe, what) {
  await microphone.play(file);
  return waitFor(probe, what, CAPTURE_LATENCY_MS);
}

describe('free exploration through the microphone', () => {
  test('a plucked A2 is named and marked; a pitch with no position in the play area answers nothing', TIMEOUT, async () => {
    await withMicrophoneApp(async (driver) => {
      // Frets 1 to 18: the open strings are out of play, so E2 has no position
      // and A2 only string 6 fret 5.
      await moveSlider(driver, 'maxFret', 1);
      await microphoneOn(driver, microphone);

      const duringE2 = await playWhileWatching(driver, await microphone.pluckedNote(E2));
      assert.ok(duringE2.some((page) => page.meterWidth > 0), 'E2 was heard');
      assert.deepEqual([...new Set(duringE2.map((page) => page.header))], ['?'], 'and named nowhere');

      const page = await playAndWaitFor(await microphone.pluckedNote(A2), async () => {
        const seen = await readPage(driver);
        return seen.header === 'A(2)' && seen;
      }, 'A2 in the header');
      assert.deepEqual(page.active, ['6/5']);
      assert.ok(['3/14', '4/7', '5/12', '1/5', '2/10'].every((position) => page.partial.includes(position)));
      assert.ok(!page.partial.includes('5/0'), 'no mark outside the play area');
    });
  });

  test('a held note answers once; after a silence it answers again', TIMEOUT, async () => {
    await withMicrophoneApp(async (driver) => {
      await microphoneOn(driver, microphone);
      const tone = await microphone.steadyTone(A2, { seconds: 3, amplitude: 0.2 });
      // A second answer is the page's fault unless a silent tick came first: under heavy
      // load WebKit's capture can leave a gap in the sound, which the page rightly hears
      // as a silence (docs/microphone.md).
      const { answeredAgain, droppedOut } = await holdNote(driver, tone);
      assert.ok(!answeredAgain || droppedOut, 'the held note was answered again with no silence heard between');

      // The empty meter is a silent tick: only after one may the same note answer again.
      await waitForEmptyMeter(driver, 'the silence heard');
      await playAndWaitFor(
        await microphone.pluckedNote(A2),
        async () => (await readPage(driver)).header === 'A(2)',
        'A2 again after the silence',
      );
    });
  });
});

describe('level meter and sensitivity', () => {
  // Plays `file` and tells whether the meter showed `width` (± 4 points) in `colour`.
  async function meterShows(driver, file, width, colour) {
    const samples = await playWhileWatching(driver, file);
    const seen = samples.some(
      (page) => Math.abs(page.meterWidth - width) <= 4 && page.meterColour === METER_RGB[colour],
    );
    const shown = [...new Set(samples.map((page) => `${page.meterWidth.toFixed(1)}% ${page.meterColour}`))];
    return { seen, shown: shown.join(', ') };
  }

  // The meter must show `width` in `colour` while `file` plays.
  async function expectMeter(driver, file, width, colour) {
    const { seen, shown } = await meterShows(driver, file, width, colour);
    assert.ok(seen, `meter ${width}% ${colour}; saw ${shown}`);
  }

  test('the bar follows the level: green at 0.06, full amber at 0.15, full red at 0.25, empty after', TIMEOUT, async () => {
    await withMicrophoneApp(async (driver) => {
      await microphoneOn(driver, microphone);
      const cases = [
        { level: 0.06, width: 60, colour: '#4CAF50' },
        { level: 0.15, width: 100, colour: '#FFC107' },
        { level: 0.25, width: 100, colour: '#F44336' },
      ];
      for (const { level, width, colour } of cases) {
        const tone = await microphone.steadyTone(A2, { seconds: 1, amplitude: amplitudeForLevel(level) });
        await expectMeter(driver, tone, width, colour);
      }
      // What WebKit's capture can deliver under load, and a microphone with one of its
      // two inputs used: the level of the note, not of a mix of the channels.
      const stereo = [
        { channels: 'the right channel a render quantum (128 frames) late', rightDelayFrames: 128 },
        { channels: 'the left channel silent', leftSilent: true },
      ];
      for (const { channels, ...layout } of stereo) {
        const tone = await microphone.stereoTone(A2, { seconds: 1, amplitude: amplitudeForLevel(0.06), ...layout });
        const { seen, shown } = await meterShows(driver, tone, 60, '#4CAF50');
        assert.ok(seen, `meter 60% with ${channels}; saw ${shown}`);
      }
      const page = await waitFor(async () => {
        const seen = await readPage(driver);
        return seen.meterWidth === 0 && seen;
      }, 'the meter emptied by the silence');
      assert.equal(page.meterColour, METER_RGB['#4CAF50']);
    });
  });

  test('the slider sets the gate and the colours: 0.06 is red at 100 and not heard at 1', TIMEOUT, async () => {
    await withMicrophoneApp(async (driver) => {
      await microphoneOn(driver, microphone);
      const tone = await microphone.steadyTone(A2, { seconds: 1, amplitude: amplitudeForLevel(0.06) });

      await moveSlider(driver, 'rmsThresholdSlider', 100);
      assert.equal((await readPage(driver)).sensitivityLabel, '100');
      await expectMeter(driver, tone, 60, '#F44336');

      await moveSlider(driver, 'rmsThresholdSlider', 1);
      assert.equal((await readPage(driver)).sensitivityLabel, '1');
      await clickControl(driver, 'modeLibre');
      // Under load the page can still be showing the end of the first tone.
      await waitForEmptyMeter(driver, 'the meter at rest');
      const samples = await playWhileWatching(driver, tone);
      const heard = samples.filter((page) => page.meterWidth !== 0 || page.header !== '?');
      assert.deepEqual(heard, [], 'below the gate');
    });
  });
});

describe('the score game through the microphone', () => {
  test('a wrong note is judged at its first position in the play area, then the right note answers', TIMEOUT, async () => {
    await withMicrophoneApp(async (driver) => {
      // Strings 1 and 2: E4 lies at string 2 fret 5 and string 1 fret 0.
      await moveSlider(driver, 'minString', 2);
      await microphoneOn(driver, microphone);
      await clickControl(driver, 'modeScore');
      // The meter keeps whatever free exploration left on it, and must not move from there.
      const meterAtStart = (await readPage(driver)).meterWidth;
      await recordMeterWidths(driver);
      const question = await openQuestion(driver, 0);
      const questionFrequency = pitchToFrequency(question);
      // A wrong note has another name: E4 is the right name in the wrong octave for E5
      // (scored partial), so an E question gets F4.
      const isE = question.startsWith('E');
      const wrong = isE ? { frequency: 349.23, position: '2/6' } : { frequency: 329.63, position: '2/5' };

      const judged = await playAndWaitFor(await microphone.pluckedNote(wrong.frequency), async () => {
        const seen = await readPage(driver);
        return seen.wrong.length > 0 && seen;
      }, 'the wrong answer');
      assert.deepEqual(judged.wrong, [wrong.position]);
      const firstCell = () => driver.executeScript(() => document.getElementById('cell-0').className);
      assert.equal(await firstCell(), 'score-cell wrong');

      await playAndWaitFor(
        await microphone.pluckedNote(questionFrequency),
        () => driver.executeScript(() => document.getElementById('headerAnswer').classList.contains('answer-correct')),
        'the right answer',
      );
      assert.equal(await firstCell(), 'score-cell wrong', 'the first answer of the turn counts');
      const widths = (await takeMeterWidths(driver)).map((entry) => entry.width);
      assert.deepEqual([...new Set([meterAtStart, ...widths])], [meterAtStart], 'the meter does not move in the score game');
    });
  });
});

// Waits for the alert, checks its text and dismisses it.
async function acceptAlert(driver, message) {
  const alert = await waitFor(() => driver.switchTo().alert().catch(() => null), 'the alert', 15000);
  assert.equal(await alert.getText(), message);
  await alert.accept();
}

const switchAndPanels = ({ switchOpacity, switchIcon, panels }) => ({ switchOpacity, switchIcon, panels });

describe('opening and releasing the microphone', () => {
  const streamCount = async () => (await microphone.captureStreams()).length;

  test('the switch opens the capture and releases it, also when switched off before the platform answers', TIMEOUT, async () => {
    await withMicrophoneApp(async (driver) => {
      await microphoneOn(driver, microphone);
      await clickControl(driver, 'modeMicro');
      await waitFor(async () => (await streamCount()) === 0, 'the capture released');

      // On and off within one event: the start is still waiting.
      await driver.executeScript(() => {
        const button = document.getElementById('modeMicro');
        button.click();
        button.click();
      });
      await sleep(3000);
      assert.equal(await streamCount(), 0, 'no stream stays open');
      const off = await readPage(driver);
      assert.equal(off.switchIcon, 'media/micro-off.png');

      // On, off, on: the last start listens, once.
      await driver.executeScript(() => {
        const button = document.getElementById('modeMicro');
        button.click();
        button.click();
        button.click();
      });
      await waitFor(async () => (await streamCount()) === 1, 'the capture of the last start');
      await untilCaptureDelivers(driver, microphone);
      assert.equal(await streamCount(), 1);
      await playAndWaitFor(
        await microphone.pluckedNote(A2),
        async () => (await readPage(driver)).header === 'A(2)',
        'A2 heard by the last start',
      );
    });
  });

  test('with no capture device: the alert says so, then the switch and panels back to off; a later start works', TIMEOUT, async () => {
    await withMicrophoneApp(async (driver) => {
      const restoreMicrophone = await microphone.removeMicrophone();
      try {
        await clickControl(driver, 'modeMicro');
        await acceptAlert(driver, NO_DEVICE_MESSAGE);
        assert.deepEqual(switchAndPanels(await readPage(driver)), OFF);
      } finally {
        await restoreMicrophone();
      }
      await microphoneOn(driver, microphone);
      const page = await readPage(driver);
      assert.equal(page.switchIcon, 'media/micro-on.png');
      assert.deepEqual(page.panels, ['containerA2:flex', 'gameStatus:none', 'microSettings:block']);
    });
  });
});

describe('no sound server, or one lost during a capture', () => {
  test('at launch: a press says that no sound server answers, and the switch stays off', TIMEOUT, async () => {
    const nowhere = { ...microphone.env, PULSE_SERVER: 'unix:/nonexistent/toquelin-no-sound-server' };
    await withMicrophoneApp(async (driver) => {
      await clickControl(driver, 'modeMicro');
      await acceptAlert(driver, NO_SERVER_MESSAGE);
      assert.deepEqual(switchAndPanels(await readPage(driver)), OFF);
    }, nowhere);
  });

  test('the alert says so and the switch goes off; with no server a press says so; once it is back one press listens', TIMEOUT, async () => {
    await withAudioServer(async (server) => {
      await withMicrophoneApp(async (driver) => {
        // What the shell tells the page of the server, as the page's microphone hears it.
        await driver.executeScript(() => {
          window.soundServerSaid = [];
          window.addEventListener('toquelin-sound-server', (event) => window.soundServerSaid.push(event.detail));
        });
        const soundServerSaid = () => driver.executeScript(() => window.soundServerSaid);
        await microphoneOn(driver, server);
        const restartServer = await server.kill();
        await acceptAlert(driver, LOST_MESSAGE);
        assert.deepEqual(switchAndPanels(await readPage(driver)), OFF);
        assert.deepEqual(await soundServerSaid(), ['lost']);

        await clickControl(driver, 'modeMicro');
        await acceptAlert(driver, NO_SERVER_MESSAGE);
        assert.deepEqual(switchAndPanels(await readPage(driver)), OFF);

        await restartServer();
        // The shell tries to reach the server every second.
        await waitFor(async () => (await soundServerSaid()).at(-1) === 'present', 'the server back', 5000);
        await microphoneOn(driver, server);
        await server.play(await server.pluckedNote(A2));
        await waitFor(async () => (await readPage(driver)).header === 'A(2)', 'A2 heard after the return', CAPTURE_LATENCY_MS);
      }, server.env);
    });
  });
});
