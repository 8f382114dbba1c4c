// The staff: the question note (or the clicked note in free exploration) and,
// over it, the latest answer of the score game, each drawn from images placed
// by staffPlacement.
import './staff.css';
import { staffPlacement } from './staffGeometry.js';

const QUESTION_IMAGES = Object.freeze({
  head: 'staffHead',
  alteration: 'staffAlteration',
  ledgerLines: 'staffLine',
});
const ANSWER_IMAGES = Object.freeze({
  head: 'staffHeadAnswer',
  alteration: 'staffAlterationAnswer',
  ledgerLines: 'staffLineAnswer',
});
const ALL_STAFF_IMAGES = Object.freeze([
  'staffLine',
  'staffAlteration',
  'staffHead',
  'staffOctava',
  'staffLineAnswer',
  'staffAlterationAnswer',
  'staffHeadAnswer',
]);
const QUESTION_COLOUR = 'staff-note-libre';
const OCTAVA_COLOUR = 'staff-octave-libre';

const image = (id) => document.getElementById(id);

// `colourClass` undefined leaves the class alone (ledger lines keep their colour).
function place(id, { src, left, top }, colourClass) {
  const element = image(id);
  element.src = src;
  element.style.left = `${left}px`;
  element.style.top = `${top}px`;
  element.style.display = 'block';
  if (colourClass !== undefined) element.className = colourClass;
}

function hide(id, dropClass = false) {
  image(id).style.display = 'none';
  if (dropClass) image(id).className = '';
}

function drawNote(ids, placement, colourClass) {
  place(ids.head, placement.head, colourClass);
  if (placement.alteration) place(ids.alteration, placement.alteration, colourClass);
  else hide(ids.alteration, true);
  if (placement.ledgerLines) place(ids.ledgerLines, placement.ledgerLines);
  else hide(ids.ledgerLines);
}

export function displayNoteOnStaff(row, sharpSide, instrument) {
  const placement = staffPlacement(row, sharpSide, instrument);
  drawNote(QUESTION_IMAGES, placement, QUESTION_COLOUR);
  const octava = image('staffOctava');
  octava.style.display = placement.octava ? 'block' : 'none';
  octava.className = placement.octava ? OCTAVA_COLOUR : '';
}

// `answerType` is 'correct', 'partial' or 'wrong'. The octava sign belongs to
// the question alone.
export function displayAnswerNoteOnStaff(row, sharpSide, answerType, instrument) {
  drawNote(ANSWER_IMAGES, staffPlacement(row, sharpSide, instrument), `staff-note-${answerType}`);
}

export function clearStaffDisplay() {
  for (const id of ALL_STAFF_IMAGES) hide(id);
  image(ANSWER_IMAGES.head).className = '';
  image(ANSWER_IMAGES.alteration).className = '';
}

// The staff area's second class picks the treble or bass clef picture.
export function setStaffClef(instrument) {
  document.querySelector('.container-a3-portee').className = `container-a3-portee ${instrument}`;
}
