// Answer times and counts as the page writes them, in French: a decimal
// comma, and a non-breaking space before the unit and before a colon.
import { formatNoteName } from '../music/noteNames.js';

const NBSP = '\u00a0';

// 1849 → "1,8 s".
export function secondsText(milliseconds) {
  return `${(milliseconds / 1000).toFixed(1).replace('.', ',')}${NBSP}s`;
}

// What a score cell says when the pointer rests on it: the time its first
// answer took, or that none came in time.
export function answerTimeTitle({ result, milliseconds }) {
  return result === 'timeout' ? `Pas de réponse en ${secondsText(milliseconds)}` : `Réponse en ${secondsText(milliseconds)}`;
}

// 1 → "1 réponse", 3 → "3 réponses".
export function answerCount(count) {
  return `${count}${NBSP}réponse${count > 1 ? 's' : ''}`;
}

// "Temps moyen" → "Temps moyen :", with the space French puts there.
export const labelled = (label, value) => `${label}${NBSP}: ${value}`;

// A note's display name as plain text, for a title or a text line.
export function plainNoteName(row, notation, sharpSpelling) {
  return formatNoteName(row, notation, sharpSpelling).full.replace(/<[^>]*>/g, '');
}

const MISSED_LATEST = Object.freeze({
  wrong: 'la dernière fausse',
  partial: 'la dernière à la mauvaise octave',
  timeout: 'la dernière sans réponse à temps',
});

// What a position of the session's picture says under the pointer: its note,
// how many answers it had and how the latest went; a wrong position clicked
// in the score game says which note was asked.
export function positionAnswersTitle({ count, latest, outcome }, notation) {
  const name = (row) => plainNoteName(row, notation, latest.sharpSpelling);
  const time = secondsText(latest.milliseconds);
  const positionRow = latest.answered?.row ?? latest.question;
  const askedElsewhere = positionRow === latest.question ? '' : `, pour ${name(latest.question)}`;
  const how = {
    fast: `la dernière juste en ${time}`,
    slow: `la dernière juste, mais en ${time}`,
    missed: MISSED_LATEST[latest.result] + askedElsewhere,
  }[outcome];
  return labelled(name(positionRow), `${answerCount(count)}${NBSP}; ${how}`);
}
