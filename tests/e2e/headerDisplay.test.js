// The header cells and score cells of the score game in the real window: what
// an answer, a notation change and the tones switch draw again, and what they
// leave as it was.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { withApp } from './harness.js';
import { TIMEOUT, clickControl, clickPosition, dragPlayArea, readHeader } from './pageHelpers.js';
import { openQuestion, pitchOfDisplayedName, positionFor } from './scoreGameDriver.js';

const STRING_SIX = { minString: 6, maxString: 6, minFret: 12, maxFret: 0 };
const SPEAKER_ICON = '<span class="speaker-icon"></span>';

const readCell = (driver, turn) =>
  driver.executeScript((n) => {
    const cell = document.getElementById(`cell-${n}`);
    return { className: cell.className, text: cell.textContent };
  }, turn);

describe('score game display', () => {
  test('answers, notation changes and the tones switch on the header and score cells', TIMEOUT, async () => {
    await withApp(async (driver) => {
      // Natural notes of string 6 only, so every name is plain.
      await dragPlayArea(driver, { strings: [6, 6], frets: [0, 12] });
      await clickControl(driver, 'includeSharp');
      await clickControl(driver, 'includeFlat');
      await clickControl(driver, 'modeScore');
      const questionPitch = await openQuestion(driver, 0);

      let header = await readHeader(driver);
      const questionName = header.question.text;
      assert.deepEqual(
        [header.single.shown, header.pairShown, header.question.className, header.answer.className, header.answer.text],
        [false, true, 'header-cell question pulse-target', 'header-cell answer-empty', '?'],
      );
      assert.deepEqual(await readCell(driver, 0), { className: 'score-cell pulse-target', text: questionName });

      const wrong = positionFor(questionPitch, 'wrong', STRING_SIX);
      await clickPosition(driver, wrong.string, wrong.fret);
      header = await readHeader(driver);
      assert.equal(header.answer.className, 'header-cell answer-wrong');
      assert.equal(pitchOfDisplayedName(header.answer.text), wrong.pitch);
      assert.deepEqual(await readCell(driver, 0), { className: 'score-cell wrong', text: questionName });

      // Latin names everywhere a note is named, classes untouched.
      await clickControl(driver, 'noteLatin');
      header = await readHeader(driver);
      const latin = /^(do|ré|mi|fa|sol|la|si)\(\d\)$/;
      assert.match(header.question.text, latin);
      assert.match(header.answer.text, latin);
      assert.match((await readCell(driver, 0)).text, latin);
      assert.equal(pitchOfDisplayedName(header.question.text), questionPitch);
      assert.equal(header.answer.className, 'header-cell answer-wrong');

      // Tones on while the question waits: its cell gains the speaker icon and
      // the answer cell goes back to "?", which a notation change leaves.
      await clickControl(driver, 'modeSound');
      header = await readHeader(driver);
      assert.ok(header.question.html.endsWith(SPEAKER_ICON), header.question.html);
      assert.equal(header.question.className, 'header-cell question pulse-target clickable');
      assert.deepEqual([header.answer.className, header.answer.text], ['header-cell answer-empty', '?']);
      await clickControl(driver, 'noteAnglo');
      header = await readHeader(driver);
      assert.equal(header.answer.text, '?');
      assert.equal(header.question.text, questionName);

      // The right answer: the question's name blinks in the answer cell; the
      // score cell keeps the colour of the first answer.
      const correct = positionFor(questionPitch, 'correct', STRING_SIX);
      await clickPosition(driver, correct.string, correct.fret);
      header = await readHeader(driver);
      assert.deepEqual(
        [header.answer.className, header.answer.text],
        ['header-cell answer-correct blink', questionName],
      );
      assert.deepEqual(await readCell(driver, 0), { className: 'score-cell wrong', text: questionName });

      // Tones switched off during the wait change nothing in the header.
      await clickControl(driver, 'modeSound');
      assert.deepEqual(await readHeader(driver), header);
    });
  });
});
