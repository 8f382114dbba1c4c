// Which parts of the right-hand panel show: in free exploration only the
// microphone settings, and only while the microphone is on; in a series the
// status line and the score table.

// One frozen record per case, so a view can tell an unchanged choice by identity.
const SERIES_PANELS = Object.freeze({ containerA2: true, gameStatus: true, scoreTable: true, microSettings: false });
const MICROPHONE_PANELS = Object.freeze({ containerA2: true, gameStatus: false, scoreTable: false, microSettings: true });
const FREE_PANELS = Object.freeze({ containerA2: false, gameStatus: true, scoreTable: false, microSettings: false });

// Whether each part shows, by its element's id.
export function panelsShown(series, microMode) {
  if (series) return SERIES_PANELS;
  return microMode ? MICROPHONE_PANELS : FREE_PANELS;
}
