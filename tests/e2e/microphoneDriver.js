// Switches the test microphone on in the real window and waits until what it
// hears reaches the page, read on the level meter of free exploration.
import { waitFor } from './harness.js';
import { clickControl } from './pageHelpers.js';

// How long the platform may take, once the capture stream exists, before what the
// microphone hears reaches the page: up to 1.5 s was seen under load.
const CAPTURE_START_MS = 5000;

// Above every note of both instruments: the detector hears it and the meter moves, but it
// answers nothing. A note that could answer would, if the capture broke it with a gap
// under load, answer again after the tests have moved on.
const B5 = 987.77;

const meterWidth = (driver) => driver.executeScript(() => parseFloat(document.getElementById('vuMeter').style.width));

// Waits for a tick that heard nothing: the meter empties.
export function waitForEmptyMeter(driver, what) {
  return waitFor(async () => (await meterWidth(driver)) === 0, what);
}

// Waits until what the microphone hears reaches the page: a steady B5 moves the meter,
// which empties once it ends. Switching to free exploration then clears the display.
export async function untilCaptureDelivers(driver, server) {
  const playing = server.play(await server.steadyTone(B5, { seconds: 0.6, amplitude: 0.14 }));
  await waitFor(async () => (await meterWidth(driver)) > 0, 'the capture delivering', CAPTURE_START_MS);
  await playing;
  await waitForEmptyMeter(driver, 'the end of the first sound');
  await clickControl(driver, 'modeLibre');
}

// Switches the microphone on, in free exploration, and waits until the program records
// from `server`'s microphone and the page hears what it records.
export async function microphoneOn(driver, server) {
  await clickControl(driver, 'modeMicro');
  await server.waitForCapture('the capture stream');
  await untilCaptureDelivers(driver, server);
}
