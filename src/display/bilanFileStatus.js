// The outcome of the Bilan's last opening or export of a session file, a
// status a screen reader says as it comes: the platform announces an element
// added to it, never a change of the text inside one, so each new outcome is
// a new element (a block: an inline one is read as the status's own text, and
// its coming is not announced), and an outcome drawn again is left alone, not
// said twice.
import { textsOf } from '../texts/catalog.js';

const EXPORTING = Symbol('exporting');
const OPENING = Symbol('opening');

// The rows of the file opened that were held already, if any, said after the
// shell's sentence in the language that sentence came in.
function heldClause({ repeated, language }) {
  if (repeated === 0) return '';
  const texts = textsOf(language);
  return texts.alreadyHeld(repeated);
}

// What the last opening or export came to, by identity (one of the two
// symbols while its dialog waits), in which words and with which look.
function fileOutcome(texts, { exporting, exportResult, opening, openResult }) {
  if (exporting) return { outcome: EXPORTING, text: texts.exporting, look: 'pending' };
  if (opening) return { outcome: OPENING, text: texts.opening, look: 'pending' };
  if (openResult?.outcome === 'cancelled') return { outcome: openResult, text: texts.openCancelled, look: 'cancelled' };
  if (openResult) return { outcome: openResult, text: openResult.message + heldClause(openResult), look: openResult.outcome };
  return { outcome: exportResult, text: exportResult?.message ?? '', look: exportResult?.outcome ?? '' };
}

export function createFileStatus(document, status) {
  let shownOutcome = null;
  let shownText = null;

  function show(texts, files) {
    const { outcome, text, look } = fileOutcome(texts, files);
    status.className = `bilan-export-message ${look}`.trim();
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
