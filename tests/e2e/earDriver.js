// Listens to the ear drill ("Écoute") in the real window: every question tone
// the page starts is recorded with its frequency, so that a test learns the
// hidden note from what the page plays, as a user learns it by ear.
import { waitFor } from './harness.js';
import { pitchOfMidi } from './scoreGameDriver.js';

// Installed before the drill starts. A question tone is a lone triangle
// oscillator into its envelope (a gain); an answer tone's triangle goes
// through a filter, with a sine partial beside it.
export function recordQuestionTones(driver) {
  return driver.executeScript(() => {
    const tones = [];
    window.questionTones = tones;
    const destinations = new WeakMap();
    const connect = AudioNode.prototype.connect;
    OscillatorNode.prototype.connect = function (destination, ...rest) {
      destinations.set(this, destination);
      return connect.call(this, destination, ...rest);
    };
    const start = OscillatorNode.prototype.start;
    OscillatorNode.prototype.start = function (...args) {
      if (this.type === 'triangle' && destinations.get(this) instanceof GainNode) {
        tones.push({ frequency: this.frequency.value, running: this.context.state === 'running', at: performance.now() });
      }
      return start.apply(this, args);
    };
  });
}

export const pitchOfFrequency = (frequency) => pitchOfMidi(Math.round(69 + 12 * Math.log2(frequency / 440)));

// The question tones started so far: each one's pitch, whether its output
// ran, and when it started on the page's clock.
export async function questionTones(driver) {
  const tones = await driver.executeScript(() => window.questionTones);
  return tones.map(({ frequency, running, at }) => ({ pitch: pitchOfFrequency(frequency), running, at }));
}

// Waits for the question tone after the `heard` first ones, and gives it.
export async function nextQuestionTone(driver, heard, what) {
  const tones = await waitFor(async () => {
    const now = await questionTones(driver);
    return now.length > heard && now;
  }, what);
  if (tones.length > heard + 1) throw new Error(`${tones.length - heard} question tones at once`);
  return tones[heard];
}

// Waits until the score cell of turn `turn` pulses: its question is open.
export function waitForTurn(driver, turn) {
  return waitFor(
    () => driver.executeScript((n) => document.getElementById(`cell-${n}`).className === 'score-cell pulse-target', turn),
    `the question of turn ${turn + 1}`,
  );
}

// Waits until `ms` have passed on the page's clock since `tone` started.
export function waitPast(driver, tone, ms) {
  return waitFor(
    () => driver.executeScript((since) => performance.now() - since, tone.at).then((elapsed) => elapsed > ms),
    `${ms} ms after the question tone`,
    ms + 5000,
  );
}
