// The help panel: the user guide in a frame over the page. It pauses nothing:
// the game, its timers, the tones and the microphone go on underneath. The
// help button, the close button and a click beside the box are reported as
// intents (Escape is the page keyboard's).
import './helpPanel.css';
import { textsOf } from '../texts/catalog.js';
import { whenSliceChanges } from './whenSliceChanges.js';

export function createHelpPanel(dispatch, document) {
  const modal = document.getElementById('helpModal');
  const frame = document.getElementById('helpFrame');
  // The panel is closed in the page as loaded: no guide in the frame.
  let shownDocument = '';

  // The help button is never locked: the guide is open to read during a game.
  document.getElementById('helpButton').addEventListener('click', () => dispatch({ type: 'openHelp' }));
  modal.querySelector('.help-close').addEventListener('click', () => dispatch({ type: 'closeHelp' }));
  // Only the dimmed area around the box closes the panel: clicks on the box,
  // its header or inside the guide have another target.
  modal.addEventListener('click', (event) => {
    if (event.target === modal) dispatch({ type: 'closeHelp' });
  });

  function render({ helpOpen, language }) {
    const texts = textsOf(language);
    const wanted = helpOpen ? texts.guide : '';
    if (wanted === shownDocument) return;
    shownDocument = wanted;
    // Loaded afresh at every opening, so the guide always starts at its top,
    // and in the other language at a switch; an empty address unloads it, so
    // nothing of it stays behind the panel.
    frame.src = wanted;
    modal.style.display = helpOpen ? 'block' : 'none';
  }

  return { render: whenSliceChanges(render) };
}
