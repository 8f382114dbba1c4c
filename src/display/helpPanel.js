// The help panel: the user guide in a frame over the page. It pauses nothing:
// the game, its timers, the tones and the microphone go on underneath. The
// help button, the close button and a click beside the box are reported as
// intents (Escape is the page keyboard's).
import './helpPanel.css';
import { whenSliceChanges } from './whenSliceChanges.js';

const HELP_DOCUMENT = 'help.html';

export function createHelpPanel(dispatch, document) {
  const modal = document.getElementById('helpModal');
  const frame = document.getElementById('helpFrame');
  // The panel is closed in the page as loaded.
  let shown = false;

  // The help button is never locked: the guide is open to read during a game.
  document.getElementById('helpButton').addEventListener('click', () => dispatch({ type: 'openHelp' }));
  modal.querySelector('.help-close').addEventListener('click', () => dispatch({ type: 'closeHelp' }));
  // Only the dimmed area around the box closes the panel: clicks on the box,
  // its header or inside the guide have another target.
  modal.addEventListener('click', (event) => {
    if (event.target === modal) dispatch({ type: 'closeHelp' });
  });

  function render({ helpOpen }) {
    if (helpOpen === shown) return;
    shown = helpOpen;
    // Loaded afresh at every opening, so the guide always starts at its top;
    // an empty address unloads it, so nothing of it stays behind the panel.
    frame.src = helpOpen ? HELP_DOCUMENT : '';
    modal.style.display = helpOpen ? 'block' : 'none';
  }

  return { render: whenSliceChanges(render) };
}
