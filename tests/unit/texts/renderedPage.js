// The real page (src/index.html) in a DOM without a window, with every view made as the
// page's entry makes them and drawn from the slices of a session driven through the
// update: what a user reads in a given state, without starting the program.
import { readFileSync } from 'node:fs';
import { Window } from 'happy-dom';
import '../display/fakeDocument.js';
import { viewSlices } from '../../../src/practice/slices.js';

const PAGE = readFileSync(new URL('../../../src/index.html', import.meta.url), 'utf8');
const { createViews } = await import('../../../src/views.js');

// The page as loaded, its views made; `render(state)` draws a state as the loop does.
export async function openPage() {
  const window = new Window({
    url: 'toquelin://app/index.html',
    settings: { disableIframePageLoading: true, disableJavaScriptEvaluation: true, disableCSSFileLoading: true },
  });
  const { document } = window;
  document.write(PAGE);
  // The preset list builds its entries as the page's Option constructor does.
  globalThis.Option = function Option(text, value) {
    const option = document.createElement('option');
    option.textContent = text;
    option.value = value;
    return option;
  };
  const views = createViews(() => {}, document);
  return {
    document,
    render(state) {
      const slices = viewSlices(state);
      for (const [name, view] of Object.entries(views)) view.render(slices[name]);
    },
    close: () => window.happyDOM.close(),
  };
}

// Attributes whose words a user reads or hears.
const READ_ATTRIBUTES = Object.freeze(['title', 'alt', 'aria-label', 'aria-valuetext', 'placeholder']);

// Where an element is: its id, or its nearest ancestor's with an id and its tag.
function place(element) {
  if (element.id) return `#${element.id}`;
  let ancestor = element.parentElement;
  while (ancestor && !ancestor.id) ancestor = ancestor.parentElement;
  const classes = element.className && typeof element.className === 'string' ? `.${element.className.trim().split(/\s+/).join('.')}` : '';
  return `${ancestor ? `#${ancestor.id} ` : ''}${element.tagName.toLowerCase()}${classes}`;
}

// Every text of the page a user may read or hear, in document order: each text node that
// holds more than white space, and each read attribute, as "where kind: text". Hidden parts
// count too: they show later with what they hold now.
export function pageTexts(document) {
  const lines = [`title: ${document.title}`];
  const walk = (node) => {
    for (const child of node.childNodes) {
      if (child.nodeType === 3) {
        if (child.data.trim() !== '') lines.push(`${place(node)} text: ${child.data}`);
      } else if (child.nodeType === 1 && !['SCRIPT', 'STYLE'].includes(child.tagName)) {
        for (const name of READ_ATTRIBUTES) {
          if (child.hasAttribute(name)) lines.push(`${place(child)} ${name}: ${child.getAttribute(name)}`);
        }
        walk(child);
      }
    }
  };
  walk(document.body);
  return lines;
}

// How `texts` differ from `reference`, each counted as often as it occurs: what they hold
// beyond it, and what of it they lack, both sorted.
export function textsApart(texts, reference) {
  const remaining = new Map();
  for (const line of reference) remaining.set(line, (remaining.get(line) ?? 0) + 1);
  const added = [];
  for (const line of texts) {
    if (remaining.get(line) > 0) remaining.set(line, remaining.get(line) - 1);
    else added.push(line);
  }
  const removed = [...remaining].flatMap(([line, count]) => Array(count).fill(line));
  return { added: added.sort(), removed: removed.sort() };
}
