import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { createLiveDetection } from '../../../src/audio/liveDetection.js';

const RATE = 48000;
const GATE_AT_50 = 0.0505;
const GATE_AT_1 = 0.09901;
const WHOLE_GUITAR = { strings: { low: 1, high: 6 }, frets: { low: 0, high: 18 } };
const WHOLE_BASS = { strings: { low: 1, high: 4 }, frets: { low: 0, high: 18 } };

function sine(frequency, amplitude, length) {
  return Float32Array.from({ length }, (_, i) => amplitude * Math.sin((2 * Math.PI * frequency * i) / RATE));
}

// An analyser whose successive reads give `readAt(readIndex)`, or one
// steady signal.
function fakeAnalyser(readAt, fftSize = 2048) {
  const analyser = {
    fftSize,
    reads: 0,
    getFloatTimeDomainData(buffer) {
      buffer.set(readAt(analyser.reads++, fftSize).subarray(0, buffer.length));
    },
  };
  return analyser;
}

// A window holds no whole number of periods, so its RMS is only near a/√2.
const nearLevel = (rms, amplitude) => Math.abs(rms / (amplitude / Math.SQRT2) - 1) < 0.02;

const steady = (frequency, amplitude = 0.5, fftSize = 2048) =>
  fakeAnalyser((_, length) => sine(frequency, amplitude, length), fftSize);

// The page as the detection sees it, recording every call it receives.
function fakePage(settings) {
  const page = {
    settings: {
      gameMode: 'libre',
      gameActive: false,
      instrument: 'guitare',
      playArea: WHOLE_GUITAR,
      rmsThreshold: GATE_AT_50,
      ...settings,
    },
    meter: [],
    routed: [],
    readSettings: () => ({ ...page.settings }),
    updateMicroDisplay: (...args) => page.meter.push(args),
    choosePosition: (string, fret) => page.routed.push([string, fret]),
  };
  return page;
}

function run(page, analyser, ticks) {
  const detection = createLiveDetection(page);
  for (let i = 0; i < ticks; i++) detection.tick(analyser, RATE);
  return detection;
}

describe('a steady note through the live ticks', () => {
  it('in free exploration: named on every tick on the meter, handed to free exploration once, on the fourth tick', () => {
    const page = fakePage();
    const detection = createLiveDetection(page);
    const analyser = steady(110);
    const routedAfterTick = [];
    for (let tick = 1; tick <= 6; tick++) {
      detection.tick(analyser, RATE);
      routedAfterTick.push(page.routed.length);
    }
    assert.deepEqual(routedAfterTick, [0, 0, 0, 1, 1, 1], 'held, it is not routed again');
    assert.deepEqual(page.routed, [[6, 5]]);
    assert.equal(page.meter.length, 6);
    for (const [note, frequency, rms] of page.meter) {
      assert.equal(note, 'A2');
      assert.ok(Math.abs(frequency - 110) < 0.05, `frequency ${frequency}`);
      assert.ok(nearLevel(rms, 0.5), `level ${rms}`);
    }
  });

  const SCORE_CASES = [
    { name: 'with a question waiting it answers it', gameActive: true, routed: [[6, 5]] },
    { name: 'with no question waiting it is ignored', gameActive: false, routed: [] },
  ];
  for (const { name, gameActive, routed } of SCORE_CASES) {
    it(`in the score game ${name}, and the meter never moves`, () => {
      const page = fakePage({ gameMode: 'score', gameActive });
      run(page, steady(110), 4);
      assert.deepEqual(page.routed, routed);
      assert.deepEqual(page.meter, []);
    });
  }

  it('on the bass, within strings 1 and 2, goes to the first position of its pitch there', () => {
    // D3 lies at string 3 fret 17, string 2 fret 12 and string 1 fret 7.
    const page = fakePage({ instrument: 'basse', playArea: { ...WHOLE_BASS, strings: { low: 1, high: 2 } } });
    run(page, steady(146.83, 0.5, 4096), 4);
    assert.deepEqual(page.routed, [[2, 12]]);
  });
});

describe('what each tick reads', () => {
  it('reads the analyser twice, the meter taking its level from its own read', () => {
    // Loud for the detector, quiet by the time the meter reads.
    const analyser = fakeAnalyser((read, length) => sine(110, read % 2 === 0 ? 0.5 : 0.03, length));
    const page = fakePage();
    run(page, analyser, 1);
    assert.equal(analyser.reads, 2);
    const [[note, , rms]] = page.meter;
    assert.equal(note, 'A2', 'the detector heard the loud read');
    assert.ok(nearLevel(rms, 0.03), `level ${rms}`);
  });

  it('empties the meter on silence, and without an analyser counts the tick as silence', () => {
    for (const analyser of [fakeAnalyser((_, length) => new Float32Array(length)), null]) {
      const page = fakePage();
      run(page, analyser, 2);
      assert.deepEqual(page.meter, [[], []], 'called without a level');
      assert.deepEqual(page.routed, []);
    }
  });

  it('gates on the threshold of the moment', () => {
    // RMS 0.0707: analysed at the launch gate, not at sensitivity 1.
    const page = fakePage();
    const detection = createLiveDetection(page);
    const analyser = steady(110, 0.1);
    detection.tick(analyser, RATE);
    page.settings.rmsThreshold = GATE_AT_1;
    detection.tick(analyser, RATE);
    assert.equal(page.meter[0][0], 'A2');
    assert.deepEqual(page.meter[1], []);
  });

  it('applies the bass limits to the window the capture started with', () => {
    // A1 (55 Hz) lies beyond the guitar's longest lag but within the bass's,
    // and a 2048-sample window still holds it.
    const page = fakePage();
    const detection = createLiveDetection(page);
    const analyser = steady(55, 0.5, 2048);
    detection.tick(analyser, RATE);
    page.settings = { ...page.settings, instrument: 'basse', playArea: WHOLE_BASS };
    for (let tick = 0; tick < 4; tick++) detection.tick(analyser, RATE);
    assert.notEqual(page.meter[0][0], 'A1', 'the guitar limits cannot hear A1');
    assert.ok(Math.abs(page.meter[1][1] - 55) < 0.05, `frequency ${page.meter[1][1]}`);
    assert.deepEqual(page.routed, [[4, 5]]);
  });
});

describe('a stop between ticks', () => {
  for (const { name, stopped, heard } of [
    { name: 'with the octave filter reset, 220 Hz is heard as A3', stopped: true, heard: 'A3' },
    { name: 'without it, 220 Hz is folded onto A2', stopped: false, heard: 'A2' },
  ]) {
    it(name, () => {
      const page = fakePage();
      const detection = run(page, steady(110), 2);
      if (stopped) detection.resetOctaveFilter();
      detection.tick(steady(220), RATE);
      assert.equal(page.meter.at(-1)[0], heard);
    });
  }
});
