// The help panel: the user guide in a frame over the page. It pauses nothing:
// the game, its timers, the tones and the microphone go on underneath. The
// help button, the close button, Escape and a click beside the box are handed
// to the intents connected by the page's entry.
import './helpPanel.css';

const HELP_DOCUMENT = 'help.html';

const intents = { openHelp: null, closeHelp: null };

const helpModal = () => document.getElementById('helpModal');
const helpFrame = () => document.getElementById('helpFrame');

function closeHelpOnEscape(event) {
  if (event.key === 'Escape') intents.closeHelp();
}

export function showHelp() {
  // Loaded afresh at every opening, so the guide always starts at its top.
  helpFrame().src = HELP_DOCUMENT;
  helpModal().style.display = 'block';
  // The same listener is never registered twice on one target, so opening an
  // open panel leaves a single one.
  document.addEventListener('keydown', closeHelpOnEscape);
}

export function hideHelp() {
  helpModal().style.display = 'none';
  // An empty address unloads the guide; nothing of it stays behind the panel.
  helpFrame().src = '';
  document.removeEventListener('keydown', closeHelpOnEscape);
}

// The help button is never locked: the guide is open to read during a game.
export function connectHelp({ openHelp, closeHelp }) {
  Object.assign(intents, { openHelp, closeHelp });
  document.getElementById('helpButton').onclick = () => intents.openHelp();
  helpModal().querySelector('.help-close').onclick = () => intents.closeHelp();
}

// Only the dimmed area around the box closes the panel: clicks on the box,
// its header or inside the guide have another target.
export function connectHelpOutsideClick() {
  const backdrop = helpModal();
  backdrop.addEventListener('click', (event) => {
    if (event.target === backdrop) intents.closeHelp();
  });
}
