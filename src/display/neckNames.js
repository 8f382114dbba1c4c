// The necks as the page names them in a sentence: the instrument with its
// article, as in "sur le manche de la basse 5 cordes", then its tuning.
import { instrumentOf, tuningPresetOf } from '../music/instruments.js';

const INSTRUMENT_NAMES = Object.freeze({
  guitare: 'la guitare',
  guitare7: 'la guitare 7 cordes',
  basse: 'la basse',
  basse5: 'la basse 5 cordes',
  basse6: 'la basse 6 cordes',
  ukulele: "l'ukulélé",
});
const STANDARD_TUNING = 'accord standard';
const CUSTOM_TUNING = 'accord personnalisé';

// "la basse", "la guitare en Drop D", "l'ukulélé en accord personnalisé": a
// neck in its standard tuning is named by its instrument alone, unless
// `sayStandard` (beside another tuning of the same instrument).
export function neckName({ instrument, tuning }, sayStandard) {
  const preset = tuningPresetOf(instrument, tuning);
  const standard = preset === instrumentOf(instrument).tunings[0];
  const name = INSTRUMENT_NAMES[instrument];
  if (standard) return sayStandard ? `${name} en ${STANDARD_TUNING}` : name;
  return `${name} en ${preset ? preset.label : CUSTOM_TUNING}`;
}
