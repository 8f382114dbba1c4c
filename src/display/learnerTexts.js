// The texts of the learner's file and of spaced review, in French: the Bilan's
// opening of a session file and its history, and the option in the options
// panel. They live together so that they move into the message catalogs at
// once.
import { answerCount, labelled, secondsText } from './answerText.js';

const NBSP = '\u00a0';
const percent = (share) => `${Math.round(share * 100)}${NBSP}%`;
const feminine = (count) => (count > 1 ? 'es' : 'e');

export const LEARNER_TEXTS = Object.freeze({
  openButton: 'Ouvrir une séance…',
  opening: 'Ouverture en cours…',
  openCancelled: 'Ouverture annulée.',
  // After the shell's "Séance ouverte : … (12 réponses)".
  repeated: (count) => `, dont ${count} déjà dans l'historique, compté${feminine(count)} une fois.`,

  spacedReview: 'Révision espacée',
  spacedReviewHint: "Avec une séance ouverte, les cases dues reviennent d'abord, puis celles jamais vues.",

  sessions: (count) => labelled('Séances', String(count)),
  positionsSeen: (count) => labelled('Positions vues', String(count)),
  rightFirst: (share) => labelled('Justes du premier coup', share === null ? '—' : percent(share)),
  medianTime: (ms) => labelled('Temps médian', ms === null ? '—' : secondsText(ms)),
  slowest: (names) => labelled('Les plus lentes', names.join(' · ')),
  slowPosition: (name, string, ms) => `${name} sur la corde ${string} (${secondsText(ms)})`,
  thisSession: ({ count, meanMs, rightFirstShare }) =>
    count === 0
      ? labelled('Cette séance', "aucune réponse pour l'instant.")
      : labelled(
          'Cette séance',
          `${answerCount(count)}, temps moyen ${meanMs === null ? '—' : secondsText(meanMs)}, ${percent(rightFirstShare)} justes du premier coup.`,
        ),
  elsewhere: (count) => `Et ${answerCount(count)} sur d'autres manches ou accordages.`,

  plotName: 'Temps de réponse médian de chaque séance',
  plotCaption: 'une marque par séance, la médiane de ses temps',
  sessionMark: ({ date, count, medianMs, rightFirstShare, current }) =>
    `${date}${current ? ' (cette séance)' : ''}${NBSP}: ${answerCount(count)}, temps médian ${secondsText(medianMs)}, ` +
    `${percent(rightFirstShare)} justes du premier coup`,
});
