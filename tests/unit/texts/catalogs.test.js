// The catalogs complete and used: every key in every language, of the same kind; every key
// read somewhere by the page (as `texts.key` in its code, or named by a data-text attribute
// of its markup) and every key read there in the catalogs; the texts that pick words from a
// table of their own answer for every value they are given; and the words that tell French
// apart, which the English tests rely on.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { drillName } from '../../../src/display/drillNames.js';
import { DRILLS } from '../../../src/practice/drills/registry.js';
import { INSTRUMENT_IDS, instrumentOf } from '../../../src/music/instruments.js';
import { LANGUAGES } from '../../../src/practice/language.js';
import { alertText } from '../../../src/runtime/alerts.js';
import { CATALOGS } from '../../../src/texts/catalog.js';
import { createSession, describeCommand } from '../practice/session.js';
import { frenchWordsIn } from './frenchWords.js';

const SRC = fileURLToPath(new URL('../../../src/', import.meta.url));
const KEYS = Object.keys(CATALOGS.fr);

function sourceFiles(folder) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const path = join(folder, entry.name);
    if (entry.isDirectory()) return entry.name === 'texts' && folder === SRC ? [] : sourceFiles(path);
    return entry.name.endsWith('.js') ? [path] : [];
  });
}

// The keys the page reads: `texts.key` in its code, data-text="key" and
// data-text-<attribute>="key" in its markup.
function keysRead() {
  const read = new Set();
  for (const file of sourceFiles(SRC)) {
    for (const [, key] of readFileSync(file, 'utf8').matchAll(/\btexts\.(\w+)/g)) read.add(key);
  }
  const markup = readFileSync(join(SRC, 'index.html'), 'utf8');
  for (const [, key] of markup.matchAll(/\sdata-text(?:-[\w-]+)?="(\w+)"/g)) read.add(key);
  return read;
}

const kind = (value) => (typeof value === 'function' ? `function of ${value.length}` : typeof value);

describe('the catalogs', () => {
  it('are one for each language of the page', () => {
    assert.deepEqual(Object.keys(CATALOGS).sort(), [...LANGUAGES].sort());
  });

  for (const [language, catalog] of Object.entries(CATALOGS)) {
    it(`${language}: every key of every other catalog, each a text or a function taking the same values`, () => {
      for (const other of Object.values(CATALOGS)) {
        assert.deepEqual(Object.keys(catalog).sort(), Object.keys(other).sort());
        for (const key of KEYS) assert.equal(kind(catalog[key]), kind(other[key]), key);
      }
      for (const key of KEYS) {
        if (typeof catalog[key] === 'string') assert.notEqual(catalog[key].trim(), '', key);
      }
    });
  }

  it('hold every key the page reads, and none that it does not', () => {
    const read = keysRead();
    assert.deepEqual([...read].filter((key) => !KEYS.includes(key)), [], 'read but in no catalog');
    assert.deepEqual(KEYS.filter((key) => !read.has(key)), [], 'in the catalogs but never read');
  });

  it('differ from French in English, but for the words both languages share', () => {
    const shared = ['drillScore', 'options', 'tenQuestions', 'twentyQuestions', 'englishNotationPicture', 'markOctave', 'instrument'];
    const same = KEYS.filter((key) => typeof CATALOGS.fr[key] === 'string' && CATALOGS.fr[key] === CATALOGS.en[key]);
    assert.deepEqual(same.sort(), shared.sort());
  });
});

describe('texts chosen from a table', () => {
  const table = (values) => values.map((value) => [value]);
  const SEMITONES = table([1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12]);
  const INSTRUMENTS = table(INSTRUMENT_IDS);
  const CAPO_FRETS = table([1, 2, 3, 4, 5, 6, 7]);
  // [key, every value it may be given]; the texts of one entry all differ.
  const DOMAINS = [
    ['intervalInFull', SEMITONES.flatMap(([semitones]) => [[{ semitones, direction: 'up' }], [{ semitones, direction: 'down' }]])],
    ['intervalShort', SEMITONES],
    ['intervalChoice', SEMITONES],
    ['answersElsewhere', [['3 réponses', null], ['3 réponses', 'la basse']]],
    ['fretPlace', table([0, 1, 18])],
    ['fretboardName', INSTRUMENTS],
    ['instrumentLabel', INSTRUMENTS],
    ['instrumentInSentence', INSTRUMENTS],
    ['capoFret', CAPO_FRETS],
    ['capoPicture', CAPO_FRETS],
    // Each instrument's tunings, told apart in its list.
    ...INSTRUMENT_IDS.map((id) => ['tuningLabel', instrumentOf(id).tunings.map((preset) => [id, preset.id])]),
  ];

  for (const [language, catalog] of Object.entries(CATALOGS)) {
    it(`${language}: answer for every value, each with its own text`, () => {
      for (const [key, cases] of DOMAINS) {
        const texts = cases.map((values) => catalog[key](...values));
        for (const text of texts) assert.doesNotMatch(text, /undefined|null|NaN/, key);
        assert.equal(new Set(texts).size, texts.length, `${key}: two values worded alike`);
      }
    });

    it(`${language}: names every drill that plays a series`, () => {
      const series = Object.values(DRILLS).filter((drill) => drill.series).map((drill) => drill.id);
      const names = series.map((id) => drillName(catalog, id));
      assert.ok(names.every((name) => typeof name === 'string' && name !== ''), names.join());
      assert.equal(new Set(names).size, series.length);
    });
  }

  it('words every alert the update can ask for, in the language it comes with', () => {
    const alerts = [
      ['noCandidate', {}],
      ['microphoneDenied', {}],
      ['noMicrophone', {}],
      ['noSoundServer', {}],
      ['soundServerLost', {}],
      ['sampleRateTooLow', { sampleRate: 8000, lowestSampleRate: 16000 }],
    ];
    for (const [message, values] of alerts) {
      const [fr, en] = ['fr', 'en'].map((language) => alertText({ message, values, language }));
      assert.notEqual(fr, en, message);
      assert.deepEqual(frenchWordsIn(en), [], en);
    }
    assert.equal(
      alertText({ message: 'sampleRateTooLow', values: { sampleRate: 8000, lowestSampleRate: 16000 }, language: 'en' }),
      'Cannot use the microphone. The device’s sample rate (8,000\u00a0Hz) is too low. It needs at least 16,000\u00a0Hz.',
    );
  });

  it('has the update ask for its alerts in the language of the page', () => {
    const session = createSession();
    session.send({ type: 'setLanguage', language: 'en' });
    session.send({ type: 'toggleMicro' });
    session.send({ type: 'microphoneFailed', reason: 'noDevice' });
    session.send({ type: 'setLanguage', language: 'fr' });
    session.send({ type: 'toggleMicro' });
    session.send({ type: 'microphoneFailed', reason: 'noDevice' });
    assert.deepEqual(session.log.filter((command) => command.type === 'alert').map(describeCommand), [
      'alert Could not open the microphone. No microphone was found.',
      "alert Impossible d'accéder au microphone. Aucun microphone n'a été trouvé.",
    ]);
  });
});

describe('the words that tell French apart', () => {
  const cases = [
    ["Nommez la note marquée : corde 3, case 5", {}, ['case 5', 'Nommez', 'la', 'marquée', 'corde']],
    ["Cette case n'est pas dans la zone de jeu", {}, ["n'e", 'Cette', 'est', 'pas', 'dans', 'la', 'de', 'jeu']],
    ['Cases', {}, ['Cases']],
    ['a letter from A to G, upper or lower case', {}, []],
    ['Écoute', {}, ['Écoute']],
    ["Monter la corde 7 d'un demi-ton", {}, ["d'u", 'Monter', 'la', 'corde', 'un', 'demi', 'ton']],
    ['Capodastre en case 3', {}, ['case 3', 'Capodastre', 'en']],
    ['Tune string 7 up a semitone; the frets behind the capo', {}, []],
    ['Find the major third above G 3, string 6, fret 3', {}, []],
    ['Time’s up: it was E 4; don’t let it ring', {}, []],
    ['Right the first time, in under 3 s: 80%', {}, []],
    ['F sharp, fa sharp 3', {}, ['fa']],
    ['F sharp, fa sharp 3', { latinNames: true }, []],
    ['string 2, fret 1: ré flat 4, wrong', { latinNames: true }, []],
    ['la dernière fausse', { latinNames: true }, ['dernière', 'fausse']],
  ];
  for (const [text, options, french] of cases) {
    it(`"${text}"${options.latinNames ? ' with Latin names' : ''}`, () => assert.deepEqual(frenchWordsIn(text, options), french));
  }
});
