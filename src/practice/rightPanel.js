// Shows the parts of the right-hand panel that the mode and microphone call for.
import { panelDisplays } from './panels.js';
import { state } from './state.js';

export function showPanels() {
  const displays = panelDisplays(state.gameMode, state.microMode);
  for (const [id, display] of Object.entries(displays)) {
    document.getElementById(id).style.display = display;
  }
}
