// The microphone effect wired to the page's update: what a tick hears goes
// through the update as an intent, and a failed start comes back as one.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { createMicrophone } from '../../../src/audio/microphone.js';
import { viewSlices } from '../../../src/practice/slices.js';
import { createSession, describeCommand } from '../practice/session.js';
import { FakeStream, createFakePlatform, settle } from './fakeCapturePlatform.js';

const RATE = 48000;

function sineInto(samples, frequency, amplitude) {
  for (let i = 0; i < samples.length; i++) samples[i] = amplitude * Math.sin((2 * Math.PI * frequency * i) / RATE);
}

// The switch turned on through the update, the capture granted, and every
// channel carrying `frequency` at `amplitude`.
async function listening(frequency, amplitude = 0.5) {
  const session = createSession();
  const platform = createFakePlatform({ sampleRate: RATE });
  const microphone = createMicrophone({ ...platform, dispatch: (intent) => session.send(intent) });
  const { commands } = session.send({ type: 'toggleMicro' });
  microphone.startMicrophone(commands.find((command) => command.type === 'startMicrophone'));
  platform.lastRequest().grant(new FakeStream(2));
  await settle();
  for (const analyser of platform.contexts[0].analysers) {
    analyser.getFloatTimeDomainData = (samples) => sineInto(samples, frequency, amplitude);
  }
  return { session, platform, microphone };
}

describe('a steady note through the live ticks', () => {
  it('in free exploration: the meter moves at every tick, the note is named once, on the fourth', async () => {
    const { session, platform } = await listening(110);
    const namedAfterTick = [];
    for (let tick = 1; tick <= 6; tick++) {
      platform.runTimers();
      namedAfterTick.push(session.state.currentNote && `${session.state.currentNote.string}/${session.state.currentNote.fret}`);
    }
    assert.deepEqual(namedAfterTick, [null, null, null, '6/5', '6/5', '6/5']);
    assert.ok(session.state.meter.widthPercent > 99, 'a loud note fills the meter');
  });

  it('follows the sensitivity and the instrument the update gives it', async () => {
    const { session, platform, microphone } = await listening(110, 0.1);
    platform.runTimers();
    assert.equal(session.state.detection.lastDetectedNote, 'A2');
    // Sensitivity 1 gates 0.099: the note at RMS 0.07 is no longer analysed.
    const { commands } = session.send({ type: 'setSensitivity', sensitivity: 1 });
    for (const command of commands) microphone[command.type](command);
    platform.runTimers();
    assert.equal(session.state.detection.lastDetectedNote, null);
  });
});

describe('a neck chosen while the microphone listens', () => {
  it("gives the running capture the new neck's window and limits: B0 heard on the five-string bass", async () => {
    const B0 = 30.868;
    const { session, platform, microphone } = await listening(B0);
    const { analysers } = platform.contexts[0];
    const heardAt = () => session.state.currentNote && `${session.state.currentNote.string}/${session.state.currentNote.fret}`;
    for (let tick = 0; tick < 4; tick++) platform.runTimers();
    assert.equal(heardAt(), null, 'below the guitar');
    const { commands } = session.send({ type: 'chooseInstrument', instrument: 'basse5' });
    for (const command of commands) microphone[command.type](command);
    assert.deepEqual(analysers.map((analyser) => analyser.fftSize), [4096, 4096]);
    for (let tick = 0; tick < 4; tick++) platform.runTimers();
    assert.equal(heardAt(), '5/0');
  });
});

describe('a start that fails', () => {
  // French numbers group their thousands with a narrow no-break space.
  const TOO_LOW = [
    [8000, '8\u202f000\u00a0Hz'],
    [11025, '11\u202f025\u00a0Hz'],
    [15999, '15\u202f999\u00a0Hz'],
  ];
  for (const [sampleRate, printed] of TOO_LOW) {
    it(`at ${sampleRate} Hz says the device's rate is too low`, async () => {
      const session = createSession();
      const platform = createFakePlatform({ sampleRate });
      const microphone = createMicrophone({ ...platform, dispatch: (intent) => session.send(intent) });
      microphone.startMicrophone(session.send({ type: 'toggleMicro' }).commands[0]);
      await settle();
      assert.equal(session.state.microMode, false);
      assert.equal(
        describeCommand(session.log.at(-1)),
        "alert Impossible d'utiliser le microphone. La fréquence d'échantillonnage de l'appareil " +
          `(${printed}) est trop basse. Il faut au moins 16\u202f000\u00a0Hz.`,
      );
    });
  }

  // Each says what was found; only a refused permission asks to check the permissions.
  const REFUSALS = [
    { error: 'NotAllowedError', alert: "Impossible d'accéder au microphone. Vérifiez les autorisations." },
    { error: 'NotFoundError', alert: "Impossible d'accéder au microphone. Aucun microphone n'a été trouvé." },
    { error: 'OverconstrainedError', alert: "Impossible d'accéder au microphone. Aucun microphone n'a été trouvé." },
    {
      error: 'NotFoundError',
      soundServer: 'absent',
      alert: "Impossible d'accéder au microphone. Aucun serveur de son (PulseAudio ou PipeWire) ne répond.",
    },
  ];
  for (const { error, soundServer, alert } of REFUSALS) {
    it(`(${error}${soundServer ? `, no sound server` : ''}) turns the switch back off and says: ${alert}`, async () => {
      const session = createSession();
      const platform = createFakePlatform();
      const microphone = createMicrophone({ ...platform, dispatch: (intent) => session.send(intent) });
      if (soundServer) platform.soundServerListener(soundServer);
      const { commands } = session.send({ type: 'toggleMicro' });
      assert.equal(session.state.microMode, true);
      microphone.startMicrophone(commands[0]);
      platform.lastRequest().refuse(new DOMException(error, error));
      await settle();
      assert.equal(session.state.microMode, false);
      assert.deepEqual(session.log.map(describeCommand), ['startMicrophone', `alert ${alert}`]);
    });
  }
});

describe('the sound server lost during a capture', () => {
  it('in free exploration: the alert says so, the switch and panels go back to off, the octave filter forgets', async () => {
    const { session, platform } = await listening(110);
    platform.runTimers();
    platform.runTimers();
    const listeningPanels = viewSlices(session.state).controlPanel.panels;
    assert.equal(session.state.detection.frequencyHistory.length, 1);

    platform.soundServerListener('lost');
    assert.equal(session.state.microMode, false);
    assert.equal(
      describeCommand(session.log.at(-1)),
      "alert Le microphone s'est arrêté\u00a0: le serveur de son (PulseAudio ou PipeWire) a été perdu. " +
        'Rallumez le microphone une fois le serveur de son relancé.',
    );
    assert.deepEqual(session.state.detection.frequencyHistory, []);
    const offPanels = viewSlices(session.state).controlPanel.panels;
    assert.notDeepEqual(offPanels, listeningPanels);
    assert.deepEqual(offPanels, viewSlices(createSession().state).controlPanel.panels, 'as at launch, switch off');
    assert.equal(platform.timers.size, 0, 'no tick runs');
  });
});
