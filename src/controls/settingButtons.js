// The instrument and view buttons and the sharp and flat switches, which the
// score game locks. An instrument button stands for its family, guitars or
// basses; with the ukulele neither is chosen. Each click is reported as an intent; the state decides
// whether a locked setting changes (it does not).
import { showLock } from './lockLook.js';
import { whenSliceChanges } from '../display/whenSliceChanges.js';

const INSTRUMENT_BUTTONS = Object.freeze({ guitare: 'instGuitare', basse: 'instBasse' });
const VIEW_BUTTONS = Object.freeze({ tab: 'viewTab', objectif: 'viewObjectif' });
const ACCIDENTAL_SWITCHES = Object.freeze({ sharp: 'includeSharp', flat: 'includeFlat' });
const UNCHOSEN_OPACITY = '0.3';
// Unlocked, both switches show at full opacity whether on or off: their state
// shows by the class `active` alone.
const SWITCH_LOOK = Object.freeze({ opacity: '1', cursor: 'pointer' });

export function createSettingButtons(dispatch, document) {
  const element = (id) => document.getElementById(id);
  const clicks = [
    ...Object.entries(INSTRUMENT_BUTTONS).map(([instrument, id]) => [id, { type: 'setInstrument', instrument }]),
    ...Object.entries(VIEW_BUTTONS).map(([viewMode, id]) => [id, { type: 'setView', viewMode }]),
    ...Object.entries(ACCIDENTAL_SWITCHES).map(([kind, id]) => [id, { type: 'toggleAlteration', kind }]),
  ];
  for (const [id, intent] of clicks) element(id).addEventListener('click', () => dispatch(intent));

  // The chosen instrument and view show at full opacity, the others dimmed,
  // unless locked; the chosen one is pressed for a screen reader.
  function showChoice(buttonsByValue, chosenValue, locked) {
    for (const [value, id] of Object.entries(buttonsByValue)) {
      const chosen = value === chosenValue;
      element(id).classList.toggle('active', chosen);
      element(id).setAttribute('aria-pressed', String(chosen));
      showLock(element(id), locked, { opacity: chosen ? '1' : UNCHOSEN_OPACITY, cursor: '' });
    }
  }

  // On is the class `active` with data-checked "true" and pressed, off no
  // class and "false".
  function showSwitches(accidentals, locked) {
    for (const id of Object.values(ACCIDENTAL_SWITCHES)) {
      const on = accidentals[id];
      element(id).classList.toggle('active', on);
      element(id).dataset.checked = on ? 'true' : 'false';
      element(id).setAttribute('aria-pressed', String(on));
      showLock(element(id), locked, SWITCH_LOOK);
    }
  }

  function render({ family, viewMode, accidentals, locked }) {
    showChoice(INSTRUMENT_BUTTONS, family, locked);
    showChoice(VIEW_BUTTONS, viewMode, locked);
    showSwitches(accidentals, locked);
  }

  return { render: whenSliceChanges(render) };
}
