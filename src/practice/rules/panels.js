// Which parts of the right-hand panel show: in free exploration only the
// microphone settings, and only while the microphone is on; in the score game
// and the drill "name the note" the status line and the score table.

const HIDDEN = 'none';

// One frozen record per case, so a view can tell an unchanged choice by identity.
const SCORE_PANELS = Object.freeze({ containerA2: 'flex', gameStatus: 'flex', scoreTable: 'block', microSettings: HIDDEN });
const MICROPHONE_PANELS = Object.freeze({ containerA2: 'flex', gameStatus: HIDDEN, scoreTable: HIDDEN, microSettings: 'block' });
const FREE_PANELS = Object.freeze({ containerA2: HIDDEN, gameStatus: 'flex', scoreTable: HIDDEN, microSettings: HIDDEN });

// The CSS display of each element for a mode and microphone state.
export function panelDisplays(gameMode, microMode) {
  if (gameMode !== 'libre') return SCORE_PANELS;
  return microMode ? MICROPHONE_PANELS : FREE_PANELS;
}
