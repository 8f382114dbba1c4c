// The page in English in the real window, launched with --lang en: in each state a user
// reaches (the launch, a score game with answers, the options open, an "Intervalles" and an
// "Écoute" question, the Bilan and its export, the instrument panel open on a seven-string
// guitar with a capo, the Bilan seen from that neck, the help panel and a "Nommer la note"
// series) no text node, title, alt or accessible name holds a French word, and the session
// file is written with its English header and words; the menu switching to French in the
// middle of the series keeps the series as it was, now in French, and the export that
// follows speaks French, dialog and file alike.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { test } from 'node:test';

import { By } from 'selenium-webdriver';

import { MAIN_TITLE, chooseLanguage, pressKey, typeText, waitFor, waitForWindows, withApp } from './harness.js';
import { TIMEOUT, clickControl } from './pageHelpers.js';
import { askedPosition, pitchClassOf } from './drillDriver.js';
import { clickPosition, openQuestion, positionFor, waitForPage } from './scoreGameDriver.js';
import { frenchWordsIn } from '../unit/texts/frenchWords.js';

// Every text of `document` a user reads or hears, as "where: text": the text nodes (those
// of hidden parts too, which show later with what they hold now), the attributes that name
// things (aria-labelledby points at text nodes read here) and the document's title.
function readTexts(documentName) {
  const read = window.document.getElementById('helpFrame');
  const document = documentName === 'guide' ? read.contentDocument : window.document;
  const lines = [`title: ${document.title}`];
  const where = (element) => `${element.tagName.toLowerCase()}${element.id ? `#${element.id}` : ''}`;
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    if (node.nodeType === Node.TEXT_NODE) {
      const parent = node.parentElement;
      if (node.data.trim() !== '' && !['SCRIPT', 'STYLE'].includes(parent.tagName)) lines.push(`${where(parent)}: ${node.data.trim()}`);
      continue;
    }
    for (const name of ['title', 'alt', 'aria-label', 'aria-valuetext', 'placeholder']) {
      const value = node.getAttribute(name);
      if (value) lines.push(`${where(node)} ${name}: ${value}`);
    }
  }
  return lines;
}

// The lines of the page (or of the guide in the help panel) that hold French, with the
// French words found in each; the Latin names of notes count as French unless allowed.
async function frenchOn(driver, { documentName = 'page', latinNames = false } = {}) {
  const lines = await driver.executeScript(readTexts, documentName);
  assert.ok(lines.length > 10, `${documentName}: only ${lines.length} texts read`);
  return lines
    .map((line) => ({ line, french: frenchWordsIn(line.slice(line.indexOf(': ') + 2), { latinNames }) }))
    .filter(({ french }) => french.length > 0);
}

// The choice `label` of the instrument panel's list `id`, picked as a user picks it.
async function choose(driver, id, label) {
  await driver.findElement({ id }).click();
  await driver.findElement({ xpath: `//select[@id="${id}"]/option[normalize-space()="${label}"]` }).click();
}

// The Bilan's export saved as `file` through the shell's dialog titled `dialogTitle`; the
// Bilan's message once the shell answers, and the file's header and rows.
async function exportAs(driver, display, dialogTitle, file) {
  await clickControl(driver, 'bilanExport');
  const [dialog] = await waitForWindows(display, dialogTitle);
  await pressKey(display, dialog, 'ctrl+a');
  await typeText(display, file);
  await pressKey(display, dialog, 'Return');
  const message = await waitFor(async () => {
    const text = await driver.findElement(By.id('bilanExportMessage')).getText();
    return text.includes(file) && text;
  }, 'the outcome of the export', 20000);
  const [, header, ...rows] = (await readFile(file, 'utf8')).split('\r\n');
  return { message, header, rows: rows.filter(Boolean).map((row) => row.split(',')) };
}

const pulsing = (driver, turn) =>
  waitFor(
    () => driver.executeScript((n) => document.getElementById(`cell-${n}`).className === 'score-cell pulse-target', turn),
    `turn ${turn + 1} asked`,
  );

// What a series shows: the header's cells, the score cells, the marks and the status line.
function readSeries(driver) {
  return driver.executeScript(() => ({
    lang: document.documentElement.lang,
    question: document.getElementById('headerQuestion').innerHTML,
    answer: document.getElementById('headerAnswer').innerHTML,
    cells: [...document.querySelectorAll('.score-cell')].map((cell) => `${cell.className}: ${cell.innerHTML}`),
    marks: [...document.querySelectorAll('#fretboard .fret-button')].map((button) => button.className).join(' '),
    status: document.getElementById('gameStatus').textContent,
    keys: [...document.getElementById('noteKeys').children].map((key) => key.getAttribute('aria-label')),
  }));
}

test('in English, every state reached shows no French, and French comes back mid-series with the series kept', TIMEOUT, async () => {
  await withApp(
    async (driver, app) => {
      await waitForPage(driver);
      const seen = {};
      seen.launch = await frenchOn(driver);

      // A score game: a wrong answer, then the right one.
      await clickControl(driver, 'modeScore');
      const pitch = await openQuestion(driver, 0);
      await clickPosition(driver, positionFor(pitch, 'wrong'));
      await waitFor(() => driver.findElement(By.id('gameStatus')).getText().then((text) => text.startsWith('Not ')), 'the wrong answer told');
      seen['score, a wrong answer'] = await frenchOn(driver);
      await clickPosition(driver, positionFor(pitch, 'correct'));
      await waitFor(() => driver.findElement(By.id('gameStatus')).getText().then((text) => text === '✓ Right!'), 'the right answer told');
      seen['score, found'] = await frenchOn(driver);
      await clickControl(driver, 'optionsButton');
      seen['options, locked in a series'] = await frenchOn(driver);
      await clickControl(driver, 'optionsClose');

      await clickControl(driver, 'modeIntervalles');
      await pulsing(driver, 0);
      seen['an interval question'] = await frenchOn(driver);
      await clickControl(driver, 'modeEcoute');
      await pulsing(driver, 0);
      seen['an ear question'] = await frenchOn(driver);

      await clickControl(driver, 'modeLibre');
      await clickControl(driver, 'bilanButton');
      seen['the Bilan'] = await frenchOn(driver);
      // The page asks for the file in its language, and the shell answers in it too.
      const englishFile = path.join(app.home.dirs.HOME, 'session.csv');
      const englishExport = await exportAs(driver, app.display, 'Save the session', englishFile);
      seen['the Bilan, exported'] = await frenchOn(driver);
      await clickControl(driver, 'bilanClose');

      await clickControl(driver, 'neckButton');
      seen['the instrument panel'] = await frenchOn(driver);
      await choose(driver, 'neckInstrument', '7-String Guitar');
      await choose(driver, 'neckCapo', 'Fret 3');
      seen['the instrument panel, a seven-string guitar with a capo'] = await frenchOn(driver);
      await clickControl(driver, 'neckClose');
      await clickControl(driver, 'bilanButton');
      seen['the Bilan seen from the seven-string guitar'] = await frenchOn(driver);
      await clickControl(driver, 'bilanClose');
      await clickControl(driver, 'helpButton');
      await waitFor(
        () => driver.executeScript(() => document.getElementById('helpFrame').contentDocument?.readyState === 'complete'),
        'the guide loaded',
      );
      seen['the help panel'] = await frenchOn(driver);
      // The guide teaches the Latin notation, and names its syllables.
      seen['the guide'] = await frenchOn(driver, { documentName: 'guide', latinNames: true });
      await driver.findElement(By.css('.help-close')).click();

      // A "Nommer la note" series with a wrong note key pressed.
      await clickControl(driver, 'modeNommer');
      const asked = await askedPosition(driver, 0);
      const keys = await driver.findElements(By.css('#noteKeys .note-key'));
      await keys[(pitchClassOf(asked.pitch) + 1) % 12].click();
      await waitFor(() => driver.findElement(By.id('gameStatus')).getText().then((text) => text.startsWith('Not ')), 'the wrong name told');
      seen['a name drill, a wrong name'] = await frenchOn(driver);
      assert.deepEqual(Object.entries(seen).filter(([, french]) => french.length > 0), []);
      assert.equal(englishExport.message, `File saved: ${englishFile}`);
      assert.equal(englishExport.header, 'date,time,drill,instrument,tuning,capo,string,fret,asked,answered,result,points,milliseconds');
      // The score game's first answer was wrong.
      assert.deepEqual(englishExport.rows.map((row) => row[10]), ['wrong']);

      const english = await readSeries(driver);
      const [main] = await waitForWindows(app.display, MAIN_TITLE);
      await chooseLanguage(app.display, main, 'fr');
      const french = await waitFor(async () => {
        const series = await readSeries(driver);
        return series.lang === 'fr' && series;
      }, 'the page in French');
      assert.equal(english.lang, 'en');
      assert.match(english.status, /^Not \S+\.\.\. keep trying!$/);
      assert.match(french.status, /^Ce n'est pas \S+ \.\.\. insistez !$/);
      assert.deepEqual(english.keys.slice(0, 2), ['C', 'C sharp or D flat']);
      assert.deepEqual(french.keys.slice(0, 2), ['C', 'C dièse ou D bémol']);
      const kept = ({ question, answer, cells, marks }) => ({ question, answer, cells, marks });
      assert.deepEqual(kept(french), kept(english));

      // The series stopped, the export asks and writes in French.
      await clickControl(driver, 'modeLibre');
      await clickControl(driver, 'bilanButton');
      const frenchFile = path.join(app.home.dirs.HOME, 'séance.csv');
      const frenchExport = await exportAs(driver, app.display, 'Enregistrer la séance', frenchFile);
      assert.equal(frenchExport.message, `Fichier enregistré : ${frenchFile}`);
      assert.equal(frenchExport.header, 'date,heure,exercice,instrument,accordage,capodastre,corde,case,demandée,répondue,résultat,points,millisecondes');
      assert.deepEqual(
        frenchExport.rows.map((row) => [row[3], row[5], row[10]]),
        [
          ['guitare', '0', 'fausse'],
          ['guitare7', '3', 'fausse'],
        ],
      );
    },
    { args: ['--lang', 'en'] },
  );
});
