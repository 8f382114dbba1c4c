// The microphone effect wired to the page's update: what a tick hears goes
// through the update as an intent, and a failed start comes back as one.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { createMicrophone } from '../../../src/audio/microphone.js';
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

  it('turns the switch back off and says why', async () => {
    const session = createSession();
    const platform = createFakePlatform();
    const microphone = createMicrophone({ ...platform, dispatch: (intent) => session.send(intent) });
    const { commands } = session.send({ type: 'toggleMicro' });
    assert.equal(session.state.microMode, true);
    microphone.startMicrophone(commands[0]);
    platform.lastRequest().refuse(new DOMException('Permission denied', 'NotAllowedError'));
    await settle();
    assert.equal(session.state.microMode, false);
    assert.deepEqual(session.log.map(describeCommand), [
      'startMicrophone',
      "alert Impossible d'accéder au microphone. Vérifiez les autorisations.",
    ]);
  });
});
