// The language of the page's texts. The desktop shell chooses it, at its launch or from its
// menu, and the page learns it as an intent. A switch changes nothing else: the series in
// progress, its score, the options and the Bilan go on as they were. Anything but a
// language of the page is ignored.
import { done } from './outcome.js';

export const LANGUAGES = Object.freeze(['fr', 'en']);

export function setLanguage(state, { language }) {
  if (!LANGUAGES.includes(language) || language === state.language) return done(state);
  return done({ ...state, language });
}
