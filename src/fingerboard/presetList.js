// The preset list: ready-made play areas for the current instrument, and
// "Pré-sélections" (value 0) for an area set by hand. A choice is handed to
// the intent connected by the page's entry.
const NO_PRESET_LABEL = 'Pré-sélections';
const NO_PRESET_VALUE = '0';

const presetSelect = () => document.getElementById('presetSelect');

export function connectPresetList({ applyPreset }) {
  presetSelect().onchange = () => applyPreset(parseInt(presetSelect().value, 10));
}

// `presets` are the instrument's preset records.
export function listPresets(presets) {
  const list = presetSelect();
  list.replaceChildren(new Option(NO_PRESET_LABEL, NO_PRESET_VALUE));
  for (const preset of presets) list.add(new Option(preset.label, String(preset.id)));
}

export function showPreset(presetId) {
  presetSelect().value = String(presetId);
}
