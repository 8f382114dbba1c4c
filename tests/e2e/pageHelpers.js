// Page-level helpers for the end-to-end tests: act on the fingerboard, the
// sliders and the controls as a user would, and read back what the page shows.
import { mkdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { waitFor } from './harness.js';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const SCREENSHOT_DIR = path.join(ROOT, 'build/e2e-screenshots');

export const TIMEOUT = { timeout: 120000 };

function positionSelector(string, fret) {
  return `#fretboard .fret-button[data-string="${string}"][data-fret="${fret}"]`;
}

export async function clickPosition(driver, string, fret) {
  await driver.findElement({ css: positionSelector(string, fret) }).click();
}

export async function clickControl(driver, id) {
  await driver.findElement({ id }).click();
}

// The marks on the fingerboard, each a sorted list of "string/fret".
export function readMarks(driver) {
  return driver.executeScript(() => {
    const marks = { active: [], partial: [], wrong: [] };
    for (const button of document.querySelectorAll('#fretboard .fret-button')) {
      for (const mark of Object.keys(marks)) {
        if (button.classList.contains(mark)) marks[mark].push(`${button.dataset.string}/${button.dataset.fret}`);
      }
    }
    for (const list of Object.values(marks)) list.sort();
    return marks;
  });
}

// Positions whose cell is not shaded, as "string/fret" in grid order (rows top
// down, cells left to right), with their row and cell indices.
export function readPositionsInPlay(driver) {
  return driver.executeScript(() => {
    const inPlay = [];
    const rows = document.getElementById('fretboard').rows;
    for (let r = 0; r < rows.length; r++) {
      for (let c = 0; c < rows[r].cells.length; c++) {
        const cell = rows[r].cells[c];
        if (cell.classList.contains('out-of-play')) continue;
        const button = cell.querySelector('.fret-button');
        inPlay.push({ row: r, cell: c, position: `${button.dataset.string}/${button.dataset.fret}` });
      }
    }
    return inPlay;
  });
}

export function readPlayArea(driver) {
  return driver.executeScript(() =>
    Object.fromEntries(
      ['minString', 'maxString', 'minFret', 'maxFret'].map((id) => [id, Number(document.getElementById(id).value)]),
    ),
  );
}

export function readHiddenLabels(driver) {
  return driver.executeScript(() =>
    ['minStringValue', 'maxStringValue', 'maxFretValue', 'minFretValue'].map(
      (id) => document.getElementById(id).textContent,
    ),
  );
}

// Drags the thumb standing at `fromValue` on the slider `id` to `toValue`, with
// real pointer input. Where two thumbs overlap, the one on top takes the drag.
export async function dragThumb(driver, id, fromValue, toValue) {
  const slider = await driver.executeScript((sliderId) => {
    const input = document.getElementById(sliderId);
    const rect = input.getBoundingClientRect();
    return {
      left: rect.left,
      top: rect.top,
      width: rect.width,
      height: rect.height,
      min: Number(input.min),
      max: Number(input.max),
      rightToLeft: input.dir === 'rtl',
    };
  }, id);
  // The thumb (15 px) travels inside the 1 px border of the input.
  const BORDER = 1;
  const THUMB_WIDTH = 15;
  const travel = slider.width - 2 * BORDER - THUMB_WIDTH;
  const xOf = (value) => {
    const offset = BORDER + THUMB_WIDTH / 2 + ((value - slider.min) / (slider.max - slider.min)) * travel;
    return Math.round(slider.rightToLeft ? slider.left + slider.width - offset : slider.left + offset);
  };
  const y = Math.round(slider.top + slider.height / 2);
  await driver
    .actions({ async: true })
    .move({ x: xOf(fromValue), y, origin: 'viewport' })
    .press()
    .move({ x: xOf(toValue), y, origin: 'viewport', duration: 250 })
    .release()
    .perform();
}

// Sets a play area from the whole neck by dragging the four thumbs, lower
// bounds first where they must push the upper ones.
export async function dragPlayArea(driver, { strings: [lowString, highString], frets: [lowFret, highFret] }) {
  const area = await readPlayArea(driver);
  await dragThumb(driver, 'minString', area.minString, highString);
  await dragThumb(driver, 'maxString', area.maxString, lowString);
  await dragThumb(driver, 'minFret', area.minFret, highFret);
  await dragThumb(driver, 'maxFret', area.maxFret, lowFret);
  const reached = await readPlayArea(driver);
  const wanted = { minString: highString, maxString: lowString, minFret: highFret, maxFret: lowFret };
  if (Object.keys(wanted).some((id) => reached[id] !== wanted[id])) {
    throw new Error(`play area ${JSON.stringify(reached)} instead of ${JSON.stringify(wanted)}`);
  }
}

export async function selectPreset(driver, label) {
  await driver.findElement({ id: 'presetSelect' }).click();
  await driver.findElement({ xpath: `//select[@id="presetSelect"]/option[normalize-space()="${label}"]` }).click();
}

export function readPresetList(driver) {
  return driver.executeScript(() => {
    const list = document.getElementById('presetSelect');
    return {
      shown: list.options[list.selectedIndex].text,
      values: [...list.options].map((option) => option.value),
    };
  });
}

export function readSwitches(driver) {
  return driver.executeScript(() =>
    Object.fromEntries(
      ['includeSharp', 'includeFlat'].map((id) => {
        const button = document.getElementById(id);
        return [id, `${button.classList.contains('active')}/${button.dataset.checked}`];
      }),
    ),
  );
}

// What the header shows: the single cell, or the question and answer cells.
export function readHeader(driver) {
  return driver.executeScript(() => {
    const shown = (id) => getComputedStyle(document.getElementById(id)).display !== 'none';
    const cell = (id) => ({
      shown: shown(id),
      className: document.getElementById(id).className,
      html: document.getElementById(id).innerHTML,
      text: document.getElementById(id).textContent,
    });
    return {
      single: cell('headerSingle'),
      pairShown: shown('headerTable'),
      question: cell('headerQuestion'),
      answer: cell('headerAnswer'),
    };
  });
}

// Each shown staff image: its picture file, its place in the staff area and its class.
export function readStaff(driver) {
  return driver.executeScript(() => {
    const area = document.querySelector('.container-a3-portee').getBoundingClientRect();
    const images = {};
    for (const image of document.querySelectorAll('.container-a3-portee img')) {
      if (getComputedStyle(image).display === 'none') continue;
      const rect = image.getBoundingClientRect();
      images[image.id] = {
        file: image.getAttribute('src'),
        left: Math.round(rect.left - area.left),
        top: Math.round(rect.top - area.top),
        className: image.className,
      };
    }
    return images;
  });
}

export function readStatusLine(driver) {
  return driver.executeScript(() => document.getElementById('gameStatus').innerHTML);
}

export async function waitForQuestion(driver) {
  await waitFor(
    () => driver.executeScript(() => document.getElementById('headerQuestion').classList.contains('pulse-target')),
    'a question in the header',
  );
}

export async function saveScreenshot(driver, name) {
  await mkdir(SCREENSHOT_DIR, { recursive: true });
  const file = path.join(SCREENSHOT_DIR, name);
  await writeFile(file, Buffer.from(await driver.takeScreenshot(), 'base64'));
  return file;
}
