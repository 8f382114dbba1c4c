// The status line, drawn from the state: one message at a time. A message
// that names a note keeps the notation and spelling it was written in.
import './scorePanel.css';
import { formatNoteName } from '../music/noteNames.js';
import { formatSpelledName } from '../music/spelledNames.js';
import { intervalName } from './intervalNames.js';
import { whenSliceChanges } from './whenSliceChanges.js';

const CLICK_PROMPT = 'Cliquez sur le manche...';
const QUESTION_PROMPT = 'Cliquez / trouvez sur le manche';
const NAME_PROMPT = 'Nommez la note marquée';
const EAR_PROMPT = 'Écoutez, puis trouvez la note sur le manche';
const INTERVAL_PROMPT = 'Trouvez ';
const OUTSIDE_PLAY_AREA = "⚠ Cette case n'est pas dans la zone de jeu !";
const CORRECT = '✓ Correct !';
const WRONG_OCTAVE = 'Mauvaise Octave ... insistez !';
const WRONG_NOTE_BEFORE = "Ce n'est pas ";
const WRONG_NOTE_AFTER = '... insistez !';
const TIME_UP = 'Temps écoulé !';

const STYLE_OUTSIDE = 'color: #e1a751;';
const STYLE_WRONG_OCTAVE = 'color: #38932b;font-size: 20px;';
const STYLE_WRONG_NOTE = 'color: #bb5048; font-size: 20px;';
const STYLE_FREE_NOTE = 'color: #38932b; font-size: 20px;';

function wrongNoteMessage(name) {
  return { style: STYLE_WRONG_NOTE, markup: `${WRONG_NOTE_BEFORE}<b>${name} </b>${WRONG_NOTE_AFTER}` };
}

// Each message as plain text, or as a span with its inline style and markup.
const MESSAGES = Object.freeze({
  clickPrompt: () => ({ text: CLICK_PROMPT }),
  questionPrompt: () => ({ style: '', markup: QUESTION_PROMPT }),
  namePrompt: () => ({ style: '', markup: NAME_PROMPT }),
  earPrompt: () => ({ style: '', markup: EAR_PROMPT }),
  intervalPrompt: (name, status) => ({ style: '', markup: INTERVAL_PROMPT + intervalName(status.interval) }),
  outsidePlayArea: () => ({ style: STYLE_OUTSIDE, markup: OUTSIDE_PLAY_AREA }),
  correct: () => ({ text: CORRECT }),
  wrongOctave: () => ({ style: STYLE_WRONG_OCTAVE, markup: WRONG_OCTAVE }),
  wrongNote: wrongNoteMessage,
  // A wrong name in the drill reads as a wrong position does.
  wrongName: wrongNoteMessage,
  freeNote: (name) => ({ style: STYLE_FREE_NOTE, markup: ` ${name}` }),
  timeUp: () => ({ style: STYLE_WRONG_NOTE, markup: TIME_UP }),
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
  // its notation (and a row its spelling).
  function render({ status }) {
    const name = nameIn(status);
    const { text, style, markup } = MESSAGES[status.message](name, status);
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
