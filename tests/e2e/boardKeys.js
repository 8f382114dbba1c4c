// The fingerboard by keyboard in the real window: Tab onto it, arrows over it,
// Enter on a position, as a user without a pointer answers.
import { Key } from 'selenium-webdriver';

export const press = (driver, ...keys) => driver.actions().sendKeys(...keys).perform();

// Arrow presses that take the focus from one position to another in the
// tablature view, right-handed: down goes to higher strings, right to higher frets.
export function arrowsBetween(from, to) {
  const vertical = to.string >= from.string ? Key.ARROW_DOWN : Key.ARROW_UP;
  const horizontal = to.fret >= from.fret ? Key.ARROW_RIGHT : Key.ARROW_LEFT;
  return [
    ...Array(Math.abs(to.string - from.string)).fill(vertical),
    ...Array(Math.abs(to.fret - from.fret)).fill(horizontal),
  ];
}

// The position that has the keyboard focus, or null when the focus is off the fingerboard.
export function focusedPosition(driver) {
  return driver.executeScript(() => {
    const element = document.activeElement;
    if (!element?.matches('#fretboard .fret-button')) return null;
    return { string: Number(element.dataset.string), fret: Number(element.dataset.fret) };
  });
}

// Presses Tab until the fingerboard has the focus, at most once round the page's
// controls; resolves with the position focused.
export async function tabToFingerboard(driver) {
  for (let step = 0; step < 40; step++) {
    await press(driver, Key.TAB);
    const position = await focusedPosition(driver);
    if (position) return position;
  }
  throw new Error('Tab never reached the fingerboard');
}

// Moves the focus from where it stands on the fingerboard to `target` and presses Enter.
export async function enterPosition(driver, target) {
  const from = await focusedPosition(driver);
  if (!from) throw new Error('the fingerboard lost the focus');
  await press(driver, ...arrowsBetween(from, target), Key.ENTER);
}
