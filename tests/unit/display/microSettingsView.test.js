// The microphone settings' input list and quick detection, drawn from their slice.
import { it } from 'node:test';
import assert from 'node:assert/strict';
import { createFakeDocument } from './fakeDocument.js';
import { createMicroSettings } from '../../../src/display/microSettings.js';
import { EMPTY_METER } from '../../../src/pitch/levelMeter.js';

const INPUTS = [
  { name: 'builtin', description: 'Audio interne', isDefault: true },
  { name: 'usb', description: 'Scarlett 2i2', isDefault: false },
];
const slice = (changes) => ({
  sensitivity: 50,
  meter: EMPTY_METER,
  inputs: [],
  input: '',
  quickDetection: false,
  language: 'fr',
  ...changes,
});
const optionsOf = (list) => list.children.map((option) => [option.value, option.textContent]);

function setUp() {
  const document = createFakeDocument();
  const intents = [];
  const view = createMicroSettings((intent) => intents.push(intent), document);
  return { view, intents, byId: (id) => document.getElementById(id) };
}

// The default's mark and the entry of a default that is not an input, in each language;
// the inputs' own descriptions are the server's, whatever the page's language.
const LISTS = [
  ['fr', ['Audio interne (par défaut)', 'Entrée par défaut']],
  ['en', ['Audio interne (default)', 'Default input']],
];

for (const [language, [marked, defaultOnly]] of LISTS) {
  it(`lists the inputs by description, the default first and marked, and shows the one in use (${language})`, () => {
    const { view, byId } = setUp();
    view.render(slice({ inputs: [INPUTS[1], INPUTS[0]], input: 'usb', language }));
    assert.equal(byId('microphoneInputRow').style.display, 'block');
    assert.deepEqual(optionsOf(byId('microphoneInput')), [
      ['', marked],
      ['usb', 'Scarlett 2i2'],
    ]);
    assert.equal(byId('microphoneInput').value, 'usb');
    assert.equal(byId('microphoneInput').title, 'Scarlett 2i2');

    view.render(slice({ inputs: [INPUTS[1]], input: '', language }));
    assert.deepEqual(optionsOf(byId('microphoneInput')), [['', defaultOnly], ['usb', 'Scarlett 2i2']], 'a default that is not an input');
    assert.equal(byId('microphoneInput').title, defaultOnly);
    view.render(slice({ language }));
    assert.equal(byId('microphoneInputRow').style.display, 'none', 'nothing listed, nothing to choose');
  });
}

it('words the list again when the language changes, the inputs the same', () => {
  const { view, byId } = setUp();
  view.render(slice({ inputs: INPUTS, language: 'fr' }));
  view.render(slice({ inputs: INPUTS, language: 'en' }));
  assert.deepEqual(optionsOf(byId('microphoneInput')), [['', 'Audio interne (default)'], ['usb', 'Scarlett 2i2']]);
  assert.equal(byId('microphoneInput').title, 'Audio interne (default)');
});

it('reports a choice of input and each click of the quick detection, whose box follows the state', () => {
  const { view, intents, byId } = setUp();
  view.render(slice({ inputs: INPUTS, quickDetection: true }));
  assert.equal(byId('quickDetection').checked, true);
  byId('microphoneInput').value = 'usb';
  byId('microphoneInput').fire('change');
  byId('quickDetection').fire('change');
  assert.deepEqual(intents, [{ type: 'chooseMicrophoneInput', input: 'usb' }, { type: 'toggleQuickDetection' }]);
  view.render(slice({ inputs: INPUTS }));
  assert.equal(byId('quickDetection').checked, false);
});
