// The status line, drawn from the state: one message at a time. A message
// that names a note keeps the notation and spelling it was written in.
import './scorePanel.css';
import { formatNoteName } from '../music/noteNames.js';
import { formatSpelledName } from '../music/spelledNames.js';
import { textsOf } from '../texts/catalog.js';
import { whenSliceChanges } from './whenSliceChanges.js';

const STYLE_OUTSIDE = 'color: #e1a751;';
const STYLE_WRONG_OCTAVE = 'color: #38932b;font-size: 20px;';
const STYLE_WRONG_NOTE = 'color: #bb5048; font-size: 20px;';
const STYLE_FREE_NOTE = 'color: #38932b; font-size: 20px;';

const wrongNoteMessage = (texts, name) => ({ style: STYLE_WRONG_NOTE, markup: texts.wrongNote(name) });

// Each message as plain text, or as a span with its inline style and markup.
const MESSAGES = Object.freeze({
  clickPrompt: (texts) => ({ text: texts.clickPrompt }),
  questionPrompt: (texts) => ({ style: '', markup: texts.questionPrompt }),
  namePrompt: (texts) => ({ style: '', markup: texts.namePrompt }),
  earPrompt: (texts) => ({ style: '', markup: texts.earPrompt }),
  intervalPrompt: (texts, name, status) => ({ style: '', markup: texts.intervalPrompt(texts.intervalInFull(status.interval)) }),
  outsidePlayArea: (texts) => ({ style: STYLE_OUTSIDE, markup: texts.outsidePlayArea }),
  correct: (texts) => ({ text: texts.correct }),
  wrongOctave: (texts) => ({ style: STYLE_WRONG_OCTAVE, markup: texts.wrongOctave }),
  wrongNote: wrongNoteMessage,
  // A wrong name in the drill reads as a wrong position does.
  wrongName: wrongNoteMessage,
  freeNote: (texts, name) => ({ style: STYLE_FREE_NOTE, markup: ` ${name}` }),
  timeUp: (texts) => ({ style: STYLE_WRONG_NOTE, markup: texts.timeUp }),
});

// The note a message names: a position's row in its spelling, or a name given
// in the drill, without octave.
function nameIn(status) {
  if (status.row) return formatNoteName(status.row, status.notation, status.sharpSpelling).full;
  if (status.spelled) return formatSpelledName(status.spelled, status.notation);
  return '';
}

export function createStatusLine(document) {
  const line = document.getElementById('gameStatus');

  // `status.message` picks the message; one that names a note carries it with
  // its notation (and a row its spelling). `language` words it.
  function render({ status, language }) {
    const name = nameIn(status);
    const { text, style, markup } = MESSAGES[status.message](textsOf(language), name, status);
    if (text !== undefined) {
      line.textContent = text;
      return;
    }
    const span = document.createElement('span');
    if (style) span.setAttribute('style', style);
    span.innerHTML = markup;
    line.replaceChildren(span);
  }

  return { render: whenSliceChanges(render) };
}
