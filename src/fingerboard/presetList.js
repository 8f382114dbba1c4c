// The preset list: ready-made play areas for the current instrument, and
// "Pré-sélections" (value 0) for an area set by hand. A choice is reported as
// an intent.
import { showLock } from '../controls/lockLook.js';
import { textsOf } from '../texts/catalog.js';
import { whenSliceChanges } from '../display/whenSliceChanges.js';
import { presetLabel } from './presetNames.js';

const NO_PRESET_VALUE = '0';

export function createPresetList(dispatch, document) {
  const list = document.getElementById('presetSelect');
  list.addEventListener('change', () => dispatch({ type: 'applyPreset', id: parseInt(list.value, 10) }));
  let listed = null;

  // `presets` are the instrument's preset records, listed anew when they or the
  // language change.
  function render({ presets, presetId, locked, language }) {
    if (listed?.presets !== presets || listed.language !== language) {
      listed = { presets, language };
      const texts = textsOf(language);
      list.replaceChildren(new Option(texts.noPreset, NO_PRESET_VALUE));
      for (const preset of presets) list.add(new Option(presetLabel(texts, preset), String(preset.id)));
    }
    list.value = String(presetId);
    showLock(list, locked);
  }

  return { render: whenSliceChanges(render) };
}
