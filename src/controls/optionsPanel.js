// The options panel: opened and closed by the Options button, closed by its
// × button, by Escape (reported by the help panel's key listener) or by a
// click outside it; its options are checkboxes, locked while a series runs.
import './optionsPanel.css';
import { whenSliceChanges } from '../display/whenSliceChanges.js';

const OPTION_BOXES = Object.freeze({ staffAlone: 'optionStaffAlone', leftHanded: 'optionLeftHanded' });

export function createOptionsPanel(dispatch, document) {
  const element = (id) => document.getElementById(id);
  const button = element('optionsButton');
  const panel = element('optionsPanel');
  let shown = false;

  button.addEventListener('click', () => dispatch({ type: 'toggleOptionsPanel' }));
  element('optionsClose').addEventListener('click', () => dispatch({ type: 'closeOptions' }));
  for (const [option, id] of Object.entries(OPTION_BOXES)) {
    const box = element(id);
    box.addEventListener('change', () => dispatch({ type: 'setOption', option, on: box.checked }));
  }
  // The Options button toggles the panel itself.
  document.addEventListener('click', (event) => {
    if (shown && !panel.contains(event.target) && !button.contains(event.target)) dispatch({ type: 'closeOptions' });
  });

  function render({ optionsOpen, staffAlone, leftHanded, locked }) {
    // A panel closed from inside gives the focus back to its button.
    if (shown && !optionsOpen && panel.contains(document.activeElement)) button.focus();
    shown = optionsOpen;
    panel.style.display = optionsOpen ? 'block' : 'none';
    button.classList.toggle('active', optionsOpen);
    button.setAttribute('aria-expanded', String(optionsOpen));
    const values = { staffAlone, leftHanded };
    for (const [option, id] of Object.entries(OPTION_BOXES)) {
      element(id).checked = values[option];
      element(id).disabled = locked;
    }
    element('optionsLockNote').style.display = locked ? 'block' : 'none';
  }

  return { render: whenSliceChanges(render) };
}
