// The page as it comes up, its layout in the real window, the fingerboard grid
// of both instruments and views, and the play area: sliders, presets, resets.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { withApp } from './harness.js';
import {
  TIMEOUT,
  clickControl,
  clickPosition,
  dragThumb,
  dragPlayArea,
  readHeader,
  readHiddenLabels,
  readMarks,
  readPlayArea,
  readPositionsInPlay,
  readPresetList,
  readSwitches,
  saveScreenshot,
  selectPreset,
} from './pageHelpers.js';
import { WHOLE_GUITAR } from './scoreGameDriver.js';

const IDENTIFIERS = [
  'headerNote', 'headerSingle', 'headerTable', 'headerQuestion', 'headerAnswer',
  'modeLibre', 'modeScore', 'modeSound', 'soundIcon', 'modeMicro', 'microIcon', 'helpButton',
  'fretboard', 'minString', 'maxString', 'minFret', 'maxFret',
  'minStringValue', 'maxStringValue', 'minFretValue', 'maxFretValue', 'presetSelect',
  'noteLatin', 'noteBoth', 'noteAnglo', 'includeNatural', 'includeSharp', 'includeFlat',
  'instGuitare', 'instBasse', 'viewTab', 'viewObjectif',
  'staffLine', 'staffAlteration', 'staffHead', 'staffOctava', 'staffLineAnswer',
  'staffAlterationAnswer', 'staffHeadAnswer', 'endGameMessage',
  'containerA2', 'gameStatus', 'scoreTable', 'scoreTableElement', 'microSettings',
  'rmsThresholdValue', 'rmsThresholdSlider', 'vuMeter', 'helpModal', 'helpFrame', 'footer',
  ...Array.from({ length: 10 }, (_, n) => `cell-${n}`),
];

describe('start screen', () => {
  test('every element once, in its start-up state', TIMEOUT, async () => {
    await withApp(async (driver) => {
      const counts = await driver.executeScript(
        (ids) => ids.map((id) => document.querySelectorAll(`[id="${id}"]`).length),
        IDENTIFIERS,
      );
      assert.deepEqual(
        IDENTIFIERS.filter((_, index) => counts[index] !== 1),
        [],
        'identifiers missing or repeated',
      );

      const page = await driver.executeScript(() => {
        const byId = (id) => document.getElementById(id);
        const display = (id) => getComputedStyle(byId(id)).display;
        const look = (id) => `${byId(id).classList.contains('active') ? 'active' : '-'} ${byId(id).style.opacity || '1'}`;
        const scoreRows = [...byId('scoreTableElement').rows].map((row) => [...row.cells].map((cell) => cell.id));
        return {
          status: byId('gameStatus').textContent,
          containerA2: display('containerA2'),
          microSettings: display('microSettings'),
          helpModal: display('helpModal'),
          hiddenStaffImages: [...document.querySelectorAll('.container-a3-portee img')].filter(
            (image) => getComputedStyle(image).display === 'none',
          ).length,
          endMessage: display('endGameMessage'),
          scoreRows,
          emptyScoreCells: [...document.querySelectorAll('.score-cell')].every(
            (cell) => cell.className === 'score-cell' && cell.textContent === '',
          ),
          looks: ['modeLibre', 'modeScore', 'modeSound', 'modeMicro', 'instGuitare', 'instBasse', 'viewTab', 'viewObjectif', 'noteAnglo', 'noteLatin'].map(
            (id) => `${id} ${look(id)}`,
          ),
          icons: [byId('soundIcon').getAttribute('src'), byId('microIcon').getAttribute('src')],
          notation: byId('noteAnglo').dataset.value,
          naturals: [byId('includeNatural').disabled, byId('includeNatural').classList.contains('active')],
          container: document.querySelector('.container').className,
          staff: document.querySelector('.container-a3-portee').className,
          grid: [byId('fretboard').rows.length, byId('fretboard').rows[0].cells.length],
          marked: document.querySelectorAll('.fret-button.active, .fret-button.partial, .fret-button.wrong').length,
          shaded: document.querySelectorAll('#fretboard td.out-of-play').length,
          directions: ['minString', 'maxString', 'minFret', 'maxFret'].map((id) => byId(id).dir),
        };
      });
      assert.deepEqual(page, {
        status: 'Cliquez sur le manche...',
        containerA2: 'none',
        microSettings: 'none',
        helpModal: 'none',
        hiddenStaffImages: 7,
        endMessage: 'none',
        scoreRows: [
          ['cell-0', 'cell-5'], ['cell-1', 'cell-6'], ['cell-2', 'cell-7'], ['cell-3', 'cell-8'], ['cell-4', 'cell-9'],
        ],
        emptyScoreCells: true,
        looks: [
          'modeLibre active 1', 'modeScore - 0.5', 'modeSound - 0.5', 'modeMicro - 0.5',
          'instGuitare active 1', 'instBasse - 0.3', 'viewTab active 1', 'viewObjectif - 0.3',
          'noteAnglo active 1', 'noteLatin - 1',
        ],
        icons: ['media/son-off.png', 'media/micro-off.png'],
        notation: 'anglo',
        naturals: [true, true],
        container: 'container guitare-tab',
        staff: 'container-a3-portee guitare',
        grid: [6, 19],
        marked: 0,
        shaded: 0,
        directions: ['ltr', 'ltr', 'ltr', 'ltr'],
      });

      const header = await readHeader(driver);
      assert.deepEqual(
        [header.single.shown, header.single.className, header.single.text, header.pairShown],
        [true, 'header-cell answer-empty', '?', false],
      );
      assert.deepEqual(await readPlayArea(driver), WHOLE_GUITAR);
      assert.deepEqual(await readHiddenLabels(driver), ['6', '1', '0', '18']);
      assert.deepEqual(await readSwitches(driver), { includeSharp: 'true/true', includeFlat: 'true/true' });
      assert.equal((await readPresetList(driver)).shown, 'Pré-sélections');
    });
  });

  test('fills the 1200 × 700 page without scrolling, bands and columns in place', TIMEOUT, async () => {
    await withApp(async (driver) => {
      const box = (selector) =>
        driver.executeScript((s) => {
          const r = document.querySelector(s).getBoundingClientRect();
          return [Math.round(r.left), Math.round(r.top), Math.round(r.width), Math.round(r.height)];
        }, selector);
      // The right-hand panel is hidden in free exploration; show it as the score game does.
      await clickControl(driver, 'modeScore');
      const layout = await driver.executeScript(() => {
        const scroller = document.scrollingElement;
        return {
          viewport: [innerWidth, innerHeight],
          scrollSize: [scroller.scrollWidth, scroller.scrollHeight],
        };
      });
      assert.deepEqual(layout.viewport, [1200, 700]);
      assert.deepEqual(layout.scrollSize, [1200, 700], 'the page would scroll');

      assert.deepEqual(await box('.header'), [0, 0, 1200, 125]);
      assert.deepEqual(await box('.container-c'), [0, 125, 1200, 195]);
      assert.deepEqual(await box('.container'), [50, 133, 1100, 180]);
      const lowerBand = await box('.container-a');
      assert.deepEqual(lowerBand.slice(0, 3), [0, 320, 1200]);
      assert.equal(lowerBand[1] + lowerBand[3], 700, 'the lower band ends at the bottom edge');
      // Settings column, staff column (giving up 14 px of its empty sides) and
      // right-hand panel, which stays whole inside the window.
      assert.deepEqual(await box('.container-a1'), [20, 328, 400, (await box('.container-a1'))[3]]);
      const staffColumn = await box('.container-a3');
      assert.deepEqual(staffColumn.slice(0, 3), [440, 328, 286]);
      const panel = await box('#containerA2');
      assert.deepEqual(panel.slice(0, 3), [746, 328, 434]);
      assert.ok(panel[1] + panel[3] <= 700, 'the right-hand panel ends inside the window');
      assert.deepEqual(await box('.container-a3-portee'), [488, 303, 190, 360]);
      // The lowest control of the settings column stays on screen.
      const viewButton = await box('#viewObjectif');
      assert.ok(viewButton[1] + viewButton[3] < 700);

      await clickControl(driver, 'modeLibre');
      await saveScreenshot(driver, 'start-screen.png');
    });
  });
});

// Corner cells and the full-size button of each layout; `rowHeight` and
// `tableTop` place the rows inside the 1100 × 180 container.
const LAYOUTS = [
  { instrument: 'instGuitare', view: 'viewTab', topLeft: '1/0', topRight: '1/18', bottomRight: '6/18', rows: 6, rowHeight: 30, tableTop: 0, fullSizeFret: 0 },
  { instrument: 'instGuitare', view: 'viewObjectif', topLeft: '6/18', topRight: '6/0', bottomRight: '1/0', rows: 6, rowHeight: 30, tableTop: 0, fullSizeFret: 18 },
  { instrument: 'instBasse', view: 'viewTab', topLeft: '1/0', topRight: '1/18', bottomRight: '4/18', rows: 4, rowHeight: 35, tableTop: 20, fullSizeFret: 0 },
  { instrument: 'instBasse', view: 'viewObjectif', topLeft: '4/18', topRight: '4/0', bottomRight: '1/0', rows: 4, rowHeight: 35, tableTop: 20, fullSizeFret: 18 },
];

function readGrid(driver) {
  return driver.executeScript(() => {
    const container = document.querySelector('.container').getBoundingClientRect();
    const rows = [...document.getElementById('fretboard').rows];
    const describe = (cell) => {
      const button = cell.querySelector('.fret-button');
      const c = cell.getBoundingClientRect();
      const b = button.getBoundingClientRect();
      return {
        position: `${button.dataset.string}/${button.dataset.fret}`,
        cell: [c.left - container.left, c.top - container.top, c.width, c.height].map(Math.round),
        button: [b.left - c.left, b.top - c.top, b.width, b.height].map((v) => Math.round(v * 10) / 10),
      };
    };
    return {
      containerClass: document.querySelector('.container').className,
      rows: rows.map((row) => describe(row.cells[0])),
      topRight: describe(rows[0].cells[18]),
      bottomRight: describe(rows.at(-1).cells[18]),
      secondCell: describe(rows[0].cells[1]),
    };
  });
}

describe('fingerboard grid', () => {
  test('rows, cells and buttons of both instruments in both views', TIMEOUT, async () => {
    await withApp(async (driver) => {
      for (const layout of LAYOUTS) {
        await clickControl(driver, layout.instrument);
        await clickControl(driver, layout.view);
        const grid = await readGrid(driver);
        const label = `${layout.instrument} ${layout.view}`;
        assert.equal(grid.rows.length, layout.rows, label);
        assert.equal(grid.rows[0].position, layout.topLeft, label);
        assert.equal(grid.topRight.position, layout.topRight, label);
        assert.equal(grid.bottomRight.position, layout.bottomRight, label);
        grid.rows.forEach((row, index) => {
          assert.equal(row.cell[1], layout.tableTop + index * layout.rowHeight, `${label} row ${index} top`);
          assert.equal(row.cell[3], layout.rowHeight, `${label} row ${index} height`);
        });
        // Leftmost cell: the button fills the cell, after the 10 px margin.
        const firstCell = grid.rows[0];
        const firstWidth = layout.fullSizeFret === 0 ? 40 : 34;
        assert.equal(firstCell.cell[0], 0, label);
        assert.equal(firstCell.cell[2], firstWidth, label);
        assert.deepEqual(firstCell.button, [10, 0, firstWidth, layout.rowHeight], `${label} full-size button`);
        // Other cells: 90 % wide, 95 % high, centred vertically, 10 px in.
        const { cell, button } = grid.secondCell;
        assert.deepEqual(
          button,
          [10, Math.round(((cell[3] * 0.05) / 2) * 10) / 10, Math.round(cell[2] * 0.9 * 10) / 10, Math.round(cell[3] * 0.95 * 10) / 10],
          `${label} button of the second cell`,
        );
        // The nut column: x 0 to 40 in the tablature view, 1060 to 1100 in the objective view.
        const nut = layout.fullSizeFret === 0 ? grid.rows[0].cell : grid.topRight.cell;
        assert.deepEqual([nut[0], nut[2]], layout.fullSizeFret === 0 ? [0, 40] : [1060, 40], `${label} nut column`);
        const containerClass = `container ${layout.instrument === 'instGuitare' ? 'guitare' : 'basse'}-${layout.view === 'viewTab' ? 'tab' : 'objectif'}`;
        assert.equal(grid.containerClass, containerClass);
      }
    });
  });

  test('strings 2 to 4 and frets 5 to 7 leave nine cells in play in both views', TIMEOUT, async () => {
    await withApp(async (driver) => {
      await dragPlayArea(driver, { strings: [2, 4], frets: [5, 7] });
      const positions = ['2/5', '2/6', '2/7', '3/5', '3/6', '3/7', '4/5', '4/6', '4/7'];
      const tab = await readPositionsInPlay(driver);
      assert.deepEqual(tab.map((p) => p.position), positions);
      assert.deepEqual(
        tab.map((p) => [p.row, p.cell]),
        [1, 2, 3].flatMap((row) => [5, 6, 7].map((cell) => [row, cell])),
      );
      await clickControl(driver, 'viewObjectif');
      const objectif = await readPositionsInPlay(driver);
      assert.deepEqual(
        objectif.map((p) => [p.row, p.cell]),
        [2, 3, 4].flatMap((row) => [11, 12, 13].map((cell) => [row, cell])),
      );
      assert.deepEqual(objectif.map((p) => p.position).sort(), positions);
    });
  });
});

describe('play area', () => {
  test('thumbs push, stop and overlap as dragged by the pointer', TIMEOUT, async () => {
    await withApp(async (driver) => {
      // Frets 0 to 12, then the lower bound dragged to 15 pushes the upper one.
      await dragThumb(driver, 'minFret', 18, 12);
      assert.deepEqual(await readPlayArea(driver), { ...WHOLE_GUITAR, minFret: 12 });
      await dragThumb(driver, 'maxFret', 0, 15);
      assert.deepEqual(await readPlayArea(driver), { ...WHOLE_GUITAR, minFret: 15, maxFret: 15 });
      assert.deepEqual((await readHiddenLabels(driver)).slice(2), ['15', '15']);
      assert.deepEqual(
        (await readPositionsInPlay(driver)).map((p) => p.position),
        ['1/15', '2/15', '3/15', '4/15', '5/15', '6/15'],
      );

      // Both thumbs on 10: the pointer takes the lower bound, which pushes the
      // upper one to 14 but leaves it at 10 when dragged down to 6.
      await dragThumb(driver, 'maxFret', 15, 10);
      assert.deepEqual(await readPlayArea(driver), { ...WHOLE_GUITAR, minFret: 15, maxFret: 10 });
      await dragThumb(driver, 'minFret', 15, 10);
      assert.deepEqual(await readPlayArea(driver), { ...WHOLE_GUITAR, minFret: 10, maxFret: 10 });
      await dragThumb(driver, 'maxFret', 10, 14);
      assert.deepEqual(await readPlayArea(driver), { ...WHOLE_GUITAR, minFret: 14, maxFret: 14 });
      await dragThumb(driver, 'maxFret', 14, 10);
      await dragThumb(driver, 'maxFret', 10, 6);
      assert.deepEqual(await readPlayArea(driver), { ...WHOLE_GUITAR, minFret: 14, maxFret: 6 });

      // Frets 5 to 18, then the upper bound dragged down to 3 stops at 5.
      await clickControl(driver, 'fretResetImage');
      await dragThumb(driver, 'maxFret', 0, 5);
      await dragThumb(driver, 'minFret', 18, 3);
      assert.deepEqual(await readPlayArea(driver), { ...WHOLE_GUITAR, minFret: 5, maxFret: 5 });
      assert.deepEqual(
        (await readPositionsInPlay(driver)).map((p) => p.position),
        ['1/5', '2/5', '3/5', '4/5', '5/5', '6/5'],
      );
    });
  });

  test('every change of the area clears the free-mode display; hand changes forget the preset', TIMEOUT, async () => {
    await withApp(async (driver) => {
      await selectPreset(driver, 'Notes naturelles en I');
      const changes = [
        { change: () => dragThumb(driver, 'minFret', 3, 2), listShows: 'Pré-sélections' },
        { change: () => clickControl(driver, 'stringResetImage'), listShows: 'Pré-sélections' },
        { change: () => clickControl(driver, 'fretResetImage'), listShows: 'Pré-sélections' },
        { change: () => selectPreset(driver, 'Notes naturelles en II'), listShows: 'Notes naturelles en II' },
      ];
      for (const { change, listShows } of changes) {
        await clickPosition(driver, 5, 2);
        assert.notEqual((await readMarks(driver)).active.length, 0);
        await change();
        const header = await readHeader(driver);
        assert.equal(header.single.text, '?');
        assert.deepEqual(await readMarks(driver), { active: [], partial: [], wrong: [] });
        assert.equal((await readPresetList(driver)).shown, listShows);
      }
    });
  });

  test('presets, their accidentals and the return to "Pré-sélections"', TIMEOUT, async () => {
    await withApp(async (driver) => {
      await selectPreset(driver, 'Notes naturelles sur (6) et (5)');
      assert.deepEqual(await readPlayArea(driver), { minString: 6, maxString: 5, minFret: 12, maxFret: 0 });
      assert.deepEqual(await readSwitches(driver), { includeSharp: 'false/false', includeFlat: 'false/false' });
      assert.deepEqual(await readHiddenLabels(driver), ['6', '5', '0', '12']);
      assert.equal((await readPositionsInPlay(driver)).length, 2 * 13);
      assert.equal((await readPresetList(driver)).shown, 'Notes naturelles sur (6) et (5)');

      await selectPreset(driver, 'Notes naturelles en IX-X');
      assert.deepEqual(await readPlayArea(driver), { minString: 6, maxString: 1, minFret: 13, maxFret: 9 });
      // A switch toggled by hand: the list forgets the preset, the area stays.
      await clickControl(driver, 'includeSharp');
      assert.deepEqual(await readSwitches(driver), { includeSharp: 'true/true', includeFlat: 'false/false' });
      assert.equal((await readPresetList(driver)).shown, 'Pré-sélections');
      assert.deepEqual(await readPlayArea(driver), { minString: 6, maxString: 1, minFret: 13, maxFret: 9 });

      // The bass list runs 1 to 7 then 10 to 13; an instrument change resets
      // the strings only.
      await clickControl(driver, 'instBasse');
      const bassList = await readPresetList(driver);
      assert.equal(bassList.shown, 'Pré-sélections');
      assert.deepEqual(bassList.values, ['0', '1', '2', '3', '4', '5', '6', '7', '10', '11', '12', '13']);
      assert.deepEqual(await readPlayArea(driver), { minString: 4, maxString: 1, minFret: 13, maxFret: 9 });
      await selectPreset(driver, 'Notes naturelles en II');
      assert.deepEqual(await readPlayArea(driver), { minString: 4, maxString: 1, minFret: 5, maxFret: 2 });
      await dragThumb(driver, 'maxFret', 2, 3);
      assert.equal((await readPresetList(driver)).shown, 'Pré-sélections');
    });
  });

  test('reset images give back the whole neck of each instrument', TIMEOUT, async () => {
    await withApp(async (driver) => {
      await dragPlayArea(driver, { strings: [2, 3], frets: [4, 9] });
      await clickControl(driver, 'stringResetImage');
      assert.deepEqual(await readPlayArea(driver), { minString: 6, maxString: 1, minFret: 9, maxFret: 4 });
      await clickControl(driver, 'fretResetImage');
      assert.deepEqual(await readPlayArea(driver), WHOLE_GUITAR);

      await clickControl(driver, 'instBasse');
      await dragPlayArea(driver, { strings: [2, 3], frets: [4, 9] });
      await clickControl(driver, 'stringResetImage');
      assert.deepEqual(await readPlayArea(driver), { minString: 4, maxString: 1, minFret: 9, maxFret: 4 });
      assert.deepEqual(await readHiddenLabels(driver), ['4', '1', '4', '9']);
      await clickControl(driver, 'fretResetImage');
      assert.deepEqual(await readPlayArea(driver), { minString: 4, maxString: 1, minFret: 18, maxFret: 0 });
    });
  });
});
