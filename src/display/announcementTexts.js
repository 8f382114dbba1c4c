// What the live region says, in the language of `texts`, from the announcement
// the state gives: note names as a speech synthesizer reads them ("fa dièse 3"),
// places as the fingerboard's cells are named ("corde 6, case 3").
import { positionPlace } from '../fingerboard/positionNames.js';
import { spokenNoteName, spokenSpelledName } from './spokenNames.js';

// The question of each drill; the name drill's and the ear drill's never say
// the note they ask about.
function questionText(texts, drill, { note, place, interval }) {
  if (drill === 'score') return texts.askFind(note);
  if (drill === 'nommer') return texts.askName(place);
  if (drill === 'intervalles') return texts.askInterval(texts.intervalInFull(interval), note, place);
  return texts.askEar;
}

function answerText(texts, { result, given, sharpSpelling }, notation) {
  if (result === 'correct') return texts.saidCorrect;
  if (result === 'partial') return texts.saidWrongOctave;
  if (result === 'outside') return texts.saidOutside;
  const name = given.spelled
    ? spokenSpelledName(texts, given.spelled, notation)
    : spokenNoteName(texts, given.row, notation, sharpSpelling);
  return texts.saidWrong(name);
}

function seriesEndText(texts, { total, turns, meanMs, slowest }, notation) {
  const score = texts.saidSeriesEnd(total, turns);
  if (meanMs === null) return score;
  const slowestName = spokenNoteName(texts, slowest.row, notation, slowest.sharpSpelling);
  return `${score} ${texts.saidSeriesTimes(texts.seconds(meanMs), slowestName, texts.seconds(slowest.milliseconds))}`;
}

// `announcement`: one of practice/announcements.js's; `notation`: the names shown.
export function announcementText(texts, announcement, notation) {
  const note = (row, sharpSpelling) => spokenNoteName(texts, row, notation, sharpSpelling);
  switch (announcement.kind) {
    case 'freeNote':
      return note(announcement.row, announcement.sharpSpelling);
    case 'question': {
      const { drill, row, sharpSpelling, interval } = announcement;
      const place = positionPlace(texts, row.string, row.fret);
      return questionText(texts, drill, { note: note(row, sharpSpelling), place, interval });
    }
    case 'answer':
      return answerText(texts, announcement, notation);
    case 'timeUp':
      return texts.saidTimeUp(note(announcement.row, announcement.sharpSpelling));
    default:
      return seriesEndText(texts, announcement, notation);
  }
}
