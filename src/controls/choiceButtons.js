// Rows of buttons of which one is chosen: the chosen button has the class
// `active` and full opacity, the others are dimmed.

export const INSTRUMENT_BUTTONS = Object.freeze({ guitare: 'instGuitare', basse: 'instBasse' });
export const VIEW_BUTTONS = Object.freeze({ tab: 'viewTab', objectif: 'viewObjectif' });

export const CHOSEN_OPACITY = '1';
export const UNCHOSEN_OPACITY = '0.3';

// `buttonsByValue` maps each value to its button's id.
export function highlightChoice(buttonsByValue, chosenValue, dimOpacity) {
  for (const [value, id] of Object.entries(buttonsByValue)) {
    const button = document.getElementById(id);
    const chosen = value === chosenValue;
    button.classList.toggle('active', chosen);
    button.style.opacity = chosen ? CHOSEN_OPACITY : dimOpacity;
  }
}
