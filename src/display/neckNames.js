// The necks as the page names them in a sentence: the instrument with its
// article, as in "sur le manche de la basse 5 cordes", then its tuning.
import { instrumentOf, tuningPresetOf } from '../music/instruments.js';

// "la basse", "la guitare en Drop D", "l'ukulélé en accord personnalisé": a
// neck in its standard tuning is named by its instrument alone, unless
// `sayStandard` (beside another tuning of the same instrument).
export function neckName(texts, { instrument, tuning }, sayStandard) {
  const preset = tuningPresetOf(instrument, tuning);
  const standard = preset === instrumentOf(instrument).tunings[0];
  const name = texts.instrumentInSentence(instrument);
  if (standard) return sayStandard ? texts.neckInTuning(name, texts.standardTuning) : name;
  return texts.neckInTuning(name, preset ? texts.tuningLabel(instrument, preset.id) : texts.customTuningInSentence);
}
