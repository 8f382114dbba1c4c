// The end-of-game message over the staff.
import './endMessage.css';
import { DRILL_NAMES } from './drillNames.js';
import { whenSliceChanges } from './whenSliceChanges.js';

// Totals are multiples of 0.5, so the shortest decimal form is "7" or "7.5".
export function endGameMessageHtml(total, turns, gameMode = 'score') {
  // The button that plays the series again.
  const button = DRILL_NAMES[gameMode] ?? DRILL_NAMES.score;
  return `Score final: <br>${String(total)} / ${turns}<br>Cliquez sur <strong>${button}</strong> pour rejouer`;
}

export function createEndMessage(document) {
  const message = document.getElementById('endGameMessage');

  // `turns`: the turns the total is out of; `gameMode`: the series it ends.
  function render({ shown, total, turns, gameMode }) {
    if (shown) message.innerHTML = endGameMessageHtml(total, turns, gameMode);
    message.style.display = shown ? 'block' : 'none';
  }

  return { render: whenSliceChanges(render) };
}
