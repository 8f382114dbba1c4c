// What the page shows, kept in the state as plain values: the header cells,
// the staff, the status line and the marks on the fingerboard. These helpers
// set them; the views draw them.

const PLACEHOLDER = Object.freeze({ kind: 'placeholder' });
const HIDDEN = Object.freeze({ kind: 'hidden' });
const NOTHING_ON_STAFF = Object.freeze({ question: null, answer: null });
export const CLICK_PROMPT = Object.freeze({ message: 'clickPrompt' });

// The header's empty look: "?" in free exploration, nothing in the score game.
export function clearedHeader(gameMode) {
  return gameMode === 'libre' ? PLACEHOLDER : HIDDEN;
}

// Marks, staff, header and prompt back to nothing shown; no question waits
// any more.
export function clearHighlights(state) {
  return {
    ...state,
    marks: [],
    staff: NOTHING_ON_STAFF,
    header: clearedHeader(state.gameMode),
    status: CLICK_PROMPT,
    questionOpen: false,
  };
}

export function clearFreeModeDisplay(state) {
  return { ...clearHighlights(state), currentNote: null };
}

// A status message naming `row` keeps the name as written: a later change of
// notation leaves it as it is.
export function statusNaming(message, row, state) {
  return { message, row, notation: state.notation, sharpSpelling: state.sharpSpelling };
}

// A series' header: the question, with its speaker when `replay`, and the
// answer cell back to "?". A `masked` question shows "?" until it ends.
export function questionHeader(row, replay, masked = false) {
  return { kind: 'pair', question: { row, replay, masked }, answer: null };
}

// The question ended: a masked question's name shows in the header.
export function revealedQuestion(state) {
  if (state.header.kind !== 'pair' || !state.header.question.masked) return state;
  return { ...state, header: { ...state.header, question: { ...state.header.question, masked: false } } };
}

// The question ended without its right answer (given up, or out of time): its
// name shows in the header, its note on the staff, and it waits no more.
export function endedQuestion(state) {
  const staff = { ...state.staff, question: { row: state.currentNote, sharpSpelling: state.sharpSpelling } };
  return { ...revealedQuestion(state), questionOpen: false, staff };
}
