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
import { answerCount, labelled, plainNoteName, secondsText } from './answerText.js';
import { LEARNER_TEXTS } from './learnerTexts.js';
import { sessionPlotSvg } from './sessionPlot.js';
import { timePlotSvg } from './timePlot.js';
import { whenSliceChanges } from './whenSliceChanges.js';

const OTHER_NECK = Object.freeze({ guitare: 'la basse', basse: 'la guitare' });
const EXPORTING = 'Enregistrement en cours…';

const percent = (share) => `${Math.round(share * 100)}\u00a0%`;

const listHtml = (lines) => lines.map((line) => `<li>${line}</li>`).join('');

function figuresHtml({ count, meanMs, rightFirstShare }) {
  return listHtml([
    labelled('Réponses', String(count)),
    labelled('Temps moyen', meanMs === null ? '—' : secondsText(meanMs)),
    labelled('Justes du premier coup', percent(rightFirstShare)),
  ]);
}

function historyFiguresHtml(figures, sessions) {
  return listHtml([
    LEARNER_TEXTS.sessions(sessions.length),
    LEARNER_TEXTS.positionsSeen(figures.positionsSeen),
    LEARNER_TEXTS.rightFirst(figures.rightFirstShare),
    LEARNER_TEXTS.medianTime(figures.medianMs),
  ]);
}

const slowestText = (slowest, notation) =>
  LEARNER_TEXTS.slowest(
    slowest.map(({ row, sharpSpelling, medianMs }) =>
      LEARNER_TEXTS.slowPosition(plainNoteName(row, notation, sharpSpelling), row.string, medianMs),
    ),
  );

// What the last opening or export came to, and the look of its line.
function fileOutcome({ exporting, exportResult, opening, openResult }) {
  if (exporting) return { text: EXPORTING, look: 'pending' };
  if (opening) return { text: LEARNER_TEXTS.opening, look: 'pending' };
  if (openResult?.outcome === 'cancelled') return { text: LEARNER_TEXTS.openCancelled, look: 'cancelled' };
  if (openResult) {
    const repeated = openResult.repeated > 0 ? LEARNER_TEXTS.repeated(openResult.repeated) : '';
    return { text: openResult.message + repeated, look: openResult.outcome };
  }
  return { text: exportResult?.message ?? '', look: exportResult?.outcome ?? '' };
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

function showSummary(element, { summary, elsewhere, instrument }) {
  showFigures(element, summary.count > 0, { figures: () => figuresHtml(summary), plot: () => timePlotSvg(summary.points) });
  const other = elsewhere > 0 ? `Et ${answerCount(elsewhere)} sur le manche de ${OTHER_NECK[instrument]}.` : '';
  showLine(element, 'bilanElsewhere', other);
}

function showHistory(element, { history, sessions, summary, elsewhere, notation }) {
  showFigures(element, history.answers > 0, {
    figures: () => historyFiguresHtml(history, sessions),
    plot: () => sessionPlotSvg(sessions),
    session: LEARNER_TEXTS.thisSession(summary),
    slowest: history.slowest.length > 0 ? slowestText(history.slowest, notation) : '',
  });
  showLine(element, 'bilanElsewhere', elsewhere > 0 ? LEARNER_TEXTS.elsewhere(elsewhere) : '');
}

// One dialog at a time; the export once there is an answer to write.
function showFiles(element, slice) {
  const busy = slice.exporting || slice.opening;
  element('bilanExport').disabled = busy || !(slice.summary.count > 0 || slice.history);
  element('bilanOpen').disabled = busy;
  const { text, look } = fileOutcome(slice);
  const message = element('bilanExportMessage');
  message.textContent = text;
  message.className = `bilan-export-message ${look}`.trim();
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
  let shown = false;

  openButton.textContent = LEARNER_TEXTS.openButton;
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

  function render(slice) {
    const { open, enabled, summary, hasHistory, history } = slice;
    button.disabled = !enabled;
    // The pointer opens it at any time, if only to read that no answer came
    // yet or to open a session file; the Tab key reaches it once there is an
    // answer to show.
    button.tabIndex = summary.count > 0 || hasHistory ? 0 : -1;
    button.classList.toggle('active', open);
    button.setAttribute('aria-expanded', String(open));
    showOpen(open);
    if (!open) return;
    if (history) showHistory(element, slice);
    else showSummary(element, slice);
    showFiles(element, slice);
  }

  return { render: whenSliceChanges(render) };
}
