// The header's note cells, drawn from the state: the single cell of free
// exploration, and the question and answer cells of the score game. A click
// on a cell's speaker is reported as an intent.
import './header.css';
import './animations.css';
import './noteName.css';
import { formatNoteName } from '../music/noteNames.js';
import { whenSliceChanges } from './whenSliceChanges.js';

const SPEAKER_ICON = '<span class="speaker-icon"></span>';

export function createHeader(dispatch, document) {
  const single = document.getElementById('headerSingle');
  const pair = document.getElementById('headerTable');
  const question = document.getElementById('headerQuestion');
  const answer = document.getElementById('headerAnswer');

  // With `replay`, the cell ends with the speaker icon and a click on it
  // sounds the note again; otherwise the cell has no click action.
  function showNote(cell, name, { row, replay }, className) {
    cell.innerHTML = replay ? name + SPEAKER_ICON : name;
    cell.className = replay ? `${className} clickable` : className;
    cell.onclick = replay ? () => dispatch({ type: 'replayNote', row }) : null;
  }

  // A right answer blinks; none yet shows "?".
  function showAnswer(shown, nameOf) {
    answer.style.display = 'block';
    if (shown === null) {
      answer.textContent = '?';
      answer.className = 'header-cell answer-empty';
    } else {
      answer.innerHTML = nameOf(shown.row);
      answer.className = `header-cell answer-${shown.result}${shown.result === 'correct' ? ' blink' : ''}`;
    }
  }

  // `header.kind`: 'placeholder' ("?" in free exploration), 'hidden' (the
  // score game between questions), 'note' (the free-exploration note) or
  // 'pair' (a question and its answer). Names follow the notation and
  // spelling now.
  function render({ header, notation, sharpSpelling }) {
    const nameOf = (row) => formatNoteName(row, notation, sharpSpelling).full;
    single.style.display = header.kind === 'placeholder' || header.kind === 'note' ? 'block' : 'none';
    pair.style.display = header.kind === 'pair' ? 'flex' : 'none';
    if (header.kind === 'placeholder') {
      single.textContent = '?';
      single.className = 'header-cell answer-empty';
      single.onclick = null;
    } else if (header.kind === 'note') {
      showNote(single, nameOf(header.row), header, 'header-cell libre');
    } else if (header.kind === 'pair') {
      showNote(question, nameOf(header.question.row), header.question, 'header-cell question pulse-target');
      showAnswer(header.answer, nameOf);
    } else {
      answer.style.display = 'none';
    }
  }

  return { render: whenSliceChanges(render) };
}
