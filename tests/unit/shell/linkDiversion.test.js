// The link diversion script, run against a stand-in window: which clicks it hands to
// the open-address handler, and which it leaves to the web view.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import vm from 'node:vm';

const SOURCE = readFileSync(new URL('../../../shell/link_diversion.js', import.meta.url), 'utf8');
const PAGE = 'toquelin://app/index.html';

// Loads the script into a fresh window and returns a way to click and what was posted.
function loadDiversion() {
  const posted = [];
  let clickListener = null;
  const window = {
    addEventListener(type, listener) {
      if (type === 'click') clickListener = listener;
    },
    webkit: { messageHandlers: { openAddress: { postMessage: (address) => posted.push(address) } } },
  };
  vm.runInNewContext(SOURCE, { window, URL });
  assert.ok(clickListener, 'the script listens to no click');

  function click(path, modifiers = {}) {
    const event = {
      button: 0,
      defaultPrevented: false,
      metaKey: false,
      altKey: false,
      ctrlKey: false,
      shiftKey: false,
      ...modifiers,
      composedPath: () => path,
      preventDefault() {
        this.defaultPrevented = true;
      },
    };
    const alreadyCancelled = event.defaultPrevented;
    clickListener(event);
    return { cancelled: event.defaultPrevented && !alreadyCancelled };
  }
  return { click, posted };
}

function anchor(href, target = '') {
  return {
    tagName: 'A',
    target,
    href: href === null ? '' : new URL(href, PAGE).href,
    getAttribute: (name) => (name === 'href' ? href : null),
  };
}

const span = { tagName: 'SPAN' };
const body = { tagName: 'BODY' };

const CASES = [
  { name: '_blank https link', path: [anchor('https://example.com/a?b=1', '_blank'), body], opens: 'https://example.com/a?b=1' },
  { name: '_blank http link', path: [anchor('http://example.com/', '_blank')], opens: 'http://example.com/' },
  { name: '_blank mailto link', path: [anchor('mailto:contact@example.com', '_blank')], opens: 'mailto:contact@example.com' },
  { name: '_blank tel link', path: [anchor('tel:+33123456789', '_blank')], opens: 'tel:+33123456789' },
  { name: 'target written in capitals', path: [anchor('https://example.com/', '_BLANK')], opens: 'https://example.com/' },
  { name: 'click on an element inside the link', path: [span, anchor('https://example.com/', '_blank'), body], opens: 'https://example.com/' },
  { name: 'Ctrl-click on a plain link', path: [anchor('https://example.com/')], modifiers: { ctrlKey: true }, opens: 'https://example.com/' },
  { name: 'Shift-click on a plain link', path: [anchor('https://example.com/')], modifiers: { shiftKey: true }, opens: 'https://example.com/' },
  { name: 'the nearest link wins', path: [anchor('https://inner.example/', '_blank'), anchor('https://outer.example/', '_blank')], opens: 'https://inner.example/' },

  { name: 'plain click on a plain link', path: [anchor('https://example.com/')] },
  { name: 'Alt-click', path: [anchor('https://example.com/', '_blank')], modifiers: { altKey: true } },
  { name: 'Meta-click', path: [anchor('https://example.com/', '_blank')], modifiers: { metaKey: true } },
  { name: 'middle button', path: [anchor('https://example.com/', '_blank')], modifiers: { button: 1 } },
  { name: 'click the page already cancelled', path: [anchor('https://example.com/', '_blank')], modifiers: { defaultPrevented: true } },
  { name: 'no link on the path', path: [span, body] },
  { name: 'link without address', path: [anchor(null, '_blank')] },
  { name: 'link with an empty address', path: [anchor('', '_blank')] },
  { name: 'relative link of the app', path: [anchor('help.html', '_blank')] },
  { name: 'javascript link', path: [anchor('javascript:alert(1)', '_blank')] },
  { name: 'file link', path: [anchor('file:///etc/passwd', '_blank')] },
  { name: 'data link', path: [anchor('data:text/html,x', '_blank')] },
];

test('hands only new-window or Ctrl/Shift clicks on outside links to the system', () => {
  for (const { name, path, modifiers, opens } of CASES) {
    const { click, posted } = loadDiversion();
    const { cancelled } = click(path, modifiers);
    assert.deepEqual(posted, opens ? [opens] : [], name);
    assert.equal(cancelled, Boolean(opens), `${name}: the click was ${cancelled ? '' : 'not '}cancelled`);
  }
});
