// The learner's file: a session file Toquelin exported, opened from the Bilan
// through the desktop shell, which lets the user choose it, reads it strictly
// and answers with its rows, its cancellation or why it refused it. The rows
// join the history; a refusal changes nothing of the session. The export
// writes the history and this session's answers back, so one file grows from
// one practice to the next.
import { openSessionFile } from './commands.js';
import { keptWhileSame } from './keptWhileSame.js';
import { done } from './outcome.js';
import { exportRows } from './rules/exportRows.js';
import { joinOpened } from './rules/learnerHistory.js';

const OPEN_OUTCOMES = Object.freeze(['opened', 'cancelled', 'failed']);

// This session's answers as the file writes them.
export const sessionRows = keptWhileSame((sessionAnswers) => exportRows(sessionAnswers));

// Every answer held: the files' in the order opened, then this session's.
export const heldRows = (state) => [...state.history.flat(), ...sessionRows(state.sessionAnswers)];

// One dialog at a time: none while an export or another opening waits.
export function chooseSessionFile(state) {
  if (!state.bilanOpen || state.exporting || state.opening) return done(state);
  return done({ ...state, opening: true, openResult: null, exportResult: null }, openSessionFile(state.language));
}

// The shell's answer, in the page's language. Rows held already (the same
// file opened twice, a file that grew from one opened before, or an export
// of this session) count once; the Bilan says how many in that language too.
export function sessionFileOpened(state, { outcome, rows, message }) {
  if (!OPEN_OUTCOMES.includes(outcome)) return done(state);
  const result = { outcome, message: String(message), repeated: 0, language: state.language };
  if (outcome !== 'opened' || !Array.isArray(rows)) return done({ ...state, opening: false, openResult: result });
  const joined = joinOpened(state.history, sessionRows(state.sessionAnswers), rows);
  return done({ ...state, opening: false, history: joined.history, openResult: { ...result, repeated: joined.repeated } });
}
