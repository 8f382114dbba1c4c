// The page's texts by language: one catalog per language of the page, each with every key.
// Views and effects take the texts of a language from here and read them as `texts.key`.
import { EN } from './en.js';
import { FR } from './fr.js';

export const CATALOGS = Object.freeze({ fr: FR, en: EN });

// The texts of `language`; French, the page's own, where none is given.
export const textsOf = (language) => CATALOGS[language] ?? FR;
