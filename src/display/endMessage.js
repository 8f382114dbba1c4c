// The end-of-game message over the staff.
import './endMessage.css';
import { whenSliceChanges } from './whenSliceChanges.js';

// Totals are multiples of 0.5, so the shortest decimal form is "7" or "7.5".
export function endGameMessageHtml(total, turns) {
  return `Score final: <br>${String(total)} / ${turns}<br>Cliquez sur <strong>Score</strong> pour rejouer`;
}

export function createEndMessage(document) {
  const message = document.getElementById('endGameMessage');

  function render({ shown, total, turns }) {
    if (shown) message.innerHTML = endGameMessageHtml(total, turns);
    message.style.display = shown ? 'block' : 'none';
  }

  return { render: whenSliceChanges(render) };
}
