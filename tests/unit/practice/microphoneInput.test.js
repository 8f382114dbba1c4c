// The microphone's input and "Détection rapide" through the update: what the state keeps,
// which command moves the capture or changes its pace, and when.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { viewSlices } from '../../../src/practice/slices.js';
import { createSession } from './session.js';

const INPUTS = [
  { name: 'builtin', description: 'Audio interne', isDefault: true },
  { name: 'usb', description: 'Scarlett 2i2', isDefault: false },
];
const commandsOf = (outcome) => outcome.commands.map(({ type, ...rest }) => ({ type, ...rest }));
const microSettings = (session) => viewSlices(session.state).microSettings;

function listening() {
  const session = createSession();
  session.send({ type: 'listMicrophoneInputs', inputs: INPUTS });
  session.send({ type: 'toggleMicro' });
  return session;
}

describe('the inputs listed by the shell', () => {
  it('are kept in its order, with nothing but their name, description and default', () => {
    const session = createSession();
    session.send({
      type: 'listMicrophoneInputs',
      inputs: [
        { ...INPUTS[0], volume: 3 },
        { name: '', description: 'sans nom', isDefault: false },
        { name: 'x', description: 4, isDefault: false },
        'usb',
        INPUTS[1],
      ],
    });
    assert.deepEqual(session.state.microphoneInputs, INPUTS);
    session.send({ type: 'listMicrophoneInputs', inputs: 'nothing' });
    assert.deepEqual(session.state.microphoneInputs, []);
  });

  it('at launch none is chosen: the capture records from the default, and the panel shows it', () => {
    const session = createSession();
    session.send({ type: 'listMicrophoneInputs', inputs: INPUTS });
    const { commands } = session.send({ type: 'toggleMicro' });
    assert.equal(commands.find((command) => command.type === 'startMicrophone').input, '');
    assert.deepEqual(microSettings(session), { ...microSettings(session), inputs: INPUTS, input: '', quickDetection: false });
  });
});

describe('choosing an input', () => {
  it('moves a listening capture at once; the default entry moves it back', () => {
    const session = listening();
    assert.deepEqual(commandsOf(session.send({ type: 'chooseMicrophoneInput', input: 'usb' })), [
      { type: 'useMicrophoneInput', input: 'usb' },
    ]);
    assert.equal(microSettings(session).input, 'usb');
    assert.deepEqual(commandsOf(session.send({ type: 'chooseMicrophoneInput', input: '' })), [
      { type: 'useMicrophoneInput', input: '' },
    ]);
    assert.deepEqual(commandsOf(session.send({ type: 'chooseMicrophoneInput', input: 'builtin' })), [], 'the default by its own name is the default');
  });

  it('with the microphone off, moves nothing: the next start records from it', () => {
    const session = createSession();
    session.send({ type: 'listMicrophoneInputs', inputs: INPUTS });
    assert.deepEqual(session.send({ type: 'chooseMicrophoneInput', input: 'usb' }).commands, []);
    const { commands } = session.send({ type: 'toggleMicro' });
    assert.equal(commands.find((command) => command.type === 'startMicrophone').input, 'usb');
  });

  it('an input chosen and gone: the capture records from the default, and from the input again once it is back', () => {
    const session = listening();
    session.send({ type: 'chooseMicrophoneInput', input: 'usb' });
    const gone = session.send({ type: 'listMicrophoneInputs', inputs: [INPUTS[0]] });
    assert.deepEqual(commandsOf(gone), [{ type: 'useMicrophoneInput', input: '' }]);
    assert.equal(microSettings(session).input, '');
    const back = session.send({ type: 'listMicrophoneInputs', inputs: INPUTS });
    assert.deepEqual(commandsOf(back), [{ type: 'useMicrophoneInput', input: 'usb' }]);
    assert.deepEqual(session.send({ type: 'listMicrophoneInputs', inputs: [...INPUTS] }).commands, [], 'the same list moves nothing');
  });
});

describe('"Détection rapide"', () => {
  const A2 = 110;
  // The tick on which a steady A2 is named.
  function namedOnTick(session) {
    for (let tick = 1; tick <= 6; tick++) {
      session.send({ type: 'hearNote', frequency: A2, level: 0.06 });
      if (session.state.currentNote) return tick;
    }
    return null;
  }

  it('is off at launch; on, a steady note answers on fewer ticks in a row, and off again on four', () => {
    const session = createSession();
    assert.equal(namedOnTick(session), 4);
    session.send({ type: 'toggleQuickDetection' });
    assert.equal(session.state.quickDetection, true);
    session.send({ type: 'hearNote', frequency: -1, level: 0 });
    session.send({ type: 'setMode', mode: 'libre' });
    assert.equal(namedOnTick(session), 2);
    session.send({ type: 'toggleQuickDetection' });
    session.send({ type: 'hearNote', frequency: -1, level: 0 });
    session.send({ type: 'setMode', mode: 'libre' });
    assert.equal(namedOnTick(session), 4);
  });

  it('on a bass lower than D1, three ticks in a row', () => {
    const session = createSession();
    session.send({ type: 'chooseInstrument', instrument: 'basse5' });
    session.send({ type: 'toggleQuickDetection' });
    assert.equal(namedOnTick(session), 3);
  });

  it("reaches a listening capture at once, and the next start: the bass's tick and window, then a lower bass's", () => {
    const session = listening();
    session.send({ type: 'setInstrument', instrument: 'basse' });
    const paceOf = ({ type, detectionInterval, windowLength }) => ({ type, detectionInterval, windowLength });
    const { commands } = session.send({ type: 'toggleQuickDetection' });
    assert.deepEqual(commands.map(paceOf), [{ type: 'tuneDetector', detectionInterval: 40, windowLength: 2048 }]);
    session.send({ type: 'toggleMicro' });
    assert.deepEqual(paceOf(session.send({ type: 'toggleMicro' }).commands[0]), {
      type: 'startMicrophone',
      detectionInterval: 40,
      windowLength: 2048,
    });
    assert.equal(microSettings(session).quickDetection, true);
    const lower = session.send({ type: 'chooseInstrument', instrument: 'basse5' }).commands;
    assert.deepEqual(lower.filter(({ type }) => type === 'tuneDetector').map(paceOf), [
      { type: 'tuneDetector', detectionInterval: 60, windowLength: 4096 },
    ]);
    session.send({ type: 'chooseInstrument', instrument: 'basse' });
    const off = session.send({ type: 'toggleQuickDetection' }).commands;
    assert.deepEqual(off.map(paceOf), [{ type: 'tuneDetector', detectionInterval: 60, windowLength: 4096 }]);
  });
});
