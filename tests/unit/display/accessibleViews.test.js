// What the views tell a screen reader, on a stand-in document: the live
// region says each message once, the switches say whether they are pressed,
// the sliders say their values as places, the note keys their names in words.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { createFakeDocument } from './fakeDocument.js';
import { findNoteRow } from '../../../src/music/noteRows.js';
import { FRETBOARD_NOTES } from '../../../src/music/noteTables.js';
import { wholeNeck } from '../../../src/practice/rules/presets.js';
import { noteKeys } from '../../../src/practice/rules/noteKeys.js';
import { viewSlices } from '../../../src/practice/slices.js';
import { createSession } from '../practice/session.js';
import { FR } from '../../../src/texts/fr.js';

const { createAnnouncer } = await import('../../../src/display/announcer.js');
const { announcementText } = await import('../../../src/display/announcementTexts.js');
const { createControlPanel } = await import('../../../src/controls/controlPanel.js');
const { createSettingButtons } = await import('../../../src/controls/settingButtons.js');
const { createPlayArea } = await import('../../../src/fingerboard/playArea.js');
const { createNoteKeys } = await import('../../../src/controls/noteKeys.js');

function viewOn(create, ...more) {
  const document = createFakeDocument();
  const intents = [];
  return { document, intents, view: create((intent) => intents.push(intent), document, ...more) };
}

describe('the live region', () => {
  const region = (document) => document.getElementById('announcer');
  const said = (document) => region(document).children.map((child) => child.textContent);
  const E2 = findNoteRow(FRETBOARD_NOTES, 6, 0);
  const F2 = findNoteRow(FRETBOARD_NOTES, 6, 1);
  const freeNote = (key, row) => ({ key, kind: 'freeNote', row, sharpSpelling: true });

  it('holds one element per message, a new one for each new key, and says nothing again for the same key', () => {
    const document = createFakeDocument();
    const announcer = createAnnouncer(document);
    announcer.render({ announcement: freeNote('a', E2), notation: 'anglo' });
    const element = region(document).children[0];
    assert.deepEqual(said(document), ['E 2']);
    // The same message renamed: no new element, and the old one untouched.
    announcer.render({ announcement: freeNote('a', E2), notation: 'latin' });
    assert.equal(region(document).children[0], element);
    assert.deepEqual(said(document), ['E 2']);
    announcer.render({ announcement: freeNote('b', E2), notation: 'latin' });
    assert.notEqual(region(document).children[0], element);
    assert.deepEqual(said(document), ['mi 2']);
  });

  it('empties for nothing to say, and does not say the last message again when it comes back', () => {
    const document = createFakeDocument();
    const announcer = createAnnouncer(document);
    const message = freeNote('a', E2);
    announcer.render({ announcement: message, notation: 'anglo' });
    announcer.render({ announcement: null, notation: 'anglo' });
    assert.deepEqual(said(document), []);
    announcer.render({ announcement: message, notation: 'anglo' });
    assert.deepEqual(said(document), []);
    announcer.render({ announcement: freeNote('c', F2), notation: 'anglo' });
    assert.deepEqual(said(document), ['F 2']);
  });

  it('gets from the state a message for each note named in free exploration, not said again by a notation change', () => {
    const session = createSession();
    const announced = () => viewSlices(session.held).announcer;
    assert.equal(announced().announcement, null);
    session.send({ type: 'clickPosition', string: 6, fret: 2 });
    const first = announced().announcement;
    assert.equal(announcementText(FR, first, announced().notation), 'F dièse 2');
    session.send({ type: 'setNotation', notation: 'latin' });
    assert.equal(announced().announcement.key, first.key);
    session.send({ type: 'clickPosition', string: 6, fret: 2 });
    assert.notEqual(announced().announcement.key, first.key);
  });
});

describe('pressed states', () => {
  const pressed = (document, ids) => ids.map((id) => document.getElementById(id).getAttribute('aria-pressed'));

  it('presses the chosen mode and notation and the switches that are on', () => {
    const { document, view } = viewOn(createControlPanel, ['libre', 'score', 'nommer']);
    const slice = { gameMode: 'libre', soundMode: false, soundForced: false, microMode: false, notation: 'anglo', panels: {} };
    const ids = ['modeLibre', 'modeScore', 'modeNommer', 'modeSound', 'modeMicro', 'noteLatin', 'noteBoth', 'noteAnglo'];
    view.render(slice);
    assert.deepEqual(pressed(document, ids), ['true', 'false', 'false', 'false', 'false', 'false', 'false', 'true']);
    view.render({ ...slice, gameMode: 'nommer', soundMode: true, microMode: true, notation: 'both' });
    assert.deepEqual(pressed(document, ids), ['false', 'false', 'true', 'true', 'true', 'false', 'true', 'false']);
  });

  it('says the tones switch is unavailable while a drill holds it on, its look that of on', () => {
    const { document, view } = viewOn(createControlPanel, ['libre', 'ecoute']);
    const sound = document.getElementById('modeSound');
    const heard = () => [sound.getAttribute('aria-pressed'), sound.getAttribute('aria-disabled'), sound.style.opacity];
    const slice = { gameMode: 'libre', soundMode: false, soundForced: false, microMode: false, notation: 'anglo', panels: {} };
    view.render({ ...slice, soundMode: true });
    assert.deepEqual(heard(), ['true', null, '1']);
    view.render({ ...slice, gameMode: 'ecoute', soundMode: true, soundForced: true });
    assert.deepEqual(heard(), ['true', 'true', '1']);
    view.render(slice);
    assert.deepEqual(heard(), ['false', null, '0.5']);
  });

  it('presses the chosen instrument and view and the accidentals that are on, locked or not', () => {
    const { document, view } = viewOn(createSettingButtons);
    const ids = ['instGuitare', 'instBasse', 'viewTab', 'viewObjectif', 'includeSharp', 'includeFlat'];
    const accidentals = { includeSharp: true, includeFlat: false };
    view.render({ family: 'basse', viewMode: 'tab', accidentals, locked: false });
    assert.deepEqual(pressed(document, ids), ['false', 'true', 'true', 'false', 'true', 'false']);
    view.render({ family: 'basse', viewMode: 'objectif', accidentals: { includeSharp: false, includeFlat: true }, locked: true });
    assert.deepEqual(pressed(document, ids), ['false', 'true', 'false', 'true', 'false', 'true']);
  });
});

describe('values and names in words', () => {
  it('gives each play-area slider its value as a place, the open string as "à vide"', () => {
    const { document, view } = viewOn(createPlayArea);
    const playArea = { strings: { low: 2, high: 5 }, frets: { low: 0, high: 12 } };
    view.render({ playArea, stringCount: 6, viewMode: 'tab', leftHanded: false, locked: false });
    const valueTexts = ['minString', 'maxString', 'minFret', 'maxFret'].map((id) => document.getElementById(id).getAttribute('aria-valuetext'));
    assert.deepEqual(valueTexts, ['corde 5', 'corde 2', 'case 12', 'à vide']);
    view.render({ playArea: wholeNeck(4), stringCount: 4, viewMode: 'tab', leftHanded: false, locked: false });
    assert.equal(document.getElementById('minString').getAttribute('aria-valuetext'), 'corde 4');
  });

  it('names each note key in words, both spellings of a black key, in the notation shown', () => {
    const cases = [
      ['anglo', { includeSharp: true, includeFlat: true }, 'C dièse ou D bémol'],
      ['latin', { includeSharp: false, includeFlat: true }, 'ré bémol'],
      ['both', { includeSharp: true, includeFlat: false }, 'C dièse, do dièse'],
    ];
    for (const [notation, accidentals, blackKey] of cases) {
      const { document, view } = viewOn(createNoteKeys);
      view.render({ shown: true, keys: noteKeys(accidentals), notation });
      const names = document.getElementById('noteKeys').children.map((key) => key.getAttribute('aria-label'));
      assert.equal(names.length, 12);
      assert.equal(names[1], blackKey);
      assert.ok(names.every((name) => name && !/[♯♭]/.test(name)), names.join(' | '));
    }
  });
});
