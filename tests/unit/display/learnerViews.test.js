// The views of the learner's picture on a stand-in document: the score cells'
// times and the last ten turns, the times under the end message, the
// countdown's bar, the series' options and the Bilan's panel.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { createFakeDocument } from './fakeDocument.js';
import { findNoteRow } from '../../../src/music/noteRows.js';
import { FRETBOARD_NOTES } from '../../../src/music/noteTables.js';
import { FR } from '../../../src/texts/fr.js';

const { createScoreTable } = await import('../../../src/display/scoreTable.js');
const { createEndTimes } = await import('../../../src/display/endTimes.js');
const { createCountdownBar } = await import('../../../src/display/countdownBar.js');
const { createSeriesOptions } = await import('../../../src/controls/seriesOptions.js');
const { createBilanPanel } = await import('../../../src/display/bilanPanel.js');
const { positionAnswersTitle } = await import('../../../src/display/answerText.js');
const { timePlotSvg } = await import('../../../src/display/timePlot.js');

const NBSP = '\u00a0';
const GUITAR_NECK = { instrument: 'guitare', tuning: 'E2 A2 D3 G3 B3 E4', capo: 0 };
const guitar = (string, fret) => findNoteRow(FRETBOARD_NOTES, string, fret);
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
    const spaced = document.getElementById('optionSpacedReview');
    view.render({ seriesLength: 10, countdownSeconds: 0, targetedReview: false, spacedReview: false, locked: false });
    assert.deepEqual([length.value, countdown.value, review.checked, spaced.checked], ['10', '0', false, false]);
    length.value = '0';
    length.fire('change');
    countdown.value = '5';
    countdown.fire('change');
    review.checked = true;
    review.fire('change');
    spaced.checked = true;
    spaced.fire('change');
    assert.deepEqual(intents, [
      { type: 'setOption', option: 'seriesLength', value: 0 },
      { type: 'setOption', option: 'countdownSeconds', value: 5 },
      { type: 'setOption', option: 'targetedReview', on: true },
      { type: 'setOption', option: 'spacedReview', on: true },
    ]);
    view.render({ seriesLength: 0, countdownSeconds: 5, targetedReview: true, spacedReview: true, locked: true });
    assert.deepEqual([length.disabled, countdown.disabled, review.disabled, spaced.disabled], [true, true, true, true]);
    assert.equal(spaced.checked, true);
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
    elsewhere: { count: 0, neck: null },
    neck: GUITAR_NECK,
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


  it('gives the figures, plots every answer over the goals, and shows how the export went', () => {
    const { document, intents, view } = bilanOn();
    const points = [
      { milliseconds: 1200, outcome: 'fast' },
      { milliseconds: 3400, outcome: 'slow' },
      { milliseconds: 5000, outcome: 'missed' },
      { milliseconds: 900, outcome: 'fast' },
    ];
    view.render(slice({ summary: summary(points), elsewhere: { count: 2, neck: { instrument: 'basse', tuning: 'E1 A1 D2 G2' } } }));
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

  it('names the neck the other answers were given on, or says there were several, in each language', () => {
    const { document, view } = bilanOn();
    const guitar7 = { instrument: 'guitare7', tuning: 'B1 E2 A2 D3 G3 B3 E4', capo: 0 };
    const DROP_D = { instrument: 'guitare', tuning: 'D2 A2 D3 G3 B3 E4' };
    const cases = [
      [GUITAR_NECK, DROP_D, 'le manche de la guitare en Drop D', 'the guitar in Drop D'],
      [{ ...GUITAR_NECK, ...DROP_D }, GUITAR_NECK, 'le manche de la guitare en accord standard', 'the guitar in standard tuning'],
      [guitar7, GUITAR_NECK, 'le manche de la guitare', 'the guitar'],
      [GUITAR_NECK, guitar7, 'le manche de la guitare 7 cordes', 'the 7-string guitar'],
      [GUITAR_NECK, { instrument: 'basse5', tuning: 'A0 E1 A1 D2 G2' }, 'le manche de la basse 5 cordes en Drop A', 'the 5-string bass in Drop A'],
      [GUITAR_NECK, { instrument: 'ukulele', tuning: 'G4 C4 E4 B4' }, "le manche de l'ukulélé en accord personnalisé", 'the ukulele in a custom tuning'],
      [GUITAR_NECK, null, "d'autres manches", 'other instruments or tunings'],
    ];
    for (const [neck, other, french, english] of cases) {
      const shown = (language) => {
        view.render(slice({ summary: summary([{ milliseconds: 900, outcome: 'fast' }]), neck, elsewhere: { count: 1, neck: other }, language }));
        return document.getElementById('bilanElsewhere').textContent;
      };
      assert.equal(shown('fr'), `Et 1${NBSP}réponse sur ${french}.`);
      assert.equal(shown('en'), `And 1 answer on ${english}.`);
    }
  });

  it('draws the sign of each answer on its dot, scaled with the dot as dots crowd', () => {
    for (const count of [10, 40, 80]) {
      const outcomes = ['fast', 'slow', 'missed'];
      const points = Array.from({ length: count }, (_, index) => ({ milliseconds: 500 + index * 100, outcome: outcomes[index % 3] }));
      const plot = timePlotSvg(FR, points);
      const dots = [...plot.matchAll(/<circle class="plot-dot plot-\w+" cx="([\d.]+)" cy="([\d.]+)" r="([\d.]+)"/g)];
      const signs = plot.split('<circle ').slice(1).map((dot) => [...dot.matchAll(/transform="translate\(([\d.]+) ([\d.]+)\) scale\(([\d.]+)\)"/g)]);
      assert.equal(dots.length, count);
      dots.forEach(([, cx, cy, r], index) => {
        assert.ok(signs[index].length > 0, `dot ${index} without its sign`);
        for (const [, x, y, scale] of signs[index]) {
          assert.deepEqual([x, y], [cx, cy], `dot ${index}`);
          // Drawn for a dot of radius 7: the same share of every dot.
          assert.ok(Math.abs(Number(scale) * 7 - Number(r)) < 0.5, `dot ${index}: scale ${scale} for radius ${r}`);
        }
      });
    }
  });

  it("says each outcome of the export once, as a new element of its status", () => {
    const { document, view } = bilanOn();
    const status = document.getElementById('bilanExportMessage');
    const said = () => status.children.map((child) => child.textContent);
    const points = summary([{ milliseconds: 900, outcome: 'fast' }]);
    const saved = { outcome: 'saved', message: 'Fichier enregistré : /tmp/a.csv' };
    view.render(slice({ summary: points, exporting: true }));
    const pending = status.children[0];
    assert.deepEqual(said(), ['Enregistrement en cours…']);
    view.render(slice({ summary: points, exportResult: saved }));
    assert.deepEqual(said(), [saved.message]);
    const outcome = status.children[0];
    assert.notEqual(outcome, pending);
    // The panel drawn again for another reason: the outcome is not said again.
    view.render(slice({ summary: points, exportResult: saved, elsewhere: { count: 1, neck: null } }));
    assert.equal(status.children[0], outcome);
    // The same file saved again is a new outcome, with the same words.
    view.render(slice({ summary: points, exporting: true }));
    view.render(slice({ summary: points, exportResult: { ...saved } }));
    assert.deepEqual(said(), [saved.message]);
    assert.notEqual(status.children[0], outcome);
    view.render(slice({ summary: points }));
    assert.deepEqual(said(), []);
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

describe('the Bilan over a history', () => {
  function bilanOn() {
    const viewed = viewOn(createBilanPanel);
    viewed.document.querySelector('.container-c').getBoundingClientRect = () => ({ top: 125, bottom: 320 });
    return viewed;
  }
  const history = {
    answers: 7,
    positionsSeen: 4,
    rightFirstShare: 4 / 7,
    medianMs: 1500,
    slowest: [
      { row: A2, sharpSpelling: false, medianMs: 2600 },
      { row: C_SHARP_3, sharpSpelling: true, medianMs: 2500 },
    ],
  };
  const session = (date, medianMs, extra) => ({ date, current: false, count: 2, medianMs, speed: medianMs < 3000 ? 'fast' : 'slow', rightFirstShare: 0.5, ...extra });
  const sessions = [
    session('2026-06-08', 1250),
    session('2026-06-09', 3400),
    // Its countdowns all ran out: no time, no mark.
    session('2026-06-09', null, { rightFirstShare: 0 }),
    session('2026-06-10', 700, { current: true, count: 1, rightFirstShare: 0 }),
  ];
  const thisSession = { points: [{ milliseconds: 700, outcome: 'missed' }], count: 1, meanMs: 700, rightFirstShare: 0 };
  const slice = (extra) => ({
    open: true,
    enabled: true,
    summary: thisSession,
    elsewhere: { count: 3, neck: null },
    neck: GUITAR_NECK,
    history,
    sessions,
    notation: 'anglo',
    exporting: false,
    exportResult: null,
    opening: false,
    openResult: null,
    ...extra,
  });
  const text = (document, id) => document.getElementById(id).textContent;

  it("gives the history's figures and slowest positions, a mark per session with a time, and this session's line", () => {
    const { document, view } = bilanOn();
    view.render(slice({}));
    assert.equal(
      text(document, 'bilanFigures'),
      `Séances${NBSP}: 4Positions vues${NBSP}: 4Justes du premier coup${NBSP}: 57${NBSP}%Temps médian${NBSP}: 1,5${NBSP}s`,
    );
    assert.equal(
      text(document, 'bilanSlowest'),
      `Les plus lentes${NBSP}: A(2) sur la corde 6 (2,6${NBSP}s) · C♯(3) sur la corde 5 (2,5${NBSP}s)`,
    );
    assert.equal(
      text(document, 'bilanSession'),
      `Cette séance${NBSP}: 1${NBSP}réponse, temps moyen 0,7${NBSP}s, 0${NBSP}% justes du premier coup.`,
    );
    assert.equal(text(document, 'bilanElsewhere'), `Et 3${NBSP}réponses sur d'autres manches.`);
    const plot = document.getElementById('bilanPlot').innerHTML;
    assert.deepEqual([...plot.matchAll(/plot-dot plot-(\w+)/g)].map((match) => match[1]), ['fast', 'slow', 'fast']);
    assert.equal((plot.match(/class="plot-current"/g) ?? []).length, 1, "this session's mark ringed");
    assert.equal((plot.match(/class="plot-sign-stroke"/g) ?? []).length, 3, 'each mark with the sign of its speed');
    assert.deepEqual([...plot.matchAll(/plot-day"[^>]*>([^<]*)</g)].map((match) => match[1]), ['08/06', '09/06', '10/06']);
    assert.match(plot, new RegExp(`<title>2026-06-10 \\(cette séance\\)${NBSP}: 1${NBSP}réponse, temps médian 0,7${NBSP}s, 0${NBSP}% justes du premier coup</title>`));
    assert.deepEqual(['bilanEmpty', 'bilanLegend'].map((id) => document.getElementById(id).style.display), ['none', '']);

    // Many sessions: the first day and the last alone are written.
    const many = Array.from({ length: 12 }, (_, index) => session(`2026-05-${String(index + 10)}`, 1000 + index * 100));
    view.render(slice({ sessions: many }));
    const days = [...document.getElementById('bilanPlot').innerHTML.matchAll(/plot-day"[^>]*>([^<]*)</g)];
    assert.deepEqual(days.map((match) => match[1]), ['10/05', '21/05']);
  });

  it('words the history in English on an English page', () => {
    const { document, view } = bilanOn();
    view.render(slice({ language: 'en' }));
    assert.deepEqual(
      ['bilanFigures', 'bilanSlowest', 'bilanSession', 'bilanElsewhere'].map((id) => text(document, id)),
      [
        `Sessions: 4Frets seen: 4Right the first time: 57%Median time: 1.5${NBSP}s`,
        `Slowest: A(2) on string 6 (2.6${NBSP}s) · C♯(3) on string 5 (2.5${NBSP}s)`,
        `This session: 1 answer, average time 0.7${NBSP}s, 0% right the first time.`,
        'And 3 answers on other instruments or tunings.',
      ],
    );
    const plot = document.getElementById('bilanPlot').innerHTML;
    assert.match(plot, /aria-label="Median answer time of each session"/);
    assert.deepEqual([...plot.matchAll(/plot-day"[^>]*>([^<]*)</g)].map((match) => match[1]), ['8 Jun', '9 Jun', '10 Jun']);
    assert.match(plot, new RegExp(`<title>2026-06-10 \\(this session\\): 1 answer, median time 0.7${NBSP}s, 0% right the first time</title>`));
    view.render(slice({ language: 'en', summary: { points: [], count: 0, meanMs: null, rightFirstShare: null } }));
    assert.equal(text(document, 'bilanSession'), 'This session: no answers yet.');
  });

  it('exports a history without an answer of this session, and hides its lines with no answer on this neck', () => {
    const { document, view } = bilanOn();
    const none = { points: [], count: 0, meanMs: null, rightFirstShare: null };
    view.render(slice({ summary: none, history: { ...history, answers: 0, positionsSeen: 0, slowest: [] } }));
    assert.equal(document.getElementById('bilanExport').disabled, false);
    assert.deepEqual(
      ['bilanEmpty', 'bilanLegend', 'bilanSlowest', 'bilanSession'].map((id) => document.getElementById(id).style.display),
      ['block', 'none', 'none', 'block'],
    );
    assert.equal(text(document, 'bilanSession'), `Cette séance${NBSP}: aucune réponse pour l'instant.`);
  });

  it('opens a file from its button, one dialog at a time, and says how the opening went', () => {
    const { document, intents, view } = bilanOn();
    const openButton = document.getElementById('bilanOpen');
    openButton.fire('click');
    assert.deepEqual(intents, [{ type: 'chooseSessionFile' }]);
    const cases = [
      [{ opening: true }, 'Ouverture en cours…', 'pending', true],
      [{ exporting: true }, 'Enregistrement en cours…', 'pending', true],
      [
        { openResult: { outcome: 'opened', message: 'Séance ouverte : /h/progrès.csv (9 réponses)', repeated: 2, language: 'fr' } },
        "Séance ouverte : /h/progrès.csv (9 réponses), dont 2 déjà dans l'historique, comptées une fois.",
        'opened',
        false,
      ],
      [
        { openResult: { outcome: 'opened', message: 'Séance ouverte : /h/a.csv (2 réponses)', repeated: 1, language: 'fr' } },
        "Séance ouverte : /h/a.csv (2 réponses), dont 1 déjà dans l'historique, comptée une fois.",
        'opened',
        false,
      ],
      // The clause in the language the shell's sentence came in, whatever the page's now.
      [
        { openResult: { outcome: 'opened', message: 'Session opened: /h/a.csv (9 answers)', repeated: 2, language: 'en' } },
        'Session opened: /h/a.csv (9 answers), 2 of them already in the history, counted once.',
        'opened',
        false,
      ],
      [
        { language: 'en', openResult: { outcome: 'opened', message: 'Séance ouverte : /h/a.csv (9 réponses)', repeated: 2, language: 'fr' } },
        "Séance ouverte : /h/a.csv (9 réponses), dont 2 déjà dans l'historique, comptées une fois.",
        'opened',
        false,
      ],
      [{ openResult: { outcome: 'opened', message: 'Séance ouverte : /h/a.csv (1 réponse)', repeated: 0, language: 'fr' } }, 'Séance ouverte : /h/a.csv (1 réponse)', 'opened', false],
      [{ openResult: { outcome: 'cancelled', message: '', repeated: 0, language: 'fr' } }, 'Ouverture annulée.', 'cancelled', false],
      [{ language: 'en', openResult: { outcome: 'cancelled', message: '', repeated: 0, language: 'en' } }, 'Opening cancelled.', 'cancelled', false],
      [
        { openResult: { outcome: 'failed', message: "Impossible d'ouvrir « a.csv » : ligne 3 : trop de champs.", repeated: 0, language: 'fr' } },
        "Impossible d'ouvrir « a.csv » : ligne 3 : trop de champs.",
        'failed',
        false,
      ],
    ];
    for (const [extra, message, look, busy] of cases) {
      view.render(slice(extra));
      const line = document.getElementById('bilanExportMessage');
      assert.deepEqual([line.textContent, line.className], [message, `bilan-export-message ${look}`]);
      assert.deepEqual([openButton.disabled, document.getElementById('bilanExport').disabled], [busy, busy], message);
    }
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
    for (const [answers, title] of cases) assert.equal(positionAnswersTitle(FR, answers, 'anglo'), title);
  });
});
