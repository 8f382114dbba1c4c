// Where a steadily heard pitch goes: the first position of that pitch inside
// the play area, in table order (the lowest-pitched string, so the highest
// fret), handed on as a click on that position would be.

import { noteTableFor } from '../../music/noteRows.js';
import { isInPlayArea } from '../../practice/rules/gameRules.js';

// `context` holds gameMode, gameActive, instrument and playArea (the four
// slider values), read at the moment of the answer. Returns the position to
// hand to free exploration or to the answer check, or null when the note is
// ignored; only an accepted note becomes `lastValidatedNote`.
export function validateMicroNote(state, pitchName, context) {
  if (context.gameMode === 'score' && !context.gameActive) return null;
  // Read once: the page reads the play area from its sliders on each access.
  const playArea = context.playArea;
  const row = noteTableFor(context.instrument).find(
    (candidate) =>
      candidate.pitchName === pitchName &&
      isInPlayArea(playArea, candidate.string, candidate.fret),
  );
  if (!row) return null;
  state.lastValidatedNote = pitchName;
  return { string: row.string, fret: row.fret, pitchName };
}
