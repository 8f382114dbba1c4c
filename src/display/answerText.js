// Answer times and counts as the page writes them, in the words and number
// forms of `texts` (in French a decimal comma, and a non-breaking space before
// the unit and before a colon).
import { formatNoteName } from '../music/noteNames.js';

// What a score cell says when the pointer rests on it: the time its first
// answer took, or that none came in time.
export function answerTimeTitle(texts, { result, milliseconds }) {
  const time = texts.seconds(milliseconds);
  return result === 'timeout' ? texts.notAnsweredIn(time) : texts.answeredIn(time);
}

// A note's display name as plain text, for a title or a text line.
export function plainNoteName(row, notation, sharpSpelling) {
  return formatNoteName(row, notation, sharpSpelling).full.replace(/<[^>]*>/g, '');
}

// How the latest answer of a position went, in words.
function latestAnswer(texts, outcome, result, time) {
  if (outcome === 'fast') return texts.latestFast(time);
  if (outcome === 'slow') return texts.latestSlow(time);
  return { wrong: texts.latestWrong, partial: texts.latestPartial, timeout: texts.latestTimeout }[result];
}

// What a position of the session's picture says under the pointer: its note,
// how many answers it had and how the latest went; a wrong position clicked
// in the score game says which note was asked.
export function positionAnswersTitle(texts, { count, latest, outcome }, notation) {
  const name = (row) => plainNoteName(row, notation, latest.sharpSpelling);
  const positionRow = latest.answered?.row ?? latest.question;
  const how = latestAnswer(texts, outcome, latest.result, texts.seconds(latest.milliseconds));
  const askedElsewhere = outcome === 'missed' && positionRow !== latest.question;
  const told = askedElsewhere ? texts.askedFor(how, name(latest.question)) : how;
  return texts.positionAnswers(name(positionRow), texts.answerCount(count), told);
}
