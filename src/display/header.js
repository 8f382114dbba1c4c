// The header's note cells: the single cell of free exploration, and the
// question and answer cells of the score game. A click on a cell's speaker
// is handed to the intent connected by the page's entry.
import './header.css';
import './animations.css';
import './noteName.css';

const ANSWER_CLASSES = Object.freeze(['answer-correct', 'answer-partial', 'answer-wrong']);
const SPEAKER_ICON = '<span class="speaker-icon"></span>';

const intents = { replayNote: null };

export function connectHeader({ replayNote }) {
  intents.replayNote = replayNote;
}

const element = (id) => document.getElementById(id);

function show(id, display) {
  element(id).style.display = display;
}

function hide(id) {
  element(id).style.display = 'none';
}

// With a pitch to replay, the cell ends with the speaker icon and a click on
// it sounds the note again; otherwise the cell has no click action.
function setSpeaker(cell, replayPitch) {
  if (replayPitch) {
    cell.insertAdjacentHTML('beforeend', SPEAKER_ICON);
    cell.classList.add('clickable');
    cell.onclick = () => intents.replayNote(replayPitch);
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

// `replayPitch` is the pitch name the speaker sounds, or null for no speaker.
export function showSingleNote(name, replayPitch) {
  const single = element('headerSingle');
  show('headerSingle', 'block');
  hide('headerTable');
  single.className = 'header-cell libre';
  single.innerHTML = name;
  setSpeaker(single, replayPitch);
}

// The question, and the answer cell back to "?".
export function showQuestionNote(name, replayPitch) {
  hide('headerSingle');
  show('headerTable', 'flex');
  const question = element('headerQuestion');
  question.innerHTML = name;
  question.className = 'header-cell question pulse-target';
  setSpeaker(question, replayPitch);
  showAnswerCell('?', 'header-cell answer-empty');
}

// `result` is 'correct', 'partial' or 'wrong'; a right answer blinks.
export function showAnswerNote(name, result) {
  hide('headerSingle');
  show('headerTable', 'flex');
  const blink = result === 'correct' ? ' blink' : '';
  showAnswerCell(name, `header-cell answer-${result}${blink}`);
}

export function clearHeaderNote(gameMode) {
  if (gameMode === 'libre') {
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
}

// The icon goes with the cell's click action as drawn, not with the tones
// switch now: in free exploration the switch does not redraw the cell.
function rename(cell, name) {
  cell.innerHTML = cell.classList.contains('clickable') ? name + SPEAKER_ICON : name;
}

// The renames replace names only: classes, animations and click actions stay.
export function renameSingleNote(name) {
  const single = element('headerSingle');
  if (single.style.display !== 'none') rename(single, name);
}

export function renameQuestionNote(name) {
  rename(element('headerQuestion'), name);
}

// Only an answer on show is renamed; "?" stays.
export function renameAnswerNote(name) {
  const answer = element('headerAnswer');
  if (ANSWER_CLASSES.some((word) => answer.classList.contains(word))) answer.innerHTML = name;
}
