// The views of the learner's picture on a stand-in document: the score cells'
// times and the last ten turns, the times under the end message, the
// countdown's bar, the series' options and the Bilan's panel.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { createFakeDocument } from './fakeDocument.js';
import { findNoteRow, noteTableFor } from '../../../src/music/noteRows.js';

const { createScoreTable } = await import('../../../src/display/scoreTable.js');
const { createEndTimes } = await import('../../../src/display/endTimes.js');
const { createCountdownBar } = await import('../../../src/display/countdownBar.js');
const { createSeriesOptions } = await import('../../../src/controls/seriesOptions.js');
const { createBilanPanel } = await import('../../../src/display/bilanPanel.js');
const { positionAnswersTitle } = await import('../../../src/display/answerText.js');

const NBSP = '\u00a0';
const guitar = (string, fret) => findNoteRow(noteTableFor('guitare'), string, fret);
const A2 = guitar(6, 5);
const C_SHARP_3 = guitar(5, 4);

function viewOn(create) {
  const document = createFakeDocument();
  const intents = [];
  return { document, intents, view: create((intent) => intents.push(intent), document) };
}

describe('the score table', () => {
  const entry = (row, result) => ({ result, noteData: row, points: 0, sharpSpelling: false });

  it('shows the last ten turns from `firstTurn`, each cell with its answer time under the pointer', () => {
    const { document, view } = viewOn((_, document) => createScoreTable(document));
    const scoreData = Array.from({ length: 12 }, (_, turn) => entry(turn === 11 ? C_SHARP_3 : A2, turn === 3 ? 'timeout' : 'correct'));
    const answers = scoreData.map((each, turn) => ({ result: each.result, milliseconds: 1000 + turn * 100 }));
    view.render({ scoreData, firstTurn: 3, answers, openTurn: 12, maskedTurn: -1, openRow: A2, sharpSpelling: false, notation: 'anglo' });
    const cell = (index) => document.getElementById(`cell-${index}`);
    assert.deepEqual([cell(0).className, cell(0).getAttribute('title')], ['score-cell wrong timeout', `Pas de réponse en 1,3${NBSP}s`]);
    assert.deepEqual([cell(1).className, cell(1).getAttribute('title')], ['score-cell correct', `Réponse en 1,4${NBSP}s`]);
    assert.deepEqual([cell(8).textContent, cell(8).getAttribute('title')], ['D♭(3)', `Réponse en 2,1${NBSP}s`]);
    assert.deepEqual([cell(9).textContent, cell(9).className, cell(9).getAttribute('title')], ['A(2)', 'score-cell pulse-target', null]);
  });
});

describe('the times under the end message', () => {
  it('give the mean and the slowest with its note, just under the message, and hide with it', () => {
    const { document, view } = viewOn((_, document) => createEndTimes(document));
    const message = document.getElementById('endGameMessage');
    // The message's box is centred at 180 px; 116 px high, it ends at 238.
    Object.assign(message, { offsetTop: 180, offsetHeight: 116 });
    const times = document.getElementById('endGameTimes');
    view.render({ shown: true, meanMs: 2260, slowestMs: 4140, slowestRow: C_SHARP_3, slowestSpelling: true, notation: 'both' });
    assert.equal(times.textContent, `Temps moyen${NBSP}: 2,3${NBSP}s — le plus lent${NBSP}: 4,1${NBSP}s sur C♯ - do♯(3)`);
    assert.deepEqual([times.style.display, times.style.top], ['block', '246px']);
    view.render({ shown: false, meanMs: null, slowestMs: null, slowestRow: null, slowestSpelling: null, notation: 'both' });
    assert.equal(times.style.display, 'none');
  });
});

describe("the countdown's bar", () => {
  it('gives each question a bar of its own, emptying over the duration, and none without a countdown', () => {
    const { document, view } = viewOn((_, document) => createCountdownBar(document));
    const bar = document.getElementById('countdownBar');
    view.render({ running: true, durationMs: 5000, startedAt: 100 });
    const [first] = bar.children;
    assert.deepEqual([bar.style.display, first.className, first.style.animationDuration], ['block', 'countdown-fill', '5000ms']);
    view.render({ running: true, durationMs: 5000, startedAt: 7100 });
    assert.notEqual(bar.children[0], first, 'a new bar, so its emptying starts again');
    view.render({ running: false, durationMs: 5000, startedAt: 7100 });
    assert.deepEqual([bar.style.display, bar.children], ['none', []]);
  });
});

describe('the series options', () => {
  it('report the choice made, and are locked during a series', () => {
    const { document, intents, view } = viewOn(createSeriesOptions);
    const length = document.getElementById('optionSeriesLength');
    const countdown = document.getElementById('optionCountdown');
    const review = document.getElementById('optionTargetedReview');
    view.render({ seriesLength: 10, countdownSeconds: 0, targetedReview: false, locked: false });
    assert.deepEqual([length.value, countdown.value, review.checked], ['10', '0', false]);
    length.value = '0';
    length.fire('change');
    countdown.value = '5';
    countdown.fire('change');
    review.checked = true;
    review.fire('change');
    assert.deepEqual(intents, [
      { type: 'setOption', option: 'seriesLength', value: 0 },
      { type: 'setOption', option: 'countdownSeconds', value: 5 },
      { type: 'setOption', option: 'targetedReview', on: true },
    ]);
    view.render({ seriesLength: 0, countdownSeconds: 5, targetedReview: true, locked: true });
    assert.deepEqual([length.disabled, countdown.disabled, review.disabled], [true, true, true]);
  });
});

describe("the Bilan's panel", () => {
  function bilanOn() {
    const viewed = viewOn(createBilanPanel);
    viewed.document.querySelector('.container-c').getBoundingClientRect = () => ({ top: 125, bottom: 320 });
    return viewed;
  }
  const summary = (points) => ({
    points,
    count: points.length,
    meanMs: points.length ? points.reduce((sum, point) => sum + point.milliseconds, 0) / points.length : null,
    rightFirstShare: points.length ? points.filter((point) => point.outcome !== 'missed').length / points.length : null,
  });
  const slice = (extra) => ({
    open: true,
    enabled: true,
    summary: summary([]),
    elsewhere: 0,
    instrument: 'guitare',
    history: null,
    sessions: null,
    notation: 'anglo',
    exporting: false,
    exportResult: null,
    opening: false,
    openResult: null,
    ...extra,
  });

  it('says when no answer came yet, with the export disabled', () => {
    const { document, view } = bilanOn();
    view.render(slice({}));
    assert.deepEqual(
      ['bilanModal', 'bilanEmpty', 'bilanLegend', 'bilanPlot'].map((id) => document.getElementById(id).style.display),
      ['block', 'block', 'none', 'none'],
    );
    assert.equal(document.getElementById('bilanExport').disabled, true);
    assert.deepEqual([document.getElementById('bilanVeil').style.height, document.getElementById('bilanPanel').style.top], ['125px', '320px']);
    view.render(slice({ summary: summary([{ milliseconds: 900, outcome: 'fast' }]) }));
    assert.deepEqual(
      ['bilanEmpty', 'bilanLegend', 'bilanPlot'].map((id) => document.getElementById(id).style.display),
      ['none', '', ''],
    );
    assert.equal(document.getElementById('bilanExport').disabled, false);
  });

  it('joins the Tab order once the session has an answer', () => {
    const { document, view } = bilanOn();
    const button = document.getElementById('bilanButton');
    view.render(slice({ open: false }));
    assert.equal(button.tabIndex, -1);
    view.render(slice({ open: false, summary: summary([{ milliseconds: 900, outcome: 'fast' }]) }));
    assert.equal(button.tabIndex, 0);
  });

  it('gives the figures, plots every answer over the goals, and shows how the export went', () => {
    const { document, intents, view } = bilanOn();
    const points = [
      { milliseconds: 1200, outcome: 'fast' },
      { milliseconds: 3400, outcome: 'slow' },
      { milliseconds: 5000, outcome: 'missed' },
      { milliseconds: 900, outcome: 'fast' },
    ];
    view.render(slice({ summary: summary(points), elsewhere: 2 }));
    assert.equal(
      document.getElementById('bilanFigures').textContent,
      `Réponses${NBSP}: 4Temps moyen${NBSP}: 2,6${NBSP}sJustes du premier coup${NBSP}: 75${NBSP}%`,
    );
    const plot = document.getElementById('bilanPlot').innerHTML;
    assert.equal((plot.match(/<circle /g) ?? []).length, 4);
    assert.deepEqual([...plot.matchAll(/plot-dot plot-(\w+)/g)].map((match) => match[1]), ['fast', 'slow', 'missed', 'fast']);
    assert.equal((plot.match(/class="plot-goal"/g) ?? []).length, 2, 'the 3 s and 2 s goals');
    assert.equal(document.getElementById('bilanElsewhere').textContent, `Et 2${NBSP}réponses sur le manche de la basse.`);

    document.getElementById('bilanExport').fire('click');
    assert.deepEqual(intents, [{ type: 'exportAnswers' }]);
    view.render(slice({ summary: summary(points), exporting: true }));
    assert.deepEqual([document.getElementById('bilanExport').disabled, document.getElementById('bilanExportMessage').textContent], [true, 'Enregistrement en cours…']);
    const failed = { outcome: 'failed', message: "Impossible d'enregistrer le fichier : le disque est plein." };
    view.render(slice({ summary: summary(points), exportResult: failed }));
    const message = document.getElementById('bilanExportMessage');
    assert.deepEqual([message.textContent, message.className], [failed.message, 'bilan-export-message failed']);
    assert.equal(document.getElementById('bilanExport').disabled, false, 'may be tried again');
  });

  it('is opened by its button while enabled, closed by Fermer and by the veil', () => {
    const { document, intents, view } = bilanOn();
    view.render(slice({ open: false, enabled: false }));
    assert.equal(document.getElementById('bilanButton').disabled, true);
    assert.equal(document.getElementById('bilanModal').style.display, 'none');
    for (const id of ['bilanButton', 'bilanClose', 'bilanVeil']) document.getElementById(id).fire('click');
    assert.deepEqual(intents.map((intent) => intent.type), ['openBilan', 'closeBilan', 'closeBilan']);
  });
});

describe("a position's title in the Bilan", () => {
  const answer = (extra) => ({ question: A2, answered: null, sharpSpelling: false, result: 'correct', milliseconds: 1800, ...extra });
  it('names the position, counts its answers and tells how the latest went', () => {
    const cases = [
      [{ count: 1, latest: answer({}), outcome: 'fast' }, `A(2)${NBSP}: 1${NBSP}réponse${NBSP}; la dernière juste en 1,8${NBSP}s`],
      [{ count: 3, latest: answer({ milliseconds: 3600 }), outcome: 'slow' }, `A(2)${NBSP}: 3${NBSP}réponses${NBSP}; la dernière juste, mais en 3,6${NBSP}s`],
      [{ count: 2, latest: answer({ result: 'timeout', milliseconds: 5000 }), outcome: 'missed' }, `A(2)${NBSP}: 2${NBSP}réponses${NBSP}; la dernière sans réponse à temps`],
      [
        { count: 1, latest: answer({ result: 'wrong', answered: { row: C_SHARP_3 } }), outcome: 'missed' },
        `D♭(3)${NBSP}: 1${NBSP}réponse${NBSP}; la dernière fausse, pour A(2)`,
      ],
    ];
    for (const [answers, title] of cases) assert.equal(positionAnswersTitle(answers, 'anglo'), title);
  });
});
