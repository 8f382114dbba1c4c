// The language of the page's texts on its root element (<html lang>), which the platform's
// spelling, hyphenation and speech go by.
import { whenSliceChanges } from './whenSliceChanges.js';

export function createPageLanguage(document) {
  function render({ language }) {
    document.documentElement.lang = language;
  }

  return { render: whenSliceChanges(render) };
}
