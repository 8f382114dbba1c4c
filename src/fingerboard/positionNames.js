// What a screen reader says of a position of the fingerboard: its string and
// fret, its note once the screen shows it, and how it is marked. The note of
// the position the drill asks about is never said: that is the question.
import { spokenNoteName } from '../music/spokenNames.js';

// Each mark in words; `active` is the right note in a series, and in free
// exploration every position of the pitch clicked or heard.
const MARK_WORDS = Object.freeze({
  asked: 'question',
  partial: 'octave',
  wrong: 'fausse',
  'bilan-fast': 'juste en moins de 3 secondes',
  'bilan-slow': 'juste en 3 secondes ou plus',
  'bilan-missed': 'manquée',
});
const ACTIVE_WORDS = Object.freeze({ free: 'unisson', series: 'juste' });
const UNDER_CAPO = 'sous le capodastre';

export const fretPlace = (fret) => (fret === 0 ? 'à vide' : `case ${fret}`);
export const positionPlace = (string, fret) => `corde ${string}, ${fretPlace(fret)}`;

function markWord(mark, series) {
  if (mark === 'active') return series ? ACTIVE_WORDS.series : ACTIVE_WORDS.free;
  return MARK_WORDS[mark];
}

// `string` and `fret`: the position; `row`: its note row, or undefined under
// the capo; `mark`: its mark ({ mark, answers? }) or undefined;
// `sharpSpelling`: the spelling of the note shown (a mark of the session's
// picture keeps the one of its latest answer); `series`: the marks are a
// series' answers, not free exploration's unisons.
export function positionName({ string, fret, row, mark, notation, sharpSpelling, series }) {
  const place = positionPlace(string, fret);
  if (!row) return `${place}, ${UNDER_CAPO}`;
  if (!mark) return place;
  const word = markWord(mark.mark, series);
  if (mark.mark === 'asked') return `${place}, ${word}`;
  const spelling = mark.answers ? mark.answers.latest.sharpSpelling : sharpSpelling;
  return `${place} : ${spokenNoteName(row, notation, spelling)}, ${word}`;
}
