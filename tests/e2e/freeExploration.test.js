// Free exploration in the real window: a click names the note in the header,
// draws it on the staff and marks its unisons and octaves inside the play area;
// the staff places every image where the note's row says.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { withApp } from './harness.js';
import {
  TIMEOUT,
  clickControl,
  clickPosition,
  dragPlayArea,
  readHeader,
  readMarks,
  readStaff,
  readStatusLine,
  waitForQuestion,
} from './pageHelpers.js';

const OCTAVE = (digit) => `<span class="octave">(${digit})</span>`;
const FLAT = '<span class="music-symbol">♭</span>';
const SHARP = '<span class="music-symbol">♯</span>';
const HEAD = (top, className = 'staff-note-libre') => ({ file: 'media/head.png', left: 120, top, className });
const ACCIDENTAL = (sign, top, className = 'staff-note-libre') => ({
  file: `media/alt_${sign}.png`,
  left: 100,
  top,
  className,
});
const LEDGER = (name, top) => ({ file: `media/${name}.png`, left: 105, top, className: '' });
const OCTAVA = { file: 'media/octave.png', left: 70, top: 0, className: 'staff-octave-libre' };

describe('free exploration on the guitar', () => {
  test('unisons and octaves, spelling, a second click, notation changes', TIMEOUT, async () => {
    await withApp(async (driver) => {
      await clickPosition(driver, 5, 7);
      assert.deepEqual(await readMarks(driver), {
        active: ['4/2', '5/7', '6/12'],
        partial: ['1/0', '1/12', '2/17', '2/5', '3/9', '4/14', '6/0'],
        wrong: [],
      });
      let header = await readHeader(driver);
      assert.deepEqual(
        [header.single.shown, header.pairShown, header.single.className, header.single.html],
        [true, false, 'header-cell libre', `E${OCTAVE(3)}`],
      );
      assert.equal(await readStatusLine(driver), `<span style="color: #38932b; font-size: 20px;"> E${OCTAVE(3)}</span>`);
      assert.deepEqual(await readStaff(driver), { staffHead: HEAD(225) });

      // D#3 is shown as E flat; the first click's marks are gone.
      await clickPosition(driver, 4, 1);
      const marks = await readMarks(driver);
      assert.deepEqual(marks.active, ['4/1', '5/6', '6/11']);
      assert.ok(!marks.partial.includes('6/0'), 'a mark of the first click stayed');
      header = await readHeader(driver);
      assert.equal(header.single.html, `E${FLAT}${OCTAVE(3)}`);
      assert.deepEqual(await readStaff(driver), { staffHead: HEAD(225), staffAlteration: ACCIDENTAL('flat', 210) });

      // The notation buttons rename the shown note at once.
      await clickControl(driver, 'noteLatin');
      assert.equal((await readHeader(driver)).single.html, `mi${FLAT}${OCTAVE(3)}`);
      await clickControl(driver, 'noteBoth');
      assert.equal((await readHeader(driver)).single.html, `E${FLAT} - mi${FLAT}${OCTAVE(3)}`);

      // Once the display is cleared, a notation change leaves "?" alone.
      await clickControl(driver, 'stringResetImage');
      await clickControl(driver, 'noteAnglo');
      header = await readHeader(driver);
      assert.deepEqual([header.single.className, header.single.text], ['header-cell answer-empty', '?']);
      assert.deepEqual(await readStaff(driver), {});
    });
  });

  test('a click outside the play area is named and drawn but marks only inside it', TIMEOUT, async () => {
    await withApp(async (driver) => {
      await dragPlayArea(driver, { strings: [6, 6], frets: [0, 12] });
      await clickPosition(driver, 1, 15);
      assert.equal((await readHeader(driver)).single.html, `G${OCTAVE(5)}`);
      assert.deepEqual(await readMarks(driver), { active: [], partial: ['6/3'], wrong: [] });
      // G5 is drawn as G4 under the octava sign.
      assert.deepEqual(await readStaff(driver), { staffHead: HEAD(90), staffOctava: OCTAVA });
    });
  });
});

describe('staff', () => {
  test('ledger lines, accidentals and the octava sign of telling guitar notes', TIMEOUT, async () => {
    await withApp(async (driver) => {
      const cases = [
        {
          name: 'E2',
          position: [6, 0],
          header: `E${OCTAVE(2)}`,
          staff: { staffHead: HEAD(330), staffLine: LEDGER('ligne_inf3', 240) },
        },
        {
          name: 'C#3 sharp-side',
          position: [6, 9],
          header: `C${SHARP}${OCTAVE(3)}`,
          staff: { staffHead: HEAD(255), staffAlteration: ACCIDENTAL('sharp', 240), staffLine: LEDGER('ligne_inf1', 240) },
        },
        { name: 'F5', position: [1, 13], header: `F${OCTAVE(5)}`, staff: { staffHead: HEAD(105), staffOctava: OCTAVA } },
        {
          name: 'E flat 5',
          position: [2, 16],
          header: `E${FLAT}${OCTAVE(5)}`,
          staff: { staffHead: HEAD(15), staffAlteration: ACCIDENTAL('flat', 0), staffLine: LEDGER('ligne_sup3', 0) },
        },
      ];
      for (const { name, position, header, staff } of cases) {
        await clickPosition(driver, ...position);
        assert.equal((await readHeader(driver)).single.html, header, name);
        assert.deepEqual(await readStaff(driver), staff, name);
      }
      // Heads above accidentals above ledger lines; each answer image above its question image.
      const levels = await driver.executeScript(() =>
        [...document.querySelectorAll('.container-a3-portee img')].map(
          (image) => `${image.id} ${getComputedStyle(image).zIndex}`,
        ),
      );
      assert.deepEqual(levels, [
        'staffLine 1', 'staffAlteration 2', 'staffHead 3', 'staffOctava 1',
        'staffLineAnswer 1', 'staffAlterationAnswer 2', 'staffHeadAnswer 3',
      ]);
    });
  });

  // The spelling of a question follows the accidental switches: with only one
  // on, a one-position play area asks its black key in that spelling.
  const QUESTION_CASES = [
    {
      name: 'C#3 flat-side',
      area: { strings: [6, 6], frets: [9, 9] },
      switchOff: 'includeSharp',
      staff: { staffHead: HEAD(240), staffAlteration: ACCIDENTAL('flat', 225) },
    },
    {
      name: 'A#5 sharp-side',
      area: { strings: [1, 1], frets: [18, 18] },
      switchOff: 'includeFlat',
      staff: {
        staffHead: HEAD(75),
        staffAlteration: ACCIDENTAL('sharp', 60),
        staffLine: LEDGER('ligne_sup1', 0),
        staffOctava: OCTAVA,
      },
    },
  ];
  for (const { name, area, switchOff, staff } of QUESTION_CASES) {
    test(`a question on ${name}`, TIMEOUT, async () => {
      await withApp(async (driver) => {
        await dragPlayArea(driver, area);
        await clickControl(driver, switchOff);
        await clickControl(driver, 'modeScore');
        await waitForQuestion(driver);
        assert.deepEqual(await readStaff(driver), staff);
      });
    });
  }
});

describe('free exploration on the bass', () => {
  test('E1: its octaves, the bass clef and one ledger line', TIMEOUT, async () => {
    await withApp(async (driver) => {
      await clickControl(driver, 'instBasse');
      await clickPosition(driver, 4, 0);
      assert.deepEqual(await readMarks(driver), {
        active: ['4/0'],
        partial: ['1/9', '2/14', '2/2', '3/7', '4/12'],
        wrong: [],
      });
      assert.equal((await readHeader(driver)).single.html, `E${OCTAVE(1)}`);
      assert.deepEqual(await readStaff(driver), { staffHead: HEAD(255), staffLine: LEDGER('ligne_inf1', 240) });
      const clef = await driver.executeScript(() => document.querySelector('.container-a3-portee').className);
      assert.equal(clef, 'container-a3-portee basse');
    });
  });
});
