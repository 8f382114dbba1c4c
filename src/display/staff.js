// The staff, drawn from the state: the question note (or the clicked note in
// free exploration) and, over it, the latest answer of the score game, each
// from images placed by staffPlacement. Beside the answer's head, the sign
// of its result (✓, 8 or ✗, as on the neck), so that its colour is not the
// only sign of it: a wrong note at the question's height covers its head.
import './staff.css';
import { instrumentOf } from '../music/instruments.js';
import { answerMarkPlacement, sharedOctava, staffPlacement } from './staffGeometry.js';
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
const ANSWER_MARK = 'staffAnswerMark';
const QUESTION_COLOUR = 'staff-note-libre';
const OCTAVA_COLOUR = 'staff-octave-libre';
// Two notes of an interval stand side by side, the first to the left, rather
// than one over the other, within the staff's lines.
const SIDE_BY_SIDE_SHIFTS = Object.freeze({ question: -22, answer: 16 });
const shifted = (placement, shift) => (placement ? { ...placement, left: placement.left + shift } : placement);

export function createStaff(document) {
  const byId = (id) => document.getElementById(id);
  const area = document.querySelector('.container-a3-portee');

  // `colourClass` undefined leaves the class alone (ledger lines keep their colour).
  function place(id, { src, left, top }, colourClass) {
    const element = byId(id);
    element.src = src;
    element.style.left = `${left}px`;
    element.style.top = `${top}px`;
    element.style.display = 'block';
    if (colourClass !== undefined) element.className = colourClass;
  }

  function hide(id, dropClass = false) {
    byId(id).style.display = 'none';
    if (dropClass) byId(id).className = '';
  }

  function drawNote(ids, placement, colourClass, shift) {
    place(ids.head, shifted(placement.head, shift), colourClass);
    if (placement.alteration) place(ids.alteration, shifted(placement.alteration, shift), colourClass);
    else hide(ids.alteration, true);
    if (placement.ledgerLines) place(ids.ledgerLines, shifted(placement.ledgerLines, shift));
    else hide(ids.ledgerLines);
  }

  function showQuestion(note, instrument, shift, octava) {
    if (note === null) {
      for (const id of [...Object.values(QUESTION_IMAGES), 'staffOctava']) hide(id);
      return;
    }
    const placement = staffPlacement(note.row, note.sharpSpelling, instrument, octava);
    drawNote(QUESTION_IMAGES, placement, QUESTION_COLOUR, shift);
    if (placement.octava) place('staffOctava', shifted(placement.octava, shift), OCTAVA_COLOUR);
    else hide('staffOctava', true);
  }

  // The answer is coloured by its result; the octava sign belongs to the
  // question alone (beside it, the pair shares the question's sign).
  function showAnswer(note, instrument, shift, octava) {
    if (note === null) {
      hide(ANSWER_IMAGES.head, true);
      hide(ANSWER_IMAGES.alteration, true);
      hide(ANSWER_IMAGES.ledgerLines);
      hide(ANSWER_MARK, true);
      return;
    }
    const placement = staffPlacement(note.row, note.sharpSpelling, instrument, octava);
    const head = shifted(placement.head, shift);
    drawNote(ANSWER_IMAGES, placement, `staff-note-${note.result}`, shift);
    const mark = byId(ANSWER_MARK);
    const { left, top } = answerMarkPlacement(head);
    Object.assign(mark.style, { left: `${left}px`, top: `${top}px`, display: 'block' });
    mark.className = `staff-answer-mark ${note.result}`;
  }

  // The staff area's second class, the instrument's family, picks the clef
  // picture: the treble clef with an 8 below, the bass clef with its 8, or
  // the ukulele's treble clef, which sounds as written.
  function render({ staff, instrument }) {
    area.className = `container-a3-portee ${instrumentOf(instrument).family}`;
    const shifts = staff.sideBySide ? SIDE_BY_SIDE_SHIFTS : { question: 0, answer: 0 };
    const pair = [staff.question, staff.answer].filter((note) => note !== null).map((note) => note.row);
    const octava = staff.sideBySide ? sharedOctava(pair, instrument) : null;
    showQuestion(staff.question, instrument, shifts.question, octava);
    showAnswer(staff.answer, instrument, shifts.answer, octava);
  }

  return { render: whenSliceChanges(render) };
}
