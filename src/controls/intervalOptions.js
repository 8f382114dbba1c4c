// The interval drill's options in the options panel: which intervals it asks,
// each a checkbox named in full, and whether above, below or both. Locked
// while a series runs, as the panel's other options are.
import { textsOf } from '../texts/catalog.js';
import { whenSliceChanges } from '../display/whenSliceChanges.js';

const SEMITONES = Object.freeze([1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12]);

export function createIntervalOptions(dispatch, document) {
  const list = document.getElementById('optionIntervalList');
  const direction = document.getElementById('optionIntervalDirection');

  // Each box with its name beside it, written in the language of the page.
  const choices = SEMITONES.map((semitones) => {
    const label = document.createElement('label');
    label.className = 'interval-choice';
    const box = document.createElement('input');
    box.type = 'checkbox';
    box.id = `optionInterval-${semitones}`;
    box.addEventListener('change', () => dispatch({ type: 'toggleInterval', semitones }));
    const name = document.createTextNode('');
    label.append(box, name);
    list.appendChild(label);
    return { box, name };
  });
  let namedIn = null;
  direction.addEventListener('change', () => dispatch({ type: 'setOption', option: 'intervalDirection', value: direction.value }));

  // `intervalsInPlay`: semitones from 1 to 12; the last one in play cannot be
  // taken out, so its box shows checked whatever is clicked.
  function render({ intervalsInPlay, intervalDirection, locked, language }) {
    if (namedIn !== language) {
      namedIn = language;
      const texts = textsOf(language);
      choices.forEach(({ name }, index) => (name.data = texts.intervalChoice(SEMITONES[index])));
    }
    choices.forEach(({ box }, index) => {
      box.checked = intervalsInPlay.includes(SEMITONES[index]);
      box.disabled = locked;
    });
    direction.value = intervalDirection;
    direction.disabled = locked;
  }

  return { render: whenSliceChanges(render) };
}
