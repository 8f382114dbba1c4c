// The session's picture ("Bilan"): its button in the drill's group box, and
// the panel it opens over the page. The neck stays in sight, each position
// answered coloured by the fingerboard view; the panel, over the lower band,
// gives the legend, the session's figures, the plot of its answer times, the
// opening of a session file and the export, with the outcome of the last of
// them. Once a file is opened, the figures and the plot are the history's,
// session by session, and a line gives this session's. A veil over the
// header keeps the controls there out of reach; a click on it, Fermer or
// Escape (reported by the help panel's key listener) closes the picture.
import './bilanPanel.css';
import { textsOf } from '../texts/catalog.js';
import { plainNoteName } from './answerText.js';
import { createFileStatus } from './bilanFileStatus.js';
import { neckName } from './neckNames.js';
import { sessionPlotSvg } from './sessionPlot.js';
import { timePlotSvg } from './timePlot.js';
import { whenSliceChanges } from './whenSliceChanges.js';

const listHtml = (lines) => lines.map((line) => `<li>${line}</li>`).join('');
const shareText = (texts, share) => (share === null ? '—' : texts.percent(share));
const timeText = (texts, ms) => (ms === null ? '—' : texts.seconds(ms));

function figuresHtml(texts, { count, meanMs, rightFirstShare }) {
  return listHtml([
    texts.labelled(texts.answers, String(count)),
    texts.labelled(texts.meanTime, timeText(texts, meanMs)),
    texts.labelled(texts.rightFirstTime, texts.percent(rightFirstShare)),
  ]);
}

function historyFiguresHtml(texts, figures, sessions) {
  return listHtml([
    texts.labelled(texts.sessions, String(sessions.length)),
    texts.labelled(texts.positionsSeen, String(figures.positionsSeen)),
    texts.labelled(texts.rightFirstTime, shareText(texts, figures.rightFirstShare)),
    texts.labelled(texts.medianTime, timeText(texts, figures.medianMs)),
  ]);
}

const slowestText = (texts, slowest, notation) =>
  texts.labelled(
    texts.slowestPositions,
    slowest
      .map(({ row, sharpSpelling, medianMs }) =>
        texts.slowPosition(plainNoteName(row, notation, sharpSpelling), row.string, texts.seconds(medianMs)),
      )
      .join(' · '),
  );

// This session's own figures, beside the history's.
function thisSessionText(texts, { count, meanMs, rightFirstShare }) {
  const figures =
    count === 0
      ? texts.noAnswerYet
      : texts.sessionFigures(texts.answerCount(count), timeText(texts, meanMs), texts.percent(rightFirstShare));
  return texts.labelled(texts.thisSession, figures);
}

// The answers given on other necks than `neck`: on which, if they share one.
function elsewhereText(texts, { count, neck: other }, neck) {
  if (count === 0) return '';
  const where = other ? neckName(texts, other, other.instrument === neck.instrument) : null;
  return texts.answersElsewhere(texts.answerCount(count), where);
}

// A line shown with its text, or hidden without one.
function showLine(element, id, text) {
  element(id).style.display = text ? 'block' : 'none';
  element(id).textContent = text;
}

// The figures, the plot and, only once a file is opened, this session's line
// and the slowest positions.
function showFigures(element, any, { figures, plot, session = '', slowest = '' }) {
  element('bilanEmpty').style.display = any ? 'none' : 'block';
  // Shown, each takes the display its style sheet gives it.
  for (const id of ['bilanLegend', 'bilanFigures', 'bilanPlot']) element(id).style.display = any ? '' : 'none';
  element('bilanFigures').innerHTML = any ? figures() : '';
  element('bilanPlot').innerHTML = any ? plot() : '';
  showLine(element, 'bilanSession', session);
  showLine(element, 'bilanSlowest', any ? slowest : '');
}

function showSummary(element, texts, { summary }) {
  showFigures(element, summary.count > 0, {
    figures: () => figuresHtml(texts, summary),
    plot: () => timePlotSvg(texts, summary.points),
  });
}

function showHistory(element, texts, { history, sessions, summary, notation }) {
  showFigures(element, history.answers > 0, {
    figures: () => historyFiguresHtml(texts, history, sessions),
    plot: () => sessionPlotSvg(texts, sessions),
    session: thisSessionText(texts, summary),
    slowest: history.slowest.length > 0 ? slowestText(texts, history.slowest, notation) : '',
  });
}

export function createBilanPanel(dispatch, document) {
  const element = (id) => document.getElementById(id);
  const button = element('bilanButton');
  const modal = element('bilanModal');
  const veil = element('bilanVeil');
  const panel = element('bilanPanel');
  const exportButton = element('bilanExport');
  const openButton = element('bilanOpen');
  const closeButton = element('bilanClose');
  const neckBand = document.querySelector('.container-c');
  const fileStatus = createFileStatus(document, element('bilanExportMessage'));
  let shown = false;

  button.addEventListener('click', () => dispatch({ type: 'openBilan' }));
  closeButton.addEventListener('click', () => dispatch({ type: 'closeBilan' }));
  veil.addEventListener('click', () => dispatch({ type: 'closeBilan' }));
  exportButton.addEventListener('click', () => dispatch({ type: 'exportAnswers' }));
  openButton.addEventListener('click', () => dispatch({ type: 'chooseSessionFile' }));

  // The veil covers what lies above the neck, the panel what lies below it.
  function placeAroundNeck() {
    const neck = neckBand.getBoundingClientRect();
    veil.style.height = `${neck.top}px`;
    panel.style.top = `${neck.bottom}px`;
  }

  function showOpen(open) {
    if (open && !shown) {
      modal.style.display = 'block';
      placeAroundNeck();
      closeButton.focus();
    }
    // Closed from inside, the picture gives the focus back to its button.
    if (!open && shown && panel.contains(document.activeElement)) button.focus();
    if (!open) modal.style.display = 'none';
    shown = open;
  }

  // One dialog at a time; the export once there is an answer to write.
  function showFiles(texts, slice) {
    const busy = slice.exporting || slice.opening;
    exportButton.disabled = busy || !(slice.summary.count > 0 || slice.history);
    openButton.disabled = busy;
    fileStatus.show(texts, slice);
  }

  function render(slice) {
    const { open, enabled, history } = slice;
    // Open at any time but while a question waits, if only to read that no
    // answer came yet or to open a session file at the start of a practice.
    button.disabled = !enabled;
    button.classList.toggle('active', open);
    button.setAttribute('aria-expanded', String(open));
    showOpen(open);
    if (!open) return;
    const texts = textsOf(slice.language);
    if (history) showHistory(element, texts, slice);
    else showSummary(element, texts, slice);
    showLine(element, 'bilanElsewhere', elsewhereText(texts, slice.elsewhere, slice.neck));
    showFiles(texts, slice);
  }

  return { render: whenSliceChanges(render) };
}
