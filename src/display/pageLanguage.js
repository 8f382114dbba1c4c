// The language of the page: on its root element (<html lang>), which the platform's
// spelling, hyphenation and speech go by, and in the texts its markup holds. The markup is
// written in the language its root names (French, the page's first frame); each element of
// it that holds a text names the text's key, `data-text` for the element's own text and
// `data-text-title`, `data-text-alt`, `data-text-aria-label` for those attributes, and these
// are written again at each switch of language.
import { textsOf } from '../texts/catalog.js';
import { whenSliceChanges } from './whenSliceChanges.js';

const TEXT_ATTRIBUTES = Object.freeze(['title', 'alt', 'aria-label']);
const TEXT_NODE = 3;

// The element's own text, the first of its text nodes that holds more than white space:
// the others (the space around a child control, a "%" after a value) stay.
function ownText(element) {
  return [...element.childNodes].find((node) => node.nodeType === TEXT_NODE && node.data.trim() !== '');
}

// `text` in place of what the node holds, keeping the white space around it.
function rewrite(node, text) {
  const [, before, , after] = node.data.match(/^(\s*)([\s\S]*?)(\s*)$/);
  node.data = `${before}${text}${after}`;
}

// Every text of the markup, with where it goes and its key.
function markupTexts(document) {
  const selector = ['[data-text]', ...TEXT_ATTRIBUTES.map((name) => `[data-text-${name}]`)].join(', ');
  return [...document.querySelectorAll(selector)].flatMap((element) => [
    ...(element.dataset.text ? [{ write: (text) => rewrite(ownText(element), text), key: element.dataset.text }] : []),
    ...TEXT_ATTRIBUTES.filter((name) => element.hasAttribute(`data-text-${name}`)).map((name) => ({
      write: (text) => element.setAttribute(name, text),
      key: element.getAttribute(`data-text-${name}`),
    })),
  ]);
}

export function createPageLanguage(document) {
  const root = document.documentElement;
  const texts = markupTexts(document);
  let written = root.lang;

  function render({ language }) {
    root.lang = language;
    if (language === written) return;
    written = language;
    const catalog = textsOf(language);
    for (const { write, key } of texts) write(catalog[key]);
  }

  return { render: whenSliceChanges(render) };
}
