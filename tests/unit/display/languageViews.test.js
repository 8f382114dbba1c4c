// The help panel draws the guide of the page's language.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { createFakeDocument } from './fakeDocument.js';

const { createHelpPanel } = await import('../../../src/display/helpPanel.js');

describe('the help panel', () => {
  it('shows the guide of the language, and the other one at a switch while it is open', () => {
    const document = createFakeDocument();
    const panel = createHelpPanel(() => {}, document);
    const frame = document.getElementById('helpFrame');
    const modal = document.getElementById('helpModal');
    const steps = [
      // [slice, frame address, panel shown]
      [{ helpOpen: false, language: 'en' }, undefined, undefined],
      [{ helpOpen: true, language: 'en' }, 'help-en.html', 'block'],
      [{ helpOpen: true, language: 'fr' }, 'help.html', 'block'],
      [{ helpOpen: false, language: 'fr' }, '', 'none'],
      [{ helpOpen: false, language: 'en' }, '', 'none'],
      [{ helpOpen: true, language: 'en' }, 'help-en.html', 'block'],
    ];
    for (const [slice, address, display] of steps) {
      panel.render(slice);
      assert.deepEqual([frame.src, modal.style.display], [address, display], JSON.stringify(slice));
    }
  });

  it('leaves an open guide alone while its language stays, so the reader keeps their place', () => {
    const document = createFakeDocument();
    const panel = createHelpPanel(() => {}, document);
    const frame = document.getElementById('helpFrame');
    panel.render({ helpOpen: true, language: 'en' });
    frame.src = 'help-en.html#ranges';
    panel.render({ helpOpen: true, language: 'en' });
    assert.equal(frame.src, 'help-en.html#ranges');
  });
});
