// The note keys of the drill "name the note": twelve buttons, C to B in two
// rows of six, white and black as on a keyboard, each named in the current
// notation and spelled as the slice says. A press is reported as an intent
// with the key's pitch class.
import './noteKeys.css';
import { formatSpelledName, isBlackKey } from '../music/spelledNames.js';
import { spokenSpelledName } from '../display/spokenNames.js';
import { textsOf } from '../texts/catalog.js';
import { whenSliceChanges } from '../display/whenSliceChanges.js';

// One line per notation: "C♯/D♭", "do♯/ré♭", or both lines.
function keyLabel(spellings, notation) {
  const line = (lineNotation) => spellings.map((each) => formatSpelledName(each, lineNotation)).join('/');
  if (notation === 'latin') return line('latin');
  if (notation === 'both') return `${line('anglo')}<br>${line('latin')}`;
  return line('anglo');
}

// What a screen reader says of a key: "C dièse ou D bémol", and the Latin
// names after the English ones for both notations.
function spokenKeyName(texts, spellings, notation) {
  const line = (lineNotation) => {
    const [first, second] = spellings.map((each) => spokenSpelledName(texts, each, lineNotation));
    return second === undefined ? first : texts.either(first, second);
  };
  if (notation === 'both') return `${line('anglo')}, ${line('latin')}`;
  return line(notation);
}

export function createNoteKeys(dispatch, document) {
  const pad = document.getElementById('noteKeys');
  let labelled = null;

  function createKey(texts, { pitchClass, spellings }, notation) {
    const key = document.createElement('button');
    key.className = isBlackKey(pitchClass) ? 'note-key black-key' : 'note-key white-key';
    key.innerHTML = keyLabel(spellings, notation);
    key.setAttribute('aria-label', spokenKeyName(texts, spellings, notation));
    key.addEventListener('click', () => dispatch({ type: 'pressNoteKey', pitchClass }));
    return key;
  }

  // `keys`: the twelve keys, C first, each { pitchClass, spellings }; laid
  // out anew only when they, the notation or the language change.
  function render({ shown, keys, notation, language }) {
    pad.style.display = shown ? 'grid' : 'none';
    if (labelled && labelled.keys === keys && labelled.notation === notation && labelled.language === language) return;
    labelled = { keys, notation, language };
    const texts = textsOf(language);
    pad.replaceChildren(...keys.map((key) => createKey(texts, key, notation)));
  }

  return { render: whenSliceChanges(render) };
}
