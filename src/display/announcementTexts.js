// What the live region says, in French, from the announcement the state gives:
// note names as a speech synthesizer reads them ("fa dièse 3"), places as the
// fingerboard's cells are named ("corde 6, case 3").
import { positionPlace } from '../fingerboard/positionNames.js';
import { spokenNoteName, spokenSpelledName } from '../music/spokenNames.js';
import { secondsText } from './answerText.js';
import { intervalName } from './intervalNames.js';

// The question of each drill; the name drill's and the ear drill's never say
// the note they ask about.
const QUESTIONS = Object.freeze({
  score: ({ note }) => `Trouvez ${note}`,
  nommer: ({ place }) => `Nommez la note marquée : ${place}`,
  intervalles: ({ note, place, interval }) => `Trouvez ${intervalName(interval)} de ${note}, ${place}`,
  ecoute: () => 'Écoutez, puis trouvez la note sur le manche',
});

function answerText({ result, given, sharpSpelling }, notation) {
  if (result === 'correct') return 'Correct';
  if (result === 'partial') return 'Mauvaise octave';
  if (result === 'outside') return "Cette case n'est pas dans la zone de jeu";
  const name = given.spelled ? spokenSpelledName(given.spelled, notation) : spokenNoteName(given.row, notation, sharpSpelling);
  return `Ce n'est pas ${name}`;
}

function seriesEndText({ total, turns, meanMs, slowest }, notation) {
  const score = `Série terminée : ${String(total).replace('.', ',')} sur ${turns}.`;
  if (meanMs === null) return score;
  const slowestName = spokenNoteName(slowest.row, notation, slowest.sharpSpelling);
  return `${score} Temps moyen ${secondsText(meanMs)} ; la plus lente, ${slowestName}, ${secondsText(slowest.milliseconds)}.`;
}

// `announcement`: one of practice/announcements.js's; `notation`: the names shown.
export function announcementText(announcement, notation) {
  const note = (row, sharpSpelling) => spokenNoteName(row, notation, sharpSpelling);
  switch (announcement.kind) {
    case 'freeNote':
      return note(announcement.row, announcement.sharpSpelling);
    case 'question': {
      const { drill, row, sharpSpelling, interval } = announcement;
      return QUESTIONS[drill]({ note: note(row, sharpSpelling), place: positionPlace(row.string, row.fret), interval });
    }
    case 'answer':
      return answerText(announcement, notation);
    case 'timeUp':
      return `Temps écoulé : c'était ${note(announcement.row, announcement.sharpSpelling)}`;
    default:
      return seriesEndText(announcement, notation);
  }
}
