// Each drill as its button names it, for the texts that send the user back to it.
export const DRILL_NAMES = Object.freeze({
  score: 'Score',
  nommer: 'Nommer la note',
  intervalles: 'Intervalles',
  ecoute: 'Écoute',
});
