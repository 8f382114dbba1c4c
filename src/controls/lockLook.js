// How a control shows that the score game locked it: disabled, dimmed, the
// not-allowed cursor and no pointer input. Unlocked, each kind of control has
// its own look, which the caller gives.
import './controlLock.css';

const LOCKED_OPACITY = '0.5';
/** @type {Readonly<{ opacity: string, cursor: string }>} */
export const STYLESHEET_LOOK = Object.freeze({ opacity: '', cursor: '' });

// `unlockedLook` holds the inline opacity and cursor of the unlocked control.
/**
 * @param {HTMLElement} control
 * @param {boolean} locked
 * @param {Readonly<{ opacity: string, cursor: string }>} [unlockedLook]
 */
export function showLock(control, locked, unlockedLook = STYLESHEET_LOOK) {
  if ('disabled' in control) control.disabled = locked;
  control.classList.toggle('locked', locked);
  control.style.opacity = locked ? LOCKED_OPACITY : unlockedLook.opacity;
  control.style.cursor = locked ? 'not-allowed' : unlockedLook.cursor;
}
