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
const slice = (changes) => ({ sensitivity: 50, meter: EMPTY_METER, inputs: [], input: '', quickDetection: false, ...changes });
const optionsOf = (list) => list.children.map((option) => [option.value, option.textContent]);

function setUp() {
  const document = createFakeDocument();
  const intents = [];
  const view = createMicroSettings((intent) => intents.push(intent), document);
  return { view, intents, byId: (id) => document.getElementById(id) };
}

it('names the input list and the quick detection', () => {
  const { byId } = setUp();
  assert.equal(byId('microphoneInputLabel').textContent, 'Entrée');
  assert.equal(byId('quickDetectionLabel').textContent, 'Détection rapide');
});

it('lists the inputs by description, the default first and marked, and shows the one in use', () => {
  const { view, byId } = setUp();
  view.render(slice({ inputs: [INPUTS[1], INPUTS[0]], input: 'usb' }));
  assert.equal(byId('microphoneInputRow').style.display, 'block');
  assert.deepEqual(optionsOf(byId('microphoneInput')), [
    ['', 'Audio interne (par défaut)'],
    ['usb', 'Scarlett 2i2'],
  ]);
  assert.equal(byId('microphoneInput').value, 'usb');
  assert.equal(byId('microphoneInput').title, 'Scarlett 2i2');

  view.render(slice({ inputs: [INPUTS[1]], input: '' }));
  assert.deepEqual(optionsOf(byId('microphoneInput')), [['', 'Entrée par défaut'], ['usb', 'Scarlett 2i2']], 'a default that is not an input');
  view.render(slice());
  assert.equal(byId('microphoneInputRow').style.display, 'none', 'nothing listed, nothing to choose');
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
