// The session's picture ("Bilan"): opened over the page whenever no question
// waits for its answer; closed by its button, by Escape, by a mode press or
// by the next question. From it the learner's answers (the session files
// opened, then this session's) are exported through the desktop shell,
// which answers with how it went.
import { exportSession } from './commands.js';
import { heldRows } from './learnerFile.js';
import { done } from './outcome.js';
import { questionOpen } from './shown.js';

const EXPORT_OUTCOMES = Object.freeze(['saved', 'cancelled', 'failed']);

// The options and instrument panels give way; the last file's message is for
// the last opening.
export function openBilan(state) {
  if (questionOpen(state) || state.bilanOpen) return done(state);
  return done({ ...state, bilanOpen: true, optionsOpen: false, neckPanelOpen: false, exportResult: null, openResult: null });
}

export function closeBilan(state) {
  return state.bilanOpen ? done({ ...state, bilanOpen: false }) : done(state);
}

// One dialog at a time, and only for answers to export; the file's words in
// the page's language.
export function exportAnswers(state) {
  const rows = heldRows(state);
  if (!state.bilanOpen || state.exporting || state.opening || rows.length === 0) return done(state);
  const exporting = { ...state, exporting: true, exportResult: null, openResult: null };
  return done(exporting, exportSession(rows, state.language));
}

// The shell's answer: saved (where), cancelled, or failed (why); or the page's
// own failure when no shell took the answers. Its message is in the language
// the export was asked in. Nothing of the session is lost either way.
export function exportFinished(state, { outcome, message }) {
  if (!EXPORT_OUTCOMES.includes(outcome)) return done(state);
  return done({ ...state, exporting: false, exportResult: { outcome, message: String(message) } });
}
