// The header's note cells: the single cell of free exploration, and the
// question and answer cells of the score game.
import './header.css';
import './animations.css';
import { playTargetNote } from '../audio/tones.js';
import { COL_NOTE_SYNTH } from '../music/noteTables.js';
import { TURNS_PER_GAME } from '../practice/gameRules.js';
import { state } from '../practice/state.js';
import { displayNameOf } from './displayName.js';
import { scoreCell } from './scoreTable.js';

const ANSWER_MODE_WORDS = Object.freeze(['answer-correct', 'answer-partial', 'answer-wrong']);
const SPEAKER_ICON = '<span class="speaker-icon"></span>';

const element = (id) => document.getElementById(id);

function show(id, display) {
  element(id).style.display = display;
}

function hide(id) {
  element(id).style.display = 'none';
}

function showPair() {
  hide('headerSingle');
  show('headerTable', 'flex');
}

// With tones on, the cell ends with the speaker icon and a click on it sounds
// the row again; otherwise the cell has no click action.
function setSpeaker(cell, row, withSound) {
  if (withSound && state.soundMode) {
    cell.insertAdjacentHTML('beforeend', SPEAKER_ICON);
    cell.classList.add('clickable');
    cell.onclick = () => playTargetNote(row[COL_NOTE_SYNTH]);
  } else {
    cell.onclick = null;
  }
}

function showAnswerCell(content, className) {
  const answer = element('headerAnswer');
  answer.style.display = 'block';
  answer.innerHTML = content;
  answer.className = className;
}

export function displayHeaderNote(row, modeWord, withSound = false) {
  const name = displayNameOf(row);
  if (state.gameMode === 'libre') {
    const single = element('headerSingle');
    show('headerSingle', 'block');
    hide('headerTable');
    single.className = 'header-cell libre';
    single.innerHTML = name;
    setSpeaker(single, row, withSound);
    return;
  }
  showPair();
  if (modeWord === 'target-question') {
    const question = element('headerQuestion');
    question.innerHTML = name;
    question.className = 'header-cell question pulse-target';
    setSpeaker(question, row, withSound);
    showAnswerCell('?', 'header-cell answer-empty');
  } else if (ANSWER_MODE_WORDS.includes(modeWord)) {
    const blink = modeWord === 'answer-correct' ? ' blink' : '';
    showAnswerCell(name, `header-cell ${modeWord}${blink}`);
    state.currentAnswerNote = row;
  }
}

export function clearHeaderNote() {
  if (state.gameMode === 'libre') {
    const single = element('headerSingle');
    single.textContent = '?';
    single.className = 'header-cell answer-empty';
    single.onclick = null;
    show('headerSingle', 'block');
    hide('headerTable');
  } else {
    hide('headerSingle');
    hide('headerTable');
    hide('headerAnswer');
  }
  state.currentAnswerNote = null;
}

// The icon goes with the cell's click action as drawn, not with the tones
// switch now: in free exploration the switch does not redraw the cell.
function rename(cell, name) {
  cell.innerHTML = cell.classList.contains('clickable') ? name + SPEAKER_ICON : name;
}

function isAnswerShown(answer) {
  return ANSWER_MODE_WORDS.some((word) => answer.classList.contains(word));
}

// Replaces the names only: classes, animations and click actions stay.
export function refreshNotationDisplay() {
  const inScore = state.gameMode === 'score';
  if (state.currentNote) {
    const name = displayNameOf(state.currentNote);
    if (!inScore) {
      const single = element('headerSingle');
      if (single.style.display !== 'none') rename(single, name);
    } else {
      rename(element('headerQuestion'), name);
      if (state.currentTurn < TURNS_PER_GAME) {
        const cell = scoreCell(state.currentTurn);
        if (cell.classList.contains('pulse-target')) cell.innerHTML = name;
      }
    }
  }
  if (!inScore) return;
  const answer = element('headerAnswer');
  if (state.currentAnswerNote && isAnswerShown(answer)) {
    answer.innerHTML = displayNameOf(state.currentAnswerNote);
  }
  state.scoreData.forEach((entry, turn) => {
    scoreCell(turn).innerHTML = displayNameOf(entry.noteData);
  });
}

// Shows the open question again after the tones switch changed; the answer
// cell goes back to "?".
export function refreshCurrentNoteDisplay() {
  if (state.gameMode !== 'score' || !state.gameActive || !state.currentNote) return;
  displayHeaderNote(state.currentNote, 'target-question', state.soundMode);
}
