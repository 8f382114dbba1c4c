// The keys the drill "name the note" takes while it asks: a character is
// reported as typed, Backspace as an erase, Enter or Space as the end of a
// name. Enter and Space are taken only while a name is being typed; the rest
// of the time they press the focused control as usual. Keys with Ctrl, Alt
// or Meta are the window's, never the drill's. Escape is the help panel's
// listener's to report.
import { whenSliceChanges } from '../display/whenSliceChanges.js';

const COMMIT_KEYS = Object.freeze(['Enter', ' ']);

const isCharacter = (key) => [...key].length === 1 && key !== ' ';

export function createKeyboard(dispatch, document) {
  let takesNames = false;
  let typing = false;
  // A Space taken on its way down is taken on its way up too, so the focused
  // button does not also press.
  let spaceTaken = false;

  function take(event, intent) {
    event.preventDefault();
    dispatch(intent);
  }

  document.addEventListener('keydown', (event) => {
    if (!takesNames || event.ctrlKey || event.altKey || event.metaKey) return;
    if (COMMIT_KEYS.includes(event.key)) {
      if (!typing) return;
      spaceTaken = event.key === ' ';
      take(event, { type: 'commitTyped' });
    } else if (event.key === 'Backspace') {
      if (typing) take(event, { type: 'eraseCharacter' });
    } else if (isCharacter(event.key)) {
      take(event, { type: 'typeCharacter', character: event.key });
    }
  });
  document.addEventListener('keyup', (event) => {
    if (event.key !== ' ' || !spaceTaken) return;
    spaceTaken = false;
    event.preventDefault();
  });

  // `takesNames`: a question of the drill waits; `typing`: a name is begun.
  function render(slice) {
    takesNames = slice.takesNames;
    typing = slice.typing;
  }

  return { render: whenSliceChanges(render) };
}
