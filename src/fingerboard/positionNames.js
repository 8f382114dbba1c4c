// What a screen reader says of a position of the fingerboard: its string and
// fret, its note once the screen shows it, and how it is marked. The note of
// the position the drill asks about is never said: that is the question.
import { spokenNoteName } from '../display/spokenNames.js';

// Each mark in words; `active` is the right note in a series, and in free
// exploration every position of the pitch clicked or heard.
function markWord(texts, mark, series) {
  const words = {
    active: series ? texts.markRight : texts.markUnison,
    partial: texts.markOctave,
    wrong: texts.markWrong,
    'bilan-fast': texts.markFast,
    'bilan-slow': texts.markSlow,
    'bilan-missed': texts.markMissed,
  };
  return words[mark];
}

// "corde 6, case 3", "corde 6, à vide".
export const positionPlace = (texts, string, fret) => texts.positionPlace(texts.stringPlace(string), texts.fretPlace(fret));

// `string` and `fret`: the position; `row`: its note row, or undefined under
// the capo; `mark`: its mark ({ mark, answers? }) or undefined;
// `sharpSpelling`: the spelling of the note shown (a mark of the session's
// picture keeps the one of its latest answer); `series`: the marks are a
// series' answers, not free exploration's unisons.
export function positionName(texts, { string, fret, row, mark, notation, sharpSpelling, series }) {
  const place = positionPlace(texts, string, fret);
  if (!row) return texts.positionUnderCapo(place);
  if (!mark) return place;
  if (mark.mark === 'asked') return texts.positionAsked(place);
  const spelling = mark.answers ? mark.answers.latest.sharpSpelling : sharpSpelling;
  return texts.positionWithNote(place, spokenNoteName(texts, row, notation, spelling), markWord(texts, mark.mark, series));
}
