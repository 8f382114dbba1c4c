// The neck in use through the update: the instrument panel's choices, the
// instrument buttons bringing back the last neck of their family, the lock of
// a series, the capo in every drill and in free exploration, and what the
// microphone's detector is told of each neck.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { pitchToFrequency } from '../../../src/music/noteNames.js';
import { FREQUENCY_LIMITS } from '../../../src/pitch/detectorSettings.js';
import { noteTable } from '../../../src/practice/neck.js';
import { viewSlices } from '../../../src/practice/slices.js';
import { createSession } from './session.js';

const STANDARD = 'E2 A2 D3 G3 B3 E4';
const DROP_D = 'D2 A2 D3 G3 B3 E4';
const neckOf = ({ instrument, tuning, capo }) => ({ instrument, tuning, capo });
const send = (session, ...intents) => intents.map((intent) => session.send(intent));
const position = (row) => row && `${row.string}/${row.fret}`;

function hear(session, pitchName, ticks = 4) {
  for (let tick = 0; tick < ticks; tick++) {
    session.send({ type: 'hearNote', frequency: pitchToFrequency(pitchName), level: 0.06 });
  }
}

describe('the choice of a neck', () => {
  it('starts on the six-string guitar in standard tuning, without a capo', () => {
    assert.deepEqual(neckOf(createSession().state), { instrument: 'guitare', tuning: STANDARD, capo: 0 });
  });

  it('takes another instrument in its standard tuning, with its whole neck of strings and its own presets', () => {
    const session = createSession();
    send(
      session,
      { type: 'applyPreset', id: 12 }, // Notes naturelles en VII: frets 7 to 10
      { type: 'setCapo', capo: 2 },
      { type: 'chooseInstrument', instrument: 'basse5' },
    );
    const { state } = session;
    assert.deepEqual(neckOf(state), { instrument: 'basse5', tuning: 'B0 E1 A1 D2 G2', capo: 0 });
    assert.deepEqual(state.playArea, { strings: { low: 1, high: 5 }, frets: { low: 7, high: 10 } });
    assert.equal(state.presetId, 0);
    assert.deepEqual(viewSlices(state).presetList.presets.map((preset) => preset.name).slice(0, 3), [
      { strings: [5] },
      { strings: [4] },
      { strings: [5, 4] },
    ]);
    send(session, { type: 'applyPreset', id: 1 });
    assert.deepEqual(session.state.playArea.strings, { low: 5, high: 5 });
  });

  it('keeps the play area and the preset through a tuning or a capo', () => {
    const session = createSession();
    send(session, { type: 'applyPreset', id: 1 }, { type: 'chooseTuning', tuning: DROP_D }, { type: 'setCapo', capo: 3 });
    assert.deepEqual([session.state.presetId, session.state.playArea.strings], [1, { low: 6, high: 6 }]);
    assert.deepEqual(neckOf(session.state), { instrument: 'guitare', tuning: DROP_D, capo: 3 });
  });

  it('tunes one open string a semitone at a time within its range, into a custom tuning', () => {
    const session = createSession();
    send(session, { type: 'retuneString', string: 6, step: -1 }, { type: 'retuneString', string: 6, step: -1 });
    assert.equal(session.state.tuning, DROP_D);
    assert.equal(viewSlices(session.state).neckPanel.preset.id, 'dropD');
    send(session, { type: 'retuneString', string: 1, step: 1 });
    assert.equal(session.state.tuning, 'D2 A2 D3 G3 B3 F4');
    assert.equal(viewSlices(session.state).neckPanel.preset, null, 'a custom tuning is no preset');
    // String 6 reaches A#1, a whole tone under its lowest preset (C2), and no further.
    for (let step = 0; step < 10; step++) send(session, { type: 'retuneString', string: 6, step: -1 });
    assert.equal(session.state.tuning, 'A#1 A2 D3 G3 B3 F4');
    const strings = viewSlices(session.state).neckPanel.openStrings;
    assert.deepEqual(
      strings.map(({ row, lower, raise }) => `${row.string} ${row.pitchName} ${lower ? '-' : ''}${raise ? '+' : ''}`),
      ['1 F4 -+', '2 B3 -+', '3 G3 -+', '4 D3 -+', '5 A2 -+', '6 A#1 +'],
    );
  });

  it('refuses what no neck of the instrument is, and changes nothing', () => {
    const refused = [
      { type: 'chooseInstrument', instrument: 'banjo' },
      { type: 'chooseInstrument', instrument: 'constructor' },
      { type: 'chooseTuning', tuning: 'E1 A1 D2 G2' },
      { type: 'chooseTuning', tuning: 'C1 A2 D3 G3 B3 E4' },
      { type: 'retuneString', string: 7, step: 1 },
      { type: 'retuneString', string: 1, step: 2 },
      { type: 'setCapo', capo: 8 },
      { type: 'setCapo', capo: -1 },
      { type: 'setCapo', capo: '2' },
    ];
    for (const intent of refused) {
      const session = createSession();
      const before = session.held;
      const { commands } = session.send(intent);
      assert.equal(session.held, before, JSON.stringify(intent));
      assert.deepEqual(commands, [], JSON.stringify(intent));
    }
  });

  it('clears what free exploration showed, as the neck may not have it or name it so any more', () => {
    for (const change of [
      { type: 'chooseInstrument', instrument: 'ukulele' },
      { type: 'chooseTuning', tuning: DROP_D },
      { type: 'retuneString', string: 5, step: 1 },
      { type: 'setCapo', capo: 1 },
    ]) {
      const session = createSession();
      send(session, { type: 'clickPosition', string: 6, fret: 3 });
      send(session, change);
      assert.deepEqual([session.state.header, session.state.marks], [{ kind: 'placeholder' }, []], change.type);
    }
  });

  it('is locked during a series, and free again in free exploration', () => {
    const session = createSession();
    send(session, { type: 'setMode', mode: 'score' });
    session.advance(100);
    for (const intent of [
      { type: 'chooseInstrument', instrument: 'guitare7' },
      { type: 'chooseTuning', tuning: DROP_D },
      { type: 'retuneString', string: 6, step: -1 },
      { type: 'setCapo', capo: 2 },
      { type: 'setInstrument', instrument: 'basse' },
    ]) {
      send(session, intent);
      assert.deepEqual(neckOf(session.state), { instrument: 'guitare', tuning: STANDARD, capo: 0 }, intent.type);
    }
    assert.equal(viewSlices(session.state).neckPanel.locked, true);
    send(session, { type: 'setMode', mode: 'libre' }, { type: 'setCapo', capo: 2 });
    assert.equal(session.state.capo, 2);
  });

  it('opens and closes its panel, which gives way to the options and the Bilan and goes with Escape', () => {
    const session = createSession();
    send(session, { type: 'toggleNeckPanel' });
    assert.equal(viewSlices(session.state).neckPanel.open, true);
    send(session, { type: 'toggleOptionsPanel' });
    assert.deepEqual([session.state.neckPanelOpen, session.state.optionsOpen], [false, true]);
    send(session, { type: 'toggleNeckPanel' });
    assert.deepEqual([session.state.neckPanelOpen, session.state.optionsOpen], [true, false]);
    send(session, { type: 'escape' });
    assert.equal(session.state.neckPanelOpen, false);
    send(session, { type: 'toggleNeckPanel' }, { type: 'openBilan' });
    assert.deepEqual([session.state.neckPanelOpen, session.state.bilanOpen], [false, true]);
  });
});

describe('the instrument buttons', () => {
  it('bring back each family in the neck it was left in, and the standard neck the first time', () => {
    const session = createSession();
    send(session, { type: 'chooseTuning', tuning: DROP_D }, { type: 'setCapo', capo: 2 }, { type: 'setInstrument', instrument: 'basse' });
    assert.deepEqual(neckOf(session.state), { instrument: 'basse', tuning: 'E1 A1 D2 G2', capo: 0 });
    send(session, { type: 'chooseInstrument', instrument: 'basse5' }, { type: 'setInstrument', instrument: 'guitare' });
    assert.deepEqual(neckOf(session.state), { instrument: 'guitare', tuning: DROP_D, capo: 2 });
    send(session, { type: 'setInstrument', instrument: 'basse' });
    assert.deepEqual(neckOf(session.state), { instrument: 'basse5', tuning: 'B0 E1 A1 D2 G2', capo: 0 });
    // The ukulele is neither button's: from it, each button brings back its own.
    send(session, { type: 'chooseInstrument', instrument: 'ukulele' });
    assert.deepEqual(viewSlices(session.state).settingButtons.family, 'ukulele');
    send(session, { type: 'setInstrument', instrument: 'guitare' });
    assert.deepEqual(neckOf(session.state), { instrument: 'guitare', tuning: DROP_D, capo: 2 });
  });

  it("keep the family in use on its neck, as the guitar's button always did, opening the strings to the whole neck", () => {
    const session = createSession();
    send(
      session,
      { type: 'chooseInstrument', instrument: 'guitare7' },
      { type: 'movePlayArea', range: 'strings', high: 3, low: 2 },
      { type: 'setInstrument', instrument: 'guitare' },
    );
    assert.deepEqual([session.state.instrument, session.state.playArea.strings], ['guitare7', { low: 1, high: 7 }]);
  });

  it('in the panel, an instrument of a family left on it comes back as it was left', () => {
    const session = createSession();
    send(
      session,
      { type: 'chooseInstrument', instrument: 'guitare7' },
      { type: 'chooseTuning', tuning: 'A1 E2 A2 D3 G3 B3 E4' },
      { type: 'setInstrument', instrument: 'basse' },
      { type: 'chooseInstrument', instrument: 'guitare7' },
    );
    assert.equal(session.state.tuning, 'A1 E2 A2 D3 G3 B3 E4');
    send(session, { type: 'chooseInstrument', instrument: 'guitare' });
    assert.equal(session.state.tuning, STANDARD, 'another guitar: its standard tuning');
  });
});

describe('the capo', () => {
  it('puts the positions under it out of play in free exploration: no name, no mark, no keyboard place', () => {
    const session = createSession();
    send(session, { type: 'setCapo', capo: 3 });
    send(session, { type: 'clickPosition', string: 2, fret: 2 });
    assert.equal(session.state.currentNote, null);
    send(session, { type: 'clickPosition', string: 6, fret: 5 });
    const marks = session.state.marks.map(({ string, fret, mark }) => `${string}/${fret} ${mark}`);
    assert.ok(marks.includes('6/5 active') && marks.includes('5/12 partial') && marks.includes('3/14 partial'), marks.join());
    assert.ok(session.state.marks.every(({ fret }) => fret >= 3), marks.join());
    // The arrow keys stop at the capo.
    for (let step = 0; step < 6; step++) send(session, { type: 'moveBoardFocus', direction: 'left' });
    assert.deepEqual(session.state.boardFocus, { string: 6, fret: 3 });
    send(session, { type: 'setCapo', capo: 5 });
    assert.deepEqual(session.state.boardFocus, { string: 6, fret: 5 }, 'the keyboard place moved clear of it');
  });

  it('never asks a position under it, in any drill, and refuses a click there without counting it', () => {
    for (const mode of ['score', 'nommer', 'intervalles', 'ecoute']) {
      const session = createSession({ seed: 11 });
      send(session, { type: 'setCapo', capo: 7 }, { type: 'movePlayArea', range: 'frets', high: 9, low: 0 });
      send(session, { type: 'setMode', mode });
      session.advance(100);
      for (let turn = 0; turn < 30; turn++) {
        const { asked } = session.held.turn;
        for (const row of [asked.row, asked.sought].filter(Boolean)) assert.ok(row.fret >= 7, `${mode}: ${position(row)}`);
        send(session, { type: 'setMode', mode });
        session.advance(100);
      }
      send(session, { type: 'clickPosition', string: 3, fret: 2 });
      assert.deepEqual([session.held.turn.answers, session.state.sessionAnswers], [[], []], mode);
    }
  });

  it('takes what sounds under it for no position: the microphone answers at or past the capo', () => {
    const session = createSession();
    send(session, { type: 'setCapo', capo: 2 });
    hear(session, 'E2');
    assert.equal(session.state.currentNote, null, 'E2 lies under the capo');
    hear(session, 'A2');
    assert.equal(position(session.state.currentNote), '6/5');
    send(session, { type: 'clickPosition', string: 1, fret: 18 });
    hear(session, 'F#2');
    assert.equal(position(session.state.currentNote), '6/2', 'the capo fret itself sounds');
  });

  it('keeps the Bilan to its neck: answers of another tuning are elsewhere, none drawn under the capo', () => {
    const session = createSession({ seed: 3 });
    send(session, { type: 'chooseTuning', tuning: DROP_D }, { type: 'movePlayArea', range: 'frets', high: 1, low: 0 });
    send(session, { type: 'setMode', mode: 'score' });
    session.advance(100);
    const asked = session.held.turn.asked.row;
    send(session, { type: 'clickPosition', string: asked.string, fret: asked.fret });
    send(session, { type: 'setMode', mode: 'libre' }, { type: 'openBilan' });
    assert.deepEqual(viewSlices(session.state).fretboard.marks.map((mark) => `${mark.string}/${mark.fret}`), [position(asked)]);
    send(session, { type: 'closeBilan' }, { type: 'setCapo', capo: 2 }, { type: 'openBilan' });
    assert.deepEqual(viewSlices(session.state).fretboard.marks, [], 'under the capo');
    send(session, { type: 'closeBilan' }, { type: 'chooseTuning', tuning: STANDARD }, { type: 'openBilan' });
    const { bilan, fretboard } = viewSlices(session.state);
    assert.deepEqual([fretboard.marks, bilan.elsewhere], [[], { count: 1, neck: { instrument: 'guitare', tuning: DROP_D } }]);
    assert.deepEqual(session.state.sessionAnswers.map(neckOf), [{ instrument: 'guitare', tuning: DROP_D, capo: 0 }]);
  });
});

describe('every neck in the drills and free exploration', () => {
  it('answers a drop-D question on the sixth string', () => {
    const session = createSession({ seed: 5 });
    send(session, { type: 'chooseTuning', tuning: DROP_D }, { type: 'movePlayArea', range: 'strings', high: 6, low: 6 });
    send(session, { type: 'movePlayArea', range: 'frets', high: 0, low: 0 });
    send(session, { type: 'setMode', mode: 'score' });
    session.advance(100);
    assert.equal(session.state.currentNote.pitchName, 'D2');
    send(session, { type: 'clickPosition', string: 6, fret: 0 });
    assert.equal(session.state.sessionAnswers[0].result, 'correct');
  });

  it("names the ukulele's re-entrant G4 and marks its unisons and octaves on every string", () => {
    const session = createSession();
    send(session, { type: 'chooseInstrument', instrument: 'ukulele' }, { type: 'clickPosition', string: 4, fret: 0 });
    assert.equal(session.state.currentNote.pitchName, 'G4');
    const byMark = (kind) => session.state.marks.filter(({ mark }) => mark === kind).map((mark) => `${mark.string}/${mark.fret}`).sort();
    assert.deepEqual(byMark('active'), ['2/3', '3/7', '4/0']);
    assert.deepEqual(byMark('partial'), ['1/10', '2/15', '4/12']);
  });

  it('sounds and judges every drill on the neck in use: the seven-string B1, the five-string bass B0', () => {
    const cases = [
      { instrument: 'guitare7', string: 7, pitch: 'B1' },
      { instrument: 'basse5', string: 5, pitch: 'B0' },
    ];
    for (const { instrument, string, pitch } of cases) {
      const session = createSession({ seed: 2 });
      send(session, { type: 'chooseInstrument', instrument }, { type: 'toggleSound' });
      send(session, { type: 'movePlayArea', range: 'strings', high: string, low: string });
      send(session, { type: 'movePlayArea', range: 'frets', high: 0, low: 0 });
      send(session, { type: 'setMode', mode: 'ecoute' });
      session.advance(100);
      assert.equal(session.state.currentNote.pitchName, pitch, instrument);
      const midi = noteTable(session.held).find((row) => row.pitchName === pitch).midi;
      assert.deepEqual(session.log.filter((command) => command.type === 'playTone').at(-1), { type: 'playTone', tone: 'target', midi });
      send(session, { type: 'setMode', mode: 'nommer' });
      session.advance(100);
      send(session, { type: 'pressNoteKey', pitchClass: 11 });
      assert.equal(session.state.sessionAnswers.at(-1).result, 'correct', `${instrument}: B named`);
    }
  });
});

describe('the detector told of each neck', () => {
  it('starts with the limits and the window of the neck in use, and follows every change of neck', () => {
    const session = createSession();
    send(session, { type: 'chooseInstrument', instrument: 'basse5' });
    const [start] = session.send({ type: 'toggleMicro' }).commands;
    assert.equal(start.type, 'startMicrophone');
    assert.ok(Math.abs(start.frequencyLimits.lowest - 29.966) < 0.001 && start.frequencyLimits.highest === 350);
    assert.equal(start.windowLength, 4096);
    const tuned = (intent) => session.send(intent).commands.find((command) => command.type === 'tuneDetector');
    // A capo moves neither limit; another instrument or tuning does.
    assert.deepEqual(tuned({ type: 'setCapo', capo: 4 }).frequencyLimits, start.frequencyLimits);
    assert.deepEqual(tuned({ type: 'setInstrument', instrument: 'guitare' }), {
      type: 'tuneDetector',
      frequencyLimits: FREQUENCY_LIMITS.guitare,
      windowLength: 2048,
      rmsThreshold: start.rmsThreshold,
    });
    assert.ok(tuned({ type: 'chooseTuning', tuning: DROP_D }).frequencyLimits.lowest < FREQUENCY_LIMITS.guitare.lowest);
    assert.equal(tuned({ type: 'setSensitivity', sensitivity: 80 }).frequencyLimits.lowest, tuned({ type: 'setCapo', capo: 1 }).frequencyLimits.lowest);
  });

  it('routes a heard note to the neck in use: B0 on the five-string bass, D2 on the open sixth string in drop D', () => {
    const cases = [
      { setup: [{ type: 'chooseInstrument', instrument: 'basse5' }], pitch: 'B0', at: '5/0' },
      { setup: [{ type: 'setInstrument', instrument: 'basse' }], pitch: 'B0', at: null },
      { setup: [{ type: 'chooseTuning', tuning: DROP_D }], pitch: 'D2', at: '6/0' },
      { setup: [{ type: 'chooseInstrument', instrument: 'ukulele' }], pitch: 'G4', at: '3/7' },
    ];
    for (const { setup, pitch, at } of cases) {
      const session = createSession();
      send(session, ...setup);
      hear(session, pitch);
      assert.equal(position(session.state.currentNote), at, `${setup[0].instrument ?? setup[0].tuning} ${pitch}`);
    }
  });
});
