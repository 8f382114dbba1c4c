// Just enough of a document for the views' render: elements found by id with
// their class, inline style, content and click action. Markup is kept as
// written; text content is the markup without its tags.
import { register } from 'node:module';

// The page bundles its style sheets; here they load as empty modules.
register(
  'data:text/javascript,' +
    encodeURIComponent(`export async function load(url, context, next) {
  if (url.endsWith('.css')) return { format: 'module', source: '', shortCircuit: true };
  return next(url, context);
}`),
);

function fakeElement(id) {
  const element = {
    id,
    style: {
      setProperty(name, value) {
        element.style[name] = String(value);
      },
    },
    dataset: {},
    className: '',
    innerHTML: '',
    onclick: null,
    listeners: [],
    children: [],
    get textContent() {
      return element.innerHTML.replace(/<[^>]*>/g, '');
    },
    set textContent(text) {
      element.innerHTML = String(text);
    },
    classList: {
      contains: (name) => element.className.split(' ').includes(name),
      toggle: (name, on) => {
        const names = element.className.split(' ').filter((each) => each && each !== name);
        element.className = (on ? [...names, name] : names).join(' ');
      },
    },
    attributes: {},
    setAttribute(name, value) {
      element.attributes[name] = String(value);
    },
    getAttribute(name) {
      return element.attributes[name] ?? null;
    },
    removeAttribute(name) {
      delete element.attributes[name];
    },
    addEventListener(type, listener) {
      element.listeners.push({ type, listener });
    },
    // Runs the listeners of `type` with a stand-in event.
    fire(type, event = {}) {
      for (const each of element.listeners) if (each.type === type) each.listener({ preventDefault() {}, ...event });
    },
    contains(other) {
      return other === element || element.children.some((child) => child.contains(other));
    },
    focus() {},
    // Inside an element, as in the document: the same element for the same selector.
    querySelector: (selector) => {
      element.found ??= new Map();
      if (!element.found.has(selector)) element.found.set(selector, fakeElement(null));
      return element.found.get(selector);
    },
    replaceChildren(...children) {
      element.children = children;
      element.innerHTML = children.map((child) => child.outerHTML).join('');
    },
    get outerHTML() {
      const attributes = Object.entries(element.attributes).map(([name, value]) => ` ${name}="${value}"`);
      return `<span${attributes.join('')}>${element.innerHTML}</span>`;
    },
  };
  return element;
}

export function createFakeDocument() {
  const elements = new Map();
  const byId = (id) => {
    if (!elements.has(id)) elements.set(id, fakeElement(id));
    return elements.get(id);
  };
  const listeners = [];
  return {
    documentElement: fakeElement(null),
    getElementById: byId,
    querySelector: (selector) => byId(selector),
    createElement: () => fakeElement(null),
    addEventListener(type, listener) {
      listeners.push({ type, listener });
    },
    // Runs the document's listeners of `type`; tells whether one prevented the default.
    fire(type, event = {}) {
      let prevented = false;
      const fired = { ...event, preventDefault: () => (prevented = true) };
      for (const each of listeners) if (each.type === type) each.listener(fired);
      return prevented;
    },
  };
}
