// The end-of-game message over the staff.
import './endMessage.css';
import { textsOf } from '../texts/catalog.js';
import { drillName } from './drillNames.js';
import { whenSliceChanges } from './whenSliceChanges.js';

// Totals are multiples of 0.5, so the shortest decimal form is "7" or "7.5".
// The message names the button that plays the series again.
export function endGameMessageHtml(texts, total, turns, gameMode = 'score') {
  return texts.finalScore(String(total), turns, drillName(texts, gameMode) ?? texts.drillScore);
}

export function createEndMessage(document) {
  const message = document.getElementById('endGameMessage');

  // `turns`: the turns the total is out of; `gameMode`: the series it ends.
  function render({ shown, total, turns, gameMode, language }) {
    if (shown) message.innerHTML = endGameMessageHtml(textsOf(language), total, turns, gameMode);
    message.style.display = shown ? 'block' : 'none';
  }

  return { render: whenSliceChanges(render) };
}
