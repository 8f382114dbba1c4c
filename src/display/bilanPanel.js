// The session's picture ("Bilan"): its button in the drill's group box, and
// the panel it opens over the page. The neck stays in sight, each position
// answered coloured by the fingerboard view; the panel, over the lower band,
// gives the legend, the session's figures, the plot of its answer times and
// the export with its outcome. A veil over the header keeps the controls
// there out of reach; a click on it, Fermer or Escape (reported by the help
// panel's key listener) closes the picture.
import './bilanPanel.css';
import { answerCount, labelled, secondsText } from './answerText.js';
import { neckName } from './neckNames.js';
import { timePlotSvg } from './timePlot.js';
import { whenSliceChanges } from './whenSliceChanges.js';

const EXPORTING = 'Enregistrement en cours…';

const percent = (share) => `${Math.round(share * 100)}\u00a0%`;

function figuresHtml({ count, meanMs, rightFirstShare }) {
  const lines = [
    labelled('Réponses', String(count)),
    labelled('Temps moyen', meanMs === null ? '—' : secondsText(meanMs)),
    labelled('Justes du premier coup', percent(rightFirstShare)),
  ];
  return lines.map((line) => `<li>${line}</li>`).join('');
}

// The answers given on other necks than `neck`: on which, if they share one.
function elsewhereText({ count, neck: other }, neck) {
  const where = other ? `le manche de ${neckName(other, other.instrument === neck.instrument)}` : "d'autres manches";
  return `Et ${answerCount(count)} sur ${where}.`;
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

  function showSummary(summary, elsewhere, neck) {
    const any = summary.count > 0;
    element('bilanEmpty').style.display = any ? 'none' : 'block';
    // Shown, each takes the display its style sheet gives it.
    for (const id of ['bilanLegend', 'bilanFigures', 'bilanPlot']) element(id).style.display = any ? '' : 'none';
    element('bilanFigures').innerHTML = any ? figuresHtml(summary) : '';
    element('bilanPlot').innerHTML = any ? timePlotSvg(summary.points) : '';
    const other = element('bilanElsewhere');
    other.style.display = elsewhere.count > 0 ? 'block' : 'none';
    other.textContent = elsewhere.count > 0 ? elsewhereText(elsewhere, neck) : '';
  }

  function showExport(canExport, exporting, exportResult) {
    exportButton.disabled = !canExport || exporting;
    const message = element('bilanExportMessage');
    message.textContent = exporting ? EXPORTING : (exportResult?.message ?? '');
    message.className = `bilan-export-message ${exporting ? 'pending' : (exportResult?.outcome ?? '')}`.trim();
  }

  function render({ open, enabled, summary, elsewhere, neck, exporting, exportResult }) {
    button.disabled = !enabled;
    // The pointer opens it at any time, if only to read that no answer came
    // yet; the Tab key reaches it once there is an answer to show.
    button.tabIndex = summary.count > 0 ? 0 : -1;
    button.classList.toggle('active', open);
    button.setAttribute('aria-expanded', String(open));
    showOpen(open);
    if (!open) return;
    showSummary(summary, elsewhere, neck);
    showExport(summary.count > 0, exporting, exportResult);
  }

  return { render: whenSliceChanges(render) };
}
