// The end-of-game message over the staff.
import './endMessage.css';

const endGameMessage = () => document.getElementById('endGameMessage');

export function showEndGameMessage(markup) {
  endGameMessage().innerHTML = markup;
  endGameMessage().style.display = 'block';
}

export function hideEndGameMessage() {
  endGameMessage().style.display = 'none';
}
