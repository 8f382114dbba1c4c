// Every player's neck in the real window, in one launch: the Instrument button
// beside the neck and its panel inside the window; a seven-string guitar whose
// low B1 is named and drawn on the staff; a drop-D question answered on the
// sixth string; a capo that puts the positions under it out of reach; the
// ukulele's staff; and a five-string bass chosen while the microphone listens,
// which then hears a played B0 on its fifth string.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { pitchToFrequency } from '../../src/music/noteNames.js';
import { audioServerForFile } from './audioServer.js';
import { MAIN_TITLE, clickAt, waitFor, waitForWindows, windowGeometry, withApp } from './harness.js';
import { TIMEOUT, clickControl, clickPosition, dragPlayArea, readHeader, readMarks, readStaff } from './pageHelpers.js';
import { waitForPage } from './scoreGameDriver.js';

const microphone = audioServerForFile();
const OCTAVE = (digit) => `<span class="octave">(${digit})</span>`;
const HEAD = (top) => ({ file: 'media/head.png', left: 120, top, className: 'staff-note-libre' });
const LEDGER_BELOW = { file: 'media/ligne_inf1.png', left: 105, top: 240, className: '' };
// Above every note of the guitar's neck and under its highest limit: heard, it moves
// the meter and answers nothing.
const B5 = 987.77;
const CAPTURE_MS = 5000;

// The panel's list `id` set to `label` as a user picks it, the panel opened and
// closed around the choice.
async function chooseNeck(driver, id, label) {
  await clickControl(driver, 'neckButton');
  await driver.findElement({ id }).click();
  await driver.findElement({ xpath: `//select[@id="${id}"]/option[normalize-space()="${label}"]` }).click();
  await clickControl(driver, 'neckClose');
}

// The box of each selector's first element, [left, top, right, bottom], and the page's scroll size.
function readBoxes(driver, selectors) {
  return driver.executeScript((list) => {
    const boxOf = (selector) => {
      const box = document.querySelector(selector).getBoundingClientRect();
      return [box.left, box.top, box.right, box.bottom];
    };
    const scroll = [document.scrollingElement.scrollWidth, document.scrollingElement.scrollHeight];
    return { boxes: Object.fromEntries(list.map((selector) => [selector, boxOf(selector)])), scroll };
  }, selectors);
}

const overlaps = (a, b) => a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];

function readGrid(driver) {
  return driver.executeScript(() => {
    const table = document.getElementById('fretboard');
    return { rows: table.rows.length, container: document.querySelector('.container').className };
  });
}

// Clicks the middle of a position with the real pointer, as a user does: nothing
// of the page stands in between, as a WebDriver click of a disabled button would.
async function pointAndClick(driver, display, string, fret) {
  const [windowId] = await waitForWindows(display, MAIN_TITLE);
  const frame = await windowGeometry(display, windowId);
  const spot = await driver.executeScript(
    (selector) => {
      const box = document.querySelector(selector).getBoundingClientRect();
      return { x: box.left + box.width / 2, y: box.top + box.height / 2, viewHeight: innerHeight };
    },
    `#fretboard .fret-button[data-string="${string}"][data-fret="${fret}"]`,
  );
  await clickAt(display, frame.x + spot.x, frame.y + frame.height - spot.viewHeight + spot.y);
}

// Out of the series, every string and fret in play again.
async function backToTheWholeNeck(driver) {
  await clickControl(driver, 'modeLibre');
  await clickControl(driver, 'stringResetImage');
  await clickControl(driver, 'fretResetImage');
}

// The only note of the play area, asked.
const questionAsked = (driver, name) =>
  waitFor(async () => {
    const header = await readHeader(driver);
    return header.pairShown && header.question.html === name;
  }, `${name} asked`);

const headerText = async (driver) => (await readHeader(driver)).single.html;
const meterWidth = (driver) => driver.executeScript(() => parseFloat(document.getElementById('vuMeter').style.width));

async function instrumentButtonAndPanel(driver) {
  const launch = await readBoxes(driver, ['#neckButton', '.container', '.container-c', '.input-group', '.header']);
  const button = launch.boxes['#neckButton'];
  const band = launch.boxes['.container-c'];
  assert.ok(button[0] >= 0 && button[2] <= launch.boxes['.container'][0], `in the margin left of the neck: ${button}`);
  assert.ok(button[1] >= band[1] && button[3] <= band[3], 'inside the neck band');
  await clickControl(driver, 'neckButton');
  await waitFor(() => driver.executeScript(() => document.getAnimations().length === 0), 'the panel in its place');
  const open = await readBoxes(driver, ['#neckPanel', '.container-c']);
  const panel = open.boxes['#neckPanel'];
  assert.ok(panel[0] >= 0 && panel[1] >= open.boxes['.container-c'][3] && panel[2] <= 1200 && panel[3] <= 700, `the panel at ${panel}`);
  assert.deepEqual(open.scroll, [1200, 700]);
  const onTop = await driver.executeScript(
    (x, y) => document.elementFromPoint(x, y).closest('#neckPanel') !== null,
    (panel[0] + panel[2]) / 2,
    (panel[1] + panel[3]) / 2,
  );
  assert.equal(onTop, true, 'nothing covers the panel');
  await clickControl(driver, 'neckClose');
  assert.equal(overlaps(button, launch.boxes['.header']), false);
}

async function sevenStrings(driver) {
  await chooseNeck(driver, 'neckInstrument', 'Guitare 7 cordes');
  assert.deepEqual(await readGrid(driver), { rows: 7, container: 'container guitare7-tab' });
  assert.equal(await driver.executeScript(() => document.getElementById('minString').max), '7');
  await clickPosition(driver, 7, 0);
  assert.equal(await headerText(driver), `B${OCTAVE(1)}`);
  // Written an octave up, one ledger line under the treble clef, with the 8vb sign.
  assert.deepEqual(await readStaff(driver), {
    staffHead: HEAD(270),
    staffLine: LEDGER_BELOW,
    staffOctava: { file: 'media/octave-8vb.png', left: 70, top: 289, className: 'staff-octave-libre' },
  });
}

async function dropDOnTheSixthString(driver) {
  await chooseNeck(driver, 'neckInstrument', 'Guitare 6 cordes');
  await chooseNeck(driver, 'neckTuning', 'Drop D');
  await dragPlayArea(driver, { strings: [6, 6], frets: [0, 0] });
  await clickControl(driver, 'modeScore');
  await questionAsked(driver, `D${OCTAVE(2)}`);
  // Locked while the series runs, the panel with its note still fits the window.
  await clickControl(driver, 'neckButton');
  const locked = await driver.executeScript(() => ({
    disabled: ['neckInstrument', 'neckTuning', 'neckStringBox', 'neckCapo'].map((id) => document.getElementById(id).disabled),
    note: getComputedStyle(document.getElementById('neckLockNote')).display,
    bottom: document.getElementById('neckPanel').getBoundingClientRect().bottom,
  }));
  assert.deepEqual([locked.disabled, locked.note], [[true, true, true, true], 'block']);
  assert.ok(locked.bottom <= 700, `the locked panel ends at ${locked.bottom}`);
  await clickControl(driver, 'neckClose');
  await clickPosition(driver, 6, 0);
  await waitFor(
    () => driver.executeScript(() => document.getElementById('headerAnswer').classList.contains('answer-correct')),
    'the open sixth string right',
  );
  await backToTheWholeNeck(driver);
}

async function capoOnTheThirdFret(driver, display) {
  await chooseNeck(driver, 'neckTuning', 'Standard');
  await chooseNeck(driver, 'neckCapo', 'Case 3');
  const look = await driver.executeScript(() => {
    const cell = (string, fret) => document.querySelector(`#fretboard .fret-button[data-string="${string}"][data-fret="${fret}"]`);
    const capo = document.getElementById('capoImage').getBoundingClientRect();
    const column = (fret) => cell(1, fret).parentElement.getBoundingClientRect();
    const looks = (string, fret) => {
      const { classList } = cell(string, fret).parentElement;
      return [cell(string, fret).disabled, classList.contains('under-capo'), classList.contains('out-of-play')];
    };
    return {
      under: looks(6, 2),
      atCapo: looks(6, 3),
      // The picture's bar fills 6 to 24 px of its 30 px box.
      barInColumn: capo.left + 6 >= column(3).left && capo.left + 24 <= column(3).right,
      capoHeight: capo.height,
    };
  });
  assert.deepEqual(look, {
    under: [true, true, true],
    atCapo: [false, false, false],
    barInColumn: true,
    capoHeight: 180,
  });
  // Only G2, at the capo on string 6, is in play: a click under the capo is no answer,
  // so the first answer of the turn is the right one.
  await dragPlayArea(driver, { strings: [6, 6], frets: [0, 3] });
  await clickControl(driver, 'modeScore');
  await questionAsked(driver, `G${OCTAVE(2)}`);
  await pointAndClick(driver, display, 6, 1);
  await pointAndClick(driver, display, 6, 3);
  await waitFor(
    () => driver.executeScript(() => document.getElementById('headerAnswer').classList.contains('answer-correct')),
    'G2 at the capo',
  );
  assert.equal(await driver.executeScript(() => document.getElementById('cell-0').className), 'score-cell correct');
  await backToTheWholeNeck(driver);
  await chooseNeck(driver, 'neckCapo', 'Aucun');
}

async function ukuleleStaff(driver) {
  await chooseNeck(driver, 'neckInstrument', 'Ukulélé');
  const staff = await driver.executeScript(() => {
    const area = document.querySelector('.container-a3-portee');
    return [area.className, getComputedStyle(area).backgroundImage.includes('portee-g-ukulele-360.png')];
  });
  assert.deepEqual(staff, ['container-a3-portee ukulele', true]);
  // Middle C under the treble clef as written, on one ledger line.
  await clickPosition(driver, 3, 0);
  assert.equal(await headerText(driver), `C${OCTAVE(4)}`);
  assert.deepEqual(await readStaff(driver), { staffHead: HEAD(255), staffLine: LEDGER_BELOW });
  // The re-entrant fourth string sounds G4, as strings 3 and 2 do higher up.
  await clickPosition(driver, 4, 0);
  assert.deepEqual((await readMarks(driver)).active, ['2/3', '3/7', '4/0']);
}

async function fiveStringsHeard(driver) {
  await chooseNeck(driver, 'neckInstrument', 'Guitare 6 cordes');
  await clickControl(driver, 'modeMicro');
  await microphone.waitForCapture('the capture stream');
  const playing = microphone.play(await microphone.steadyTone(B5, { seconds: 0.6, amplitude: 0.14 }));
  await waitFor(async () => (await meterWidth(driver)) > 0, 'the capture delivering', CAPTURE_MS);
  await playing;
  await waitFor(async () => (await meterWidth(driver)) === 0, 'the end of the first sound');
  // Chosen while the capture runs: the detector takes the bass's window and limits.
  await chooseNeck(driver, 'neckInstrument', 'Basse 5 cordes');
  assert.deepEqual(await readGrid(driver), { rows: 5, container: 'container basse5-tab' });
  await microphone.play(await microphone.pluckedNote(pitchToFrequency('B0'), { seconds: 2.5 }));
  await waitFor(async () => (await headerText(driver)) === `B${OCTAVE(0)}`, 'B0 heard', CAPTURE_MS);
  assert.ok((await readMarks(driver)).active.includes('5/0'));
  await clickControl(driver, 'modeMicro');
}

test('the six necks: chosen beside the neck, drawn, asked, refused under the capo and heard', TIMEOUT, async () => {
  await withApp(
    async (driver, { display }) => {
      await waitForPage(driver);
      await instrumentButtonAndPanel(driver);
      await sevenStrings(driver);
      await dropDOnTheSixthString(driver);
      await capoOnTheThirdFret(driver, display);
      await ukuleleStaff(driver);
      await fiveStringsHeard(driver);
    },
    { env: microphone.env },
  );
});
