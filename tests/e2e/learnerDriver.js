// Plays series for the end-to-end tests of the learner's picture: chooses the
// series' options in the options panel, answers score questions whichever
// cell holds them once a series runs past ten, reads the times the page
// shows, answers the desktop's open and save dialogs, and captures the window
// as the X server shows it.
import { mkdir } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { MAIN_TITLE, findWindows, pressKey, sleep, typeText, waitFor, waitForWindows } from './harness.js';
import { clickControl } from './pageHelpers.js';
import { runProgram as run } from './programs.js';
import { clickPosition, pitchOfDisplayedName, positionFor } from './scoreGameDriver.js';

const EXPORT_DIALOG_TITLE = 'Enregistrer la séance';
const SCREENSHOT_DIR = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../build/e2e-screenshots');
const NBSP = '\u00a0';

// Opens the options panel, picks `label` in the list `id` as a user would,
// and closes the panel again.
export async function chooseOption(driver, id, label) {
  await clickControl(driver, 'optionsButton');
  await driver.findElement({ id }).click();
  await driver.findElement({ xpath: `//select[@id="${id}"]/option[normalize-space()="${label}"]` }).click();
  await clickControl(driver, 'optionsClose');
}

// The cell that shows turn `turn` (from 0): the last ten turns fill the ten cells.
export const cellOfTurn = (turn) => Math.min(turn, 9);

// The open question's pitch name, once the cell of turn `turn` pulses with it.
export async function questionOfTurn(driver, turn) {
  const text = await waitFor(
    () =>
      driver.executeScript((n) => {
        const cell = document.getElementById(`cell-${n}`);
        return cell.className === 'score-cell pulse-target' ? cell.textContent : null;
      }, cellOfTurn(turn)),
    `the question of turn ${turn + 1}`,
  );
  return pitchOfDisplayedName(text);
}

// Answers the question `pitch` with a first answer of `first`, then the right
// one if that was not it; returns the position of the first answer.
export async function answerTurn(driver, pitch, first = 'correct') {
  const firstPosition = positionFor(pitch, first);
  await clickPosition(driver, firstPosition);
  if (first !== 'correct') await clickPosition(driver, positionFor(pitch, 'correct'));
  return firstPosition;
}

// "Réponse en 1,8 s" → 1.8; "Pas de réponse en 3,0 s" → 3.
export function secondsOf(text) {
  const match = new RegExp(`^(?:Réponse|Pas de réponse) en (\\d+),(\\d)${NBSP}s$`).exec(text);
  if (!match) throw new Error(`not an answer time: "${text}"`);
  return Number(`${match[1]}.${match[2]}`);
}

// Each score cell's content, classes and title.
export function readCells(driver) {
  return driver.executeScript(() =>
    Array.from({ length: 10 }, (_, n) => {
      const cell = document.getElementById(`cell-${n}`);
      return { text: cell.textContent, className: cell.className, title: cell.getAttribute('title') };
    }),
  );
}

// The window as the screen shows it, saved as build/e2e-screenshots/`name`.png.
export async function captureWindow(display, name) {
  const [windowId] = await findWindows(display, MAIN_TITLE);
  await mkdir(SCREENSHOT_DIR, { recursive: true });
  const file = path.join(SCREENSHOT_DIR, `${name}.png`);
  await run('import', ['-window', windowId, file], { env: { ...process.env, DISPLAY: display } });
  return file;
}

// Types `filePath` in the export's save dialog and presses Return, as a user would.
export async function saveAs(display, filePath) {
  const [dialog] = await waitForWindows(display, EXPORT_DIALOG_TITLE);
  await pressKey(display, dialog, 'ctrl+a');
  await typeText(display, filePath);
  await pressKey(display, dialog, 'Return');
}

const OPEN_DIALOG_TITLE = 'Ouvrir une séance';
// GTK's open dialog takes a path typed in its location entry only once a timer of its own
// has run after the last key; nothing on screen tells when, so this pauses as a typist would.
const LOCATION_SETTLE_MS = 500;

// Types `filePath` in the location entry of the open dialog and presses Return.
export async function openFile(display, filePath) {
  const [dialog] = await waitForWindows(display, OPEN_DIALOG_TITLE);
  await pressKey(display, dialog, 'ctrl+l');
  await typeText(display, filePath);
  await sleep(LOCATION_SETTLE_MS);
  await pressKey(display, dialog, 'Return');
}

const xdotool = (display, ...args) => run('xdotool', args, { env: { ...process.env, DISPLAY: display } });

async function appWindowCount(display) {
  const { stdout } = await xdotool(display, 'search', '--onlyvisible', '--classname', '^toquelin$').catch((error) =>
    error.code === 1 ? { stdout: '' } : Promise.reject(error),
  );
  return stdout.split('\n').filter(Boolean).length;
}

// Confirms the replacement GTK asks about: a third window, over the save dialog.
export async function confirmReplace(display) {
  await waitFor(async () => (await appWindowCount(display)) === 3, 'the confirmation');
  await xdotool(display, 'key', '--clearmodifiers', 'Return');
}

// The Bilan's line about the last opening or export, once it starts with `start`.
export function fileMessage(driver, start) {
  return waitFor(
    async () => {
      const message = await driver.executeScript(() => document.getElementById('bilanExportMessage').textContent);
      return message.startsWith(start) ? message : null;
    },
    `a message starting "${start}"`,
    20000,
  );
}
