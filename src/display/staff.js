// The staff, drawn from the state: the question note (or the clicked note in
// free exploration) and, over it, the latest answer of the score game, each
// from images placed by staffPlacement.
import './staff.css';
import { staffPlacement } from './staffGeometry.js';
import { whenSliceChanges } from './whenSliceChanges.js';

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
const QUESTION_COLOUR = 'staff-note-libre';
const OCTAVA_COLOUR = 'staff-octave-libre';

export function createStaff(document) {
  const image = (id) => document.getElementById(id);
  const area = document.querySelector('.container-a3-portee');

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

  function showQuestion(note, instrument) {
    if (note === null) {
      for (const id of [...Object.values(QUESTION_IMAGES), 'staffOctava']) hide(id);
      return;
    }
    const placement = staffPlacement(note.row, note.sharpSpelling, instrument);
    drawNote(QUESTION_IMAGES, placement, QUESTION_COLOUR);
    if (placement.octava) place('staffOctava', placement.octava, OCTAVA_COLOUR);
    else hide('staffOctava', true);
  }

  // The answer is coloured by its result; the octava sign belongs to the
  // question alone.
  function showAnswer(note, instrument) {
    if (note === null) {
      hide(ANSWER_IMAGES.head, true);
      hide(ANSWER_IMAGES.alteration, true);
      hide(ANSWER_IMAGES.ledgerLines);
      return;
    }
    const placement = staffPlacement(note.row, note.sharpSpelling, instrument);
    drawNote(ANSWER_IMAGES, placement, `staff-note-${note.result}`);
  }

  // The staff area's second class picks the treble or bass clef picture.
  function render({ staff, instrument }) {
    area.className = `container-a3-portee ${instrument}`;
    showQuestion(staff.question, instrument);
    showAnswer(staff.answer, instrument);
  }

  return { render: whenSliceChanges(render) };
}
