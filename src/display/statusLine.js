// The status line: one message at a time, each replacing the last.
import './scorePanel.css';

const CLICK_PROMPT = 'Cliquez sur le manche...';
const QUESTION_PROMPT = 'Cliquez / trouvez sur le manche';
const OUTSIDE_PLAY_AREA = "⚠ Cette case n'est pas dans la zone de jeu !";
const CORRECT = '✓ Correct !';
const WRONG_OCTAVE = 'Mauvaise Octave ... insistez !';
const WRONG_NOTE_BEFORE = "Ce n'est pas ";
const WRONG_NOTE_AFTER = '... insistez !';

const STYLE_OUTSIDE = 'color: #e1a751;';
const STYLE_WRONG_OCTAVE = 'color: #38932b;font-size: 20px;';
const STYLE_WRONG_NOTE = 'color: #bb5048; font-size: 20px;';
const STYLE_FREE_NOTE = 'color: #38932b; font-size: 20px;';

const statusLine = () => document.getElementById('gameStatus');

function showText(text) {
  statusLine().textContent = text;
}

function showSpan(style, markup) {
  const span = document.createElement('span');
  if (style) span.setAttribute('style', style);
  span.innerHTML = markup;
  statusLine().replaceChildren(span);
}

export const showClickPrompt = () => showText(CLICK_PROMPT);
export const showQuestionPrompt = () => showSpan('', QUESTION_PROMPT);
export const showOutsidePlayArea = () => showSpan(STYLE_OUTSIDE, OUTSIDE_PLAY_AREA);
export const showCorrectAnswer = () => showText(CORRECT);
export const showWrongOctave = () => showSpan(STYLE_WRONG_OCTAVE, WRONG_OCTAVE);

// `displayName` is the answer's display name markup.
export function showWrongNote(displayName) {
  showSpan(STYLE_WRONG_NOTE, `${WRONG_NOTE_BEFORE}<b>${displayName} </b>${WRONG_NOTE_AFTER}`);
}

export function showFreeNote(displayName) {
  showSpan(STYLE_FREE_NOTE, ` ${displayName}`);
}
