// The header's note cells, drawn from the state: the single cell of free
// exploration, and the question and answer cells of a series. A click on a
// cell's speaker, or Enter or Space on it, is reported as an intent.
import './header.css';
import './animations.css';
import './noteName.css';
import { formatNoteName } from '../music/noteNames.js';
import { formatSpelledName } from '../music/spelledNames.js';
import { textsOf } from '../texts/catalog.js';
import { intervalShortName } from './intervalNames.js';
import { whenSliceChanges } from './whenSliceChanges.js';

const SPEAKER_ICON = '<span class="speaker-icon"></span>';
const MASKED = '?';
const PRESS_KEYS = Object.freeze(['Enter', ' ']);

// What is typed shows as typed, so it is written as text, never as markup.
function asText(typed) {
  return typed.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

// An interval's question names the note it starts from, in its own spelling,
// and the interval: "E(3) 3ce M ↑".
function questionText(texts, asked, notation, rowName) {
  if (asked.interval) return `${formatNoteName(asked.row, notation, asked.sharpSpelling).full} ${intervalShortName(texts, asked.interval)}`;
  return asked.masked ? MASKED : rowName(asked.row);
}

const questionClass = (asked) => `header-cell question pulse-target${asked.interval ? ' interval' : ''}`;

export function createHeader(dispatch, document) {
  const single = document.getElementById('headerSingle');
  const pair = document.getElementById('headerTable');
  const question = document.getElementById('headerQuestion');
  const answer = document.getElementById('headerAnswer');

  // A cell that sounds its note again is a button for the keyboard too.
  function makePressable(cell, press) {
    cell.onclick = press;
    cell.onkeydown = press
      ? (event) => {
          if (!PRESS_KEYS.includes(event.key)) return;
          event.preventDefault();
          press();
        }
      : null;
    if (press) {
      cell.setAttribute('tabindex', '0');
      cell.setAttribute('role', 'button');
    } else {
      cell.removeAttribute('tabindex');
      cell.removeAttribute('role');
    }
  }

  // With `replay`, the cell ends with the speaker icon and a click on it
  // sounds the note again; otherwise the cell has no click action.
  function showNote(cell, name, { row, replay }, className) {
    cell.innerHTML = replay ? name + SPEAKER_ICON : name;
    cell.className = replay ? `${className} clickable` : className;
    makePressable(cell, replay ? () => dispatch({ type: 'replayNote', row }) : null);
  }

  // A right answer blinks; none yet shows "?", or what is being typed.
  function showAnswer(shown, typedAnswer, nameOf) {
    answer.style.display = 'block';
    if (typedAnswer !== '') {
      answer.innerHTML = asText(typedAnswer);
      answer.className = 'header-cell answer-typing';
    } else if (shown === null) {
      answer.textContent = '?';
      answer.className = 'header-cell answer-empty';
    } else {
      answer.innerHTML = nameOf(shown);
      answer.className = `header-cell answer-${shown.result}${shown.result === 'correct' ? ' blink' : ''}`;
    }
  }

  // `header.kind`: 'placeholder' ("?" in free exploration), 'hidden' (a
  // series between questions), 'note' (the free-exploration note) or 'pair'
  // (a question and its answer: a position's row, or a name given in the
  // drill). Names follow the notation and spelling now.
  function render({ header, notation, sharpSpelling, typedAnswer, language }) {
    const rowName = (row) => formatNoteName(row, notation, sharpSpelling).full;
    const answerName = (shown) => (shown.row ? rowName(shown.row) : formatSpelledName(shown.spelled, notation));
    single.style.display = header.kind === 'placeholder' || header.kind === 'note' ? 'block' : 'none';
    pair.style.display = header.kind === 'pair' ? 'flex' : 'none';
    if (header.kind === 'placeholder') {
      single.textContent = '?';
      single.className = 'header-cell answer-empty';
      makePressable(single, null);
    } else if (header.kind === 'note') {
      showNote(single, rowName(header.row), header, 'header-cell libre');
    } else if (header.kind === 'pair') {
      showNote(question, questionText(textsOf(language), header.question, notation, rowName), header.question, questionClass(header.question));
      showAnswer(header.answer, typedAnswer, answerName);
    } else {
      answer.style.display = 'none';
    }
  }

  return { render: whenSliceChanges(render) };
}
