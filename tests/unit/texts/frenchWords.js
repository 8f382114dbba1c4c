// What gives a text away as French when it should be English: a word of the page's French
// that English does not have, an elided article or pronoun (l', d', n', qu'…), or an accented
// letter. The note names of the Latin notation (do, ré, mi, fa, sol, la, si) are French to
// this list too, unless `latinNames` says the Latin notation is shown. "Case", the French
// fret, is an English word as well ("lower case"): it counts as French before a number
// ("case 12") or standing alone.
const FRENCH_WORDS = new Set(
  `le la les un une des du de et ou sur en au aux dans pour par avec sans mais pas ce cette
  est sont il elle vous nous qui que tous toutes tout chaque plus trop moins
  corde cordes manche juste justes fausse fausses libre son micro aide guitare basse
  bilan portee seule vue gaucher longueur serie compte rebours aucun aucune revision ciblee
  intervalles intervalle demandes sens dessus dessous deux reglage sensibilite niveau bon
  moyen fort fermer exporter touches derniere premiere aigue naturelles naturelle diese dieses
  bemol bemols latine anglaise ecoute ecoutez mauvaise insistez ecoule temps terminee lent lente
  jeu vide unisson manquee utilisation droits reserves preselections selections aire
  enregistrement cours fichier demande repondu verifiez autorisations trouve serveur repond
  arrete perdu rallumez relance utiliser frequence echantillonnage appareil faut jouee couleur
  premier coup rejouer cliquez trouvez nommez nommer reponse reponses seance tierce quarte
  quinte sixte septieme seconde mineure majeure triton etait capodastre accord personnalise
  monter baisser demi ton fleche verrouille changer hors sous autres manches grave aigu ouvert`.split(/\s+/),
);
const LATIN_NAMES = new Set(['do', 're', 'mi', 'fa', 'sol', 'la', 'si']);
const ELISION = /(?<!\p{L})(?:[cdjlmnst]|qu)['’]\p{L}/giu;
const ACCENTED = /[àâæçéèêëîïôœùûüÿ]/i;
const FRENCH_FRET = /^\s*cases?\s*$|\bcases?\s+\d/giu;

const unaccented = (word) => word.normalize('NFD').replace(/\p{M}/gu, '');

// The words of `text` that are French, as they stand in it.
export function frenchWordsIn(text, { latinNames = false } = {}) {
  const found = [...text.matchAll(ELISION), ...text.matchAll(FRENCH_FRET)].map((match) => match[0].trim());
  for (const [word] of text.matchAll(/\p{L}+/gu)) {
    const plain = unaccented(word.toLowerCase());
    if (latinNames && LATIN_NAMES.has(plain)) continue;
    if (FRENCH_WORDS.has(plain) || LATIN_NAMES.has(plain) || ACCENTED.test(word)) found.push(word);
  }
  return found;
}
