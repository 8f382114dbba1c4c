// The practice state shared by the whole page. One object, changed in place by
// the operation that owns each field and read by the others at the moment of use.
// The play area, the notation choice and the accidental switches are not here:
// they live on their controls and are read from them.

const DEFAULTS = Object.freeze({
  gameMode: 'libre', // 'libre' | 'score'
  instrument: 'guitare', // 'guitare' | 'basse'
  viewMode: 'tab', // 'tab' | 'objectif'
  soundMode: false,
  microMode: false,
  gameActive: false, // true only while a score question waits for its answer
  currentNote: null, // note row: the question, or the note named in the free-mode header
  currentAnswerNote: null, // note row shown in the header's answer cell
  currentNotationChoice: null, // true: sharp-side spelling; false or null: flat-side
  lastDrawnNote: null, // previous question's row; survives games and mode changes
  currentTurn: 0,
  totalPoints: 0,
});

export const state = { ...DEFAULTS, scoreData: [] };

export function resetPracticeState() {
  Object.assign(state, DEFAULTS, { scoreData: [] });
}
