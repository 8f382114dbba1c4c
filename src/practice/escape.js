// Escape closes what lies over the page, the topmost first: the help panel,
// the session's picture, the options panel or the instrument panel. With none open it ends a series
// that may be stopped (stopSeries.js); anywhere else it does nothing.
import { closeBilan } from './bilan.js';
import { closeNeckPanel } from './neckChoice.js';
import { closeOptions } from './options.js';
import { stopSeries } from './stopSeries.js';
import { closeHelp } from './switches.js';

export function escape(state) {
  if (state.helpOpen) return closeHelp(state);
  if (state.bilanOpen) return closeBilan(state);
  if (state.optionsOpen) return closeOptions(state);
  if (state.neckPanelOpen) return closeNeckPanel(state);
  return stopSeries(state);
}
