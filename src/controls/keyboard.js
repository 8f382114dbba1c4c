// The page's own keys. Escape closes what lies over the page or ends a series
// (the update decides which). While a drill takes names, a character is
// reported as typed, Backspace as an erase, Enter or Space as the end of a
// name; Enter and Space are taken only while a name is being typed, the rest
// of the time they press the focused control as usual. While a question with
// its speaker waits in a drill that takes positions, R sounds it again. Keys
// with Ctrl, Alt or Meta are the window's, never the page's.
import { whenSliceChanges } from '../display/whenSliceChanges.js';

const COMMIT_KEYS = Object.freeze(['Enter', ' ']);
const REPLAY_KEYS = Object.freeze(['r', 'R']);

const isCharacter = (key) => [...key].length === 1 && key !== ' ';

export function createKeyboard(dispatch, document) {
  let takesNames = false;
  let typing = false;
  let replays = false;
  // A Space taken on its way down is taken on its way up too, so the focused
  // button does not also press.
  let spaceTaken = false;

  function take(event, intent) {
    event.preventDefault();
    dispatch(intent);
  }

  function nameKey(event) {
    if (COMMIT_KEYS.includes(event.key)) {
      if (!typing) return;
      spaceTaken = event.key === ' ';
      take(event, { type: 'commitTyped' });
    } else if (event.key === 'Backspace') {
      if (typing) take(event, { type: 'eraseCharacter' });
    } else if (isCharacter(event.key)) {
      take(event, { type: 'typeCharacter', character: event.key });
    }
  }

  document.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') {
      dispatch({ type: 'escape' });
      return;
    }
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    if (takesNames) nameKey(event);
    else if (replays && REPLAY_KEYS.includes(event.key)) take(event, { type: 'replayQuestion' });
  });
  document.addEventListener('keyup', (event) => {
    if (event.key !== ' ' || !spaceTaken) return;
    spaceTaken = false;
    event.preventDefault();
  });

  // `takesNames`: a question of a drill that takes names waits; `typing`: a
  // name is begun; `replays`: R sounds the waiting question again.
  function render(slice) {
    takesNames = slice.takesNames;
    typing = slice.typing;
    replays = slice.replays;
  }

  return { render: whenSliceChanges(render) };
}
