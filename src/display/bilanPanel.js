// The session's picture ("Bilan"): its button in the drill's group box, and
// the panel it opens over the page. The neck stays in sight, each position
// answered coloured by the fingerboard view; the panel, over the lower band,
// gives the legend, the session's figures, the plot of its answer times and
// the export with its outcome. A veil over the header keeps the controls
// there out of reach; a click on it, Fermer or Escape (reported by the help
// panel's key listener) closes the picture.
import './bilanPanel.css';
import { textsOf } from '../texts/catalog.js';
import { neckName } from './neckNames.js';
import { timePlotSvg } from './timePlot.js';
import { whenSliceChanges } from './whenSliceChanges.js';

function figuresHtml(texts, { count, meanMs, rightFirstShare }) {
  const lines = [
    texts.labelled(texts.answers, String(count)),
    texts.labelled(texts.meanTime, meanMs === null ? '—' : texts.seconds(meanMs)),
    texts.labelled(texts.rightFirstTime, texts.percent(rightFirstShare)),
  ];
  return lines.map((line) => `<li>${line}</li>`).join('');
}

// The answers given on other necks than `neck`: on which, if they share one.
function elsewhereText(texts, { count, neck: other }, neck) {
  const where = other ? neckName(texts, other, other.instrument === neck.instrument) : null;
  return texts.answersElsewhere(texts.answerCount(count), where);
}

// The export's outcome, a status a screen reader says as it comes: the
// platform announces an element added to it, never a change of the text
// inside one, so each new outcome is a new element (a block: an inline one
// is read as the status's own text, and its coming is not announced), and an
// outcome drawn again is left alone, not said twice.
const PENDING = Symbol('exporting');

function createExportStatus(document, status) {
  // The outcome shown, by identity, and in which words: PENDING while the
  // export runs, its words those of the page's language.
  let shownOutcome = null;
  let shownText = null;

  function show(texts, exporting, exportResult) {
    status.className = `bilan-export-message ${exporting ? 'pending' : (exportResult?.outcome ?? '')}`.trim();
    const outcome = exporting ? PENDING : exportResult;
    const text = exporting ? texts.exporting : (exportResult?.message ?? '');
    if (outcome === shownOutcome && text === shownText) return;
    shownOutcome = outcome;
    shownText = text;
    if (text === '') {
      status.replaceChildren();
      return;
    }
    const said = document.createElement('div');
    said.textContent = text;
    status.replaceChildren(said);
  }

  return { show };
}

export function createBilanPanel(dispatch, document) {
  const element = (id) => document.getElementById(id);
  const button = element('bilanButton');
  const modal = element('bilanModal');
  const veil = element('bilanVeil');
  const panel = element('bilanPanel');
  const exportButton = element('bilanExport');
  const closeButton = element('bilanClose');
  const neckBand = document.querySelector('.container-c');
  const exportStatus = createExportStatus(document, element('bilanExportMessage'));
  let shown = false;

  button.addEventListener('click', () => dispatch({ type: 'openBilan' }));
  closeButton.addEventListener('click', () => dispatch({ type: 'closeBilan' }));
  veil.addEventListener('click', () => dispatch({ type: 'closeBilan' }));
  exportButton.addEventListener('click', () => dispatch({ type: 'exportAnswers' }));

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

  function showSummary(texts, summary, elsewhere, neck) {
    const any = summary.count > 0;
    element('bilanEmpty').style.display = any ? 'none' : 'block';
    // Shown, each takes the display its style sheet gives it.
    for (const id of ['bilanLegend', 'bilanFigures', 'bilanPlot']) element(id).style.display = any ? '' : 'none';
    element('bilanFigures').innerHTML = any ? figuresHtml(texts, summary) : '';
    element('bilanPlot').innerHTML = any ? timePlotSvg(texts, summary.points) : '';
    const other = element('bilanElsewhere');
    other.style.display = elsewhere.count > 0 ? 'block' : 'none';
    other.textContent = elsewhere.count > 0 ? elsewhereText(texts, elsewhere, neck) : '';
  }

  function showExport(texts, canExport, exporting, exportResult) {
    exportButton.disabled = !canExport || exporting;
    exportStatus.show(texts, exporting, exportResult);
  }

  function render({ open, enabled, summary, elsewhere, neck, exporting, exportResult, language }) {
    button.disabled = !enabled;
    // The pointer opens it at any time, if only to read that no answer came
    // yet; the Tab key reaches it once there is an answer to show.
    button.tabIndex = summary.count > 0 ? 0 : -1;
    button.classList.toggle('active', open);
    button.setAttribute('aria-expanded', String(open));
    showOpen(open);
    if (!open) return;
    const texts = textsOf(language);
    showSummary(texts, summary, elsewhere, neck);
    showExport(texts, summary.count > 0, exporting, exportResult);
  }

  return { render: whenSliceChanges(render) };
}
