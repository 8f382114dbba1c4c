// Which parts of the right-hand panel show: in free exploration only the
// microphone settings, and only while the microphone is on; in the score game
// the status line and the score table.

const HIDDEN = 'none';

// The CSS display of each element for a mode and microphone state.
export function panelDisplays(gameMode, microMode) {
  if (gameMode === 'score') {
    return { containerA2: 'flex', gameStatus: 'flex', scoreTable: 'block', microSettings: HIDDEN };
  }
  if (microMode) {
    return { containerA2: 'flex', gameStatus: HIDDEN, scoreTable: HIDDEN, microSettings: 'block' };
  }
  return { containerA2: HIDDEN, gameStatus: 'flex', scoreTable: HIDDEN, microSettings: HIDDEN };
}
