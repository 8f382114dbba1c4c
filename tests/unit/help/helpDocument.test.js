import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { CATALOGS } from '../../../src/texts/catalog.js';

const SRC_DIR = new URL('../../../src/', import.meta.url);
const HELP_HTML = readFileSync(new URL('help.html', SRC_DIR), 'utf8');
const ENGLISH_HTML = readFileSync(new URL('help-en.html', SRC_DIR), 'utf8');

const NBSP = '\u00a0';

// Every picture the asset store carries; the guide may show no other.
const STORE_IMAGES = new Set([
  'logo', 'mode-libre', 'mode-score', 'mode-nommer', 'mode-intervalles', 'mode-ecoute', 'options-btn', 'son-off', 'son-on', 'micro-off', 'micro-on',
  'help-btn', 'lat', 'lat-angl', 'angl', 'nat-btn', 'sharp-btn', 'flat-btn',
  'mode-guit', 'mode-bass', 'vue-tab', 'vue-manche', 'logo-cordes', 'logo-cases',
  'neck-tab', 'neck', 'neck-basse-tab', 'neck-basse', 'portee-g-360', 'portee-f-360',
  'head', 'alt_flat', 'alt_sharp', 'octave', 'capo',
  'ligne_inf1', 'ligne_inf2', 'ligne_inf3', 'ligne_sup1', 'ligne_sup2', 'ligne_sup3',
  'icon512', 'preselect', 'explain-octave', 'icon512-compo', 'sound-on', 'sound-off',
].map((name) => `media/${name}.png`));

// Sections in reading order: heading, sub-headings, and every image with
// its displayed size (null where the picture keeps its natural size).
const OUTLINE = [
  {
    heading: 'Bienvenue',
    subHeadings: [],
    images: [['media/icon512.png', 100, 100]],
  },
  {
    heading: 'Les modes de jeu',
    subHeadings: ['Mode Libre / Réglages', 'Mode Score', 'Nommer la note', 'Intervalles', 'Écoute'],
    images: [
      ['media/mode-libre.png', 100, 80], ['media/mode-score.png', 100, 80], ['media/mode-nommer.png', 120, 60],
      ['media/mode-intervalles.png', 60, 60], ['media/mode-ecoute.png', 60, 60],
    ],
  },
  {
    heading: 'Nommer la note',
    subHeadings: ['La question', 'Répondre', 'La fin de la série'],
    images: [['media/mode-nommer.png', 120, 60]],
  },
  {
    heading: 'Intervalles',
    subHeadings: ['La question', 'Répondre'],
    images: [['media/mode-intervalles.png', 60, 60]],
  },
  {
    heading: 'Écoute',
    subHeadings: ['La question', 'Répondre'],
    images: [['media/mode-ecoute.png', 60, 60]],
  },
  {
    heading: 'Instruments et Vues',
    subHeadings: [
      'Manche Guitare', 'Manche Basse', 'Le bouton Instrument', 'Accord personnalisé', 'Capodastre', 'Vue tablature',
      'Vue objective',
    ],
    images: [
      ['media/mode-guit.png', 140, 80], ['media/mode-bass.png', 140, 80], ['media/capo.png', 20, 120],
      ['media/vue-tab.png', 80, 80], ['media/vue-manche.png', 80, 80],
    ],
  },
  {
    heading: 'Paramètres',
    subHeadings: [
      `Aire de Jeu${NBSP}: nombre de cases`, `Aire de Jeu${NBSP}: nombre de cordes`,
      'Menu Pré-Sélections', 'Notation musicale', 'Altérations',
    ],
    images: [
      ['media/logo-cases.png', 120, 60], ['media/logo-cordes.png', 120, 60],
      ['media/preselect.png', 120, 30], ['media/lat-angl.png', 60, 60],
      ['media/nat-btn.png', 40, 60], ['media/flat-btn.png', 40, 60], ['media/sharp-btn.png', 40, 60],
    ],
  },
  {
    heading: 'Options',
    subHeadings: [
      'Le bouton Options', 'Portée seule', 'Vue gaucher', 'Longueur de la série', 'Compte à rebours', 'Révision ciblée',
      'Révision espacée', 'Intervalles demandés',
    ],
    images: [['media/options-btn.png', 60, 60]],
  },
  {
    heading: 'Bilan de la séance',
    subHeadings: ['Les temps de réponse', 'Le bouton Bilan', 'Exporter', 'Votre fichier de progrès'],
    images: [],
  },
  {
    heading: ' Son et micro',
    subHeadings: ['Son', 'Micro'],
    images: [['media/son-on.png', 60, 60], ['media/micro-on.png', 60, 60]],
  },
  {
    heading: 'Tessitures',
    subHeadings: [],
    images: [['media/explain-octave.png', null, null]],
  },
  {
    heading: 'Au clavier',
    subHeadings: [],
    images: [],
  },
  {
    heading: "Avec un lecteur d'écran",
    subHeadings: [],
    images: [],
  },
  {
    heading: "Conseils d'apprentissage",
    subHeadings: [],
    images: [],
  },
];

function decodeEntities(text) {
  const NAMED = { nbsp: NBSP, amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };
  return text.replace(/&(#x[0-9a-f]+|#\d+|[a-z]+);/gi, (entity, code) => {
    if (code[0] !== '#') return NAMED[code.toLowerCase()] ?? entity;
    const isHex = code[1].toLowerCase() === 'x';
    return String.fromCodePoint(parseInt(code.slice(isHex ? 2 : 1), isHex ? 16 : 10));
  });
}

function textOf(markup) {
  return decodeEntities(markup.replace(/<[^>]*>/g, ''));
}

function attributeOf(tag, name) {
  const match = tag.match(new RegExp(`\\s${name}\\s*=\\s*"([^"]*)"`, 'i'));
  return match ? decodeEntities(match[1]) : null;
}

function innerTexts(markup, tagName) {
  const pattern = new RegExp(`<${tagName}\\b[^>]*>([\\s\\S]*?)</${tagName}>`, 'gi');
  return [...markup.matchAll(pattern)].map((match) => textOf(match[1]));
}

function imagesOf(markup) {
  return [...markup.matchAll(/<img\b[^>]*>/gi)].map(([tag]) => ({
    src: attributeOf(tag, 'src'),
    alt: attributeOf(tag, 'alt'),
    width: attributeOf(tag, 'width'),
    height: attributeOf(tag, 'height'),
  }));
}

function elementsWithClass(markup, className) {
  const pattern = new RegExp(`<(\\w+)\\b[^>]*class="${className}"[^>]*>([\\s\\S]*?)</\\1>`, 'gi');
  return [...markup.matchAll(pattern)].map((match) => ({ index: match.index, inner: match[2] }));
}

function firstBoldText(markup) {
  return innerTexts(markup, 'strong')[0];
}

const bodyOf = (html) => html.match(/<body\b[^>]*>([\s\S]*)<\/body>/i)[1];
const BODY = bodyOf(HELP_HTML);
const ENGLISH_BODY = bodyOf(ENGLISH_HTML);
// Both guides, for what holds of each.
const GUIDES = [
  ['help.html', HELP_HTML],
  ['help-en.html', ENGLISH_HTML],
];
const SECTIONS = [...BODY.matchAll(/<section\b[^>]*>([\s\S]*?)<\/section>/gi)].map((match) => ({
  index: match.index,
  inner: match[1],
}));

test('is a French page titled for the program', () => {
  assert.match(HELP_HTML, /^<!DOCTYPE html>/i);
  assert.match(HELP_HTML, /<html lang="fr">/);
  assert.match(HELP_HTML, /<meta charset="utf-8">/i);
  assert.deepEqual(innerTexts(HELP_HTML, 'title'), ['Aide - Toquelin']);
});

test('is an English page titled for the program', () => {
  assert.match(ENGLISH_HTML, /^<!DOCTYPE html>/i);
  assert.match(ENGLISH_HTML, /<html lang="en">/);
  assert.match(ENGLISH_HTML, /<meta charset="utf-8">/i);
  assert.deepEqual(innerTexts(ENGLISH_HTML, 'title'), ['Help - Toquelin']);
});

test('runs no script and loads nothing from outside', () => {
  for (const [name, html] of GUIDES) {
    assert.doesNotMatch(html, /<script\b/i, name);
    assert.doesNotMatch(html, /\son\w+\s*=/i, `inline event handler in ${name}`);
    assert.doesNotMatch(html, /javascript:/i, name);
    assert.doesNotMatch(html, /<link\b/i, name);
    const addresses = [...html.matchAll(/\s(?:src|href)\s*=\s*"([^"]*)"/gi)].map((match) => match[1]);
    assert.deepEqual(addresses.filter((address) => /^[a-z]+:/i.test(address)), ['mailto:contact@toquelin.fr'], name);
    assert.equal((html.match(/<style\b/gi) ?? []).length, 1, name);
  }
});

// The markup without its words: every element, class, picture and size in its place.
const layoutOf = (html) =>
  html
    .replace(/<title>[^<]*<\/title>/i, '')
    .replace(/<html lang="[a-z]+">/, '')
    .replace(/\salt="[^"]*"/g, ' alt=""')
    .replace(/>[^<]*</g, '><');

test('lays the English guide out as the French one: same style, elements, classes, pictures and sizes', () => {
  assert.equal(layoutOf(ENGLISH_HTML), layoutOf(HELP_HTML));
});

// The sections by heading, wherever they stand.
const section = (heading) => SECTIONS[OUTLINE.findIndex((each) => each.heading === heading)];

test('has its sections in order, with their sub-headings and images at their sizes', () => {
  assert.deepEqual(innerTexts(BODY, 'h2'), OUTLINE.map((section) => section.heading));
  assert.equal(SECTIONS.length, OUTLINE.length);
  OUTLINE.forEach((expected, index) => {
    const section = SECTIONS[index].inner;
    assert.deepEqual(innerTexts(section, 'h2'), [expected.heading]);
    assert.deepEqual(innerTexts(section, 'h3'), expected.subHeadings, expected.heading);
    // A size of null leaves the picture at whatever size the page gives it.
    const shown = imagesOf(section).map(({ src, width, height }, position) => {
      const wantsSize = expected.images[position]?.[1] !== null;
      return wantsSize ? [src, Number(width), Number(height)] : [src, null, null];
    });
    assert.deepEqual(shown, expected.images, expected.heading);
  });
});

test('puts the logo in the header band and the icon centred above the welcome heading', () => {
  const header = elementsWithClass(BODY, 'header-band');
  assert.equal(header.length, 1);
  assert.deepEqual(imagesOf(header[0].inner).map(({ src, alt }) => [src, alt]), [['media/logo.png', 'Logo Toquelin']]);

  const welcome = SECTIONS[0].inner;
  const centred = elementsWithClass(welcome, 'centered-logo');
  assert.equal(centred.length, 1);
  assert.equal(imagesOf(centred[0].inner)[0].src, 'media/icon512.png');
  assert.ok(centred[0].index < welcome.search(/<h2\b/i), 'icon comes before the heading');
});

test('references only pictures of the asset store, all present under src/media', () => {
  for (const [name, html] of GUIDES) {
    const sources = imagesOf(html).map((image) => image.src);
    assert.ok(sources.length > 0, name);
    const problems = sources.flatMap((src) => {
      if (!STORE_IMAGES.has(src)) return [`${src} is not a store asset`];
      if (!existsSync(new URL(src, SRC_DIR))) return [`${src} is missing from src/media`];
      return [];
    });
    assert.deepEqual(problems, [], name);
  }
});

test('gives every image an alternative text, the same ones empty in both guides', () => {
  for (const [name, html] of GUIDES) {
    const withoutAlt = imagesOf(html).filter((image) => image.alt === null).map((image) => image.src);
    assert.deepEqual(withoutAlt, [], name);
  }
  const described = (html) => imagesOf(html).map((image) => image.alt !== '');
  assert.deepEqual(described(ENGLISH_HTML), described(HELP_HTML));
  assert.deepEqual(imagesOf(elementsWithClass(ENGLISH_BODY, 'header-band')[0].inner).map(({ alt }) => alt), ['Toquelin logo']);
});

test('presents the modes and drills as cards titled by their sub-headings', () => {
  const cards = elementsWithClass(section('Les modes de jeu').inner, 'mode-card');
  assert.deepEqual(
    cards.map((card) => innerTexts(card.inner, 'h3')),
    [['Mode Libre / Réglages'], ['Mode Score'], ['Nommer la note'], ['Intervalles'], ['Écoute']],
  );
});

test('labels the tip and warning boxes and places them in their sections', () => {
  const cases = [
    {
      className: 'tip-box',
      labels: [`Ce qui est juste${NBSP}:`, `Pour débuter${NBSP}:`, `Pour progresser${NBSP}:`, `Lecture${NBSP}:`],
    },
    { className: 'warning-box', labels: [`Note${NBSP}:`, `Important${NBSP}: `] },
  ];
  for (const { className, labels } of cases) {
    const boxes = elementsWithClass(BODY, className);
    assert.deepEqual(boxes.map((box) => firstBoldText(box.inner)), labels, className);
  }

  const [settings, sound, ranges, advice] = ['Paramètres', ' Son et micro', 'Tessitures', "Conseils d'apprentissage"].map(section);
  assert.equal(elementsWithClass(settings.inner, 'warning-box').length, 1, 'Note box inside the settings section');
  assert.equal(elementsWithClass(advice.inner, 'tip-box').length, 3, 'tip boxes inside the advice section');
  assert.equal(elementsWithClass(section('Nommer la note').inner, 'tip-box').length, 1, 'what is right, in the drill');

  const important = elementsWithClass(BODY, 'warning-box')[1];
  const soundEnd = sound.index + BODY.slice(sound.index).indexOf('</section>');
  assert.ok(important.index > soundEnd && important.index < ranges.index,
    'Important box between the sound section and the next one, outside both');
});

const listLabels = (markup) => [...markup.matchAll(/<li\b[^>]*>([\s\S]*?)<\/li>/gi)].map((match) => firstBoldText(match[1]));

test('lists the three microphone precautions under their bold labels', () => {
  const sound = section(' Son et micro').inner;
  assert.deepEqual(listLabels(sound), [`Mode de jeu${NBSP}: `, "Microphone de l'appareil", `Carte-son${NBSP}: `]);
});

test('lists the keys of the page under their bold labels', () => {
  assert.deepEqual(listLabels(section('Au clavier').inner), [
    `Tab et Maj+Tab${NBSP}: `, `Entrée ou Espace${NBSP}: `, `Flèches, sur le manche${NBSP}: `,
    `Entrée, sur le manche${NBSP}: `, `Lettres, syllabes, # et b${NBSP}: `, `R${NBSP}: `, `Échap${NBSP}: `,
    `F1 et Ctrl+Q${NBSP}: `,
  ]);
});

test('states the ranges, penalties and sensitivity the program actually has', () => {
  const text = textOf(BODY).replace(/[ \t\r\n]+/g, ' ');
  const FACTS = [
    [/basse à quatre cordes va de mi1 à do♯4/, 'bass range E1 to C#4'],
    [/guitare de mi2 à la♯5/, 'guitar range E2 to A#5'],
    [/série de 10 notes/, 'ten questions per game'],
    [/mauvaise note coûte 1 point, une mauvaise octave 0,5 point/, 'penalties'],
    [/100\u00a0% est le réglage le plus sensible/, 'sensitivity 100 % is the most sensitive'],
    [/seuls le son, le micro et la notation restent utilisables/, 'controls left usable during a game'],
    [/do♯ comme ré♭, mi♯ comme fa, si♯ comme do/, 'any spelling of the right pitch is right'],
    [/après une seconde de pause/, 'a bare typed name commits after one second'],
    [/La touche Échap arrête la série plus tôt\u00a0: le score compte alors les questions jouées/, 'Escape ends the drill'],
    [/compte 10 ou 20 questions, ou se poursuit sans fin/, 'the series lengths offered'],
    [/le tableau des scores montre les dix dernières/, 'the table shows the last ten turns'],
    [/Chaque question vous laisse 3, 5 ou 8 secondes/, 'the countdowns offered'],
    [/Le temps écoulé, la réponse s'affiche .* la question compte 0/, 'a countdown that runs out scores 0'],
    [/vert, juste du premier coup en moins de 3\u00a0s\u00a0; jaune, juste mais en 3\u00a0s ou plus/, 'the Bilan\'s colours and the 3 s threshold'],
    [/3\u00a0s, le temps visé pour trouver une note, et 2\u00a0s pour une note que vous connaissez/, 'the goals on the plot'],
    [/Le fichier est écrit en entier ou pas du tout/, 'the export is whole or nothing'],
    [/Sans export demandé, Toquelin n'écrit rien/, 'nothing written without an export'],
    [/Vous choisissez où il vit, et rien n'est écrit sans la fenêtre d'enregistrement/, "the learner's file where the user chooses"],
    [/Ouvrez-le au début d'une séance .* et exportez-le à la fin/, 'open it at the start, export at the end'],
    [/Une case revient après 0, 1, 3, 7 et 14 jours selon sa boîte/, 'the boxes\' intervals'],
    [/d'abord parmi les cases dues, puis parmi celles jamais vues, puis parmi les autres/, 'the spaced draw\'s order'],
    [/de la seconde mineure à l'octave, et leur sens \(au-dessus, en dessous ou les deux\)/, 'the intervals and directions offered'],
    [/au départ, tous, au-dessus/, 'the intervals in play at launch'],
    [/la tierce majeure au-dessus de mi est sol♯, pas la♭/, 'the note sought spelled by its interval'],
    [/la touche R, rejoue la note/, 'R replays the ear question'],
  ];
  for (const [pattern, fact] of FACTS) assert.ok(pattern.test(text), fact);
});

test('ends with a footer holding the contact mail link', () => {
  for (const [name, html] of GUIDES) {
    const body = bodyOf(html);
    const footer = elementsWithClass(body, 'footer-band');
    assert.equal(footer.length, 1, name);
    assert.ok(footer[0].index > body.lastIndexOf('</main>'), `footer after the content box in ${name}`);
    const link = footer[0].inner.match(/<a\b[^>]*>/i);
    assert.ok(link, `mail link in ${name}`);
    assert.equal(attributeOf(link[0], 'href'), 'mailto:contact@toquelin.fr', name);
    // Only links opening a new window are handed to the system's mail program.
    assert.equal(attributeOf(link[0], 'target'), '_blank', name);
  }
});

test('follows French typography: a non-breaking space before : ; ! ? » and after «', () => {
  const text = textOf(BODY.replace(/<style\b[\s\S]*?<\/style>/gi, ''));
  const offences = [...text.matchAll(/.{0,20}(?:[^\u00a0\u202f][:;!?»]|«[^\u00a0\u202f]).{0,5}/g)]
    .map((match) => match[0]);
  assert.deepEqual(offences, []);
});

// What a reader of the English guide reads: its text, the title and the pictures' descriptions.
function readText(html) {
  const alts = imagesOf(html).map((image) => image.alt);
  return [...innerTexts(html, 'title'), textOf(bodyOf(html)), ...alts].join(' ').replace(/[ \t\r\n\u00a0]+/g, ' ');
}

test('leaves no French in the English guide', () => {
  // The Latin notation's syllables are names the English guide gives too.
  const LATIN_NOTE = /(?<!\p{L})(?:do|ré|re|mi|fa|sol|la|si)(?!\p{L})/gu;
  const text = readText(ENGLISH_HTML).replace(LATIN_NOTE, '');
  const accented = [...text.matchAll(/.{0,15}[àâäçéèêëîïôöùûüÿœæ].{0,15}/giu)].map((match) => match[0]);
  assert.deepEqual(accented, []);
  // Words of French sentences that no English one here holds.
  const FRENCH_WORDS = new Set([
    'le', 'les', 'de', 'des', 'du', 'un', 'une', 'au', 'aux', 'en', 'et', 'ou', 'est', 'sont', 'il', 'ne',
    'se', 'ce', 'cette', 'ces', 'pour', 'avec', 'dans', 'sur', 'vous', 'votre', 'vos', 'qui', 'que', 'pas',
    'mais', 'leur', 'puis', 'tout', 'toute', 'chaque', 'corde', 'cordes', 'manche', 'libre', 'nommer', 'bilan',
  ]);
  const words = text.toLowerCase().match(/\p{L}+/gu);
  assert.deepEqual(words.filter((word) => FRENCH_WORDS.has(word)), []);
});

test('states the program\'s ranges, penalties and sensitivity in English too', () => {
  const text = readText(ENGLISH_HTML);
  const FACTS = [
    [/four-string bass goes from E1 to C♯4/, 'bass range E1 to C#4'],
    [/the guitar from E2 to A♯5/, 'guitar range E2 to A#5'],
    [/series of 10 notes/, 'ten questions per game'],
    [/a wrong note costs 1 point, a wrong octave 0\.5 point/, 'penalties'],
    [/100% is the most sensitive setting/, 'sensitivity 100 % is the most sensitive'],
    [/only sound, the microphone and the notation stay available/, 'controls left usable during a game'],
    [/C♯ as well as D♭, E♯ as well as F, B♯ as well as C/, 'any spelling of the right pitch is right'],
    [/after a one-second pause/, 'a bare typed name commits after one second'],
    [/The Escape key ends the series early: the score then counts the questions played/, 'Escape ends the drill'],
    [/has 10 or 20 questions, or goes on without end/, 'the series lengths offered'],
    [/the score table shows the last ten/, 'the table shows the last ten turns'],
    [/Each question gives you 3, 5 or 8 seconds/, 'the countdowns offered'],
    [/When time runs out, the answer is shown .* the question counts 0/, 'a countdown that runs out scores 0'],
    [/green, right the first time in under 3 s; yellow, right but in 3 s or more/, 'the summary\'s colours and the 3 s threshold'],
    [/3 s, the target time to find a note, and 2 s for a note you know/, 'the goals on the plot'],
    [/The file is written whole or not at all/, 'the export is whole or nothing'],
    [/Unless you ask for an export, Toquelin writes nothing/, 'nothing written without an export'],
  ];
  for (const [pattern, fact] of FACTS) assert.ok(pattern.test(text), fact);
});

// The guide names a control as the page labels it, in the page's own language: a label
// renamed in a catalog and not in its guide leaves the reader looking for a word the page
// does not show.
test('names the microphone settings as the page labels them, in each language', () => {
  for (const [name, html, texts] of [['help.html', HELP_HTML, CATALOGS.fr], ['help-en.html', ENGLISH_HTML, CATALOGS.en]]) {
    const text = readText(html);
    const bold = [...bodyOf(html).matchAll(/<strong>([^<]*)<\/strong>/g)].map((match) => match[1]);
    for (const label of [texts.microphoneInput, texts.quickDetection]) assert.ok(bold.includes(label), `${name}: ${label}`);
    const mark = texts.defaultInput('').trim();
    assert.ok(text.includes(mark), `${name}: ${mark}`);
  }
});

test('follows English typography: no space before : ; ! ?, French quotation marks nowhere', () => {
  const text = textOf(ENGLISH_BODY.replace(/<style\b[\s\S]*?<\/style>/gi, ''));
  const offences = [...text.matchAll(/.{0,20}(?:[ \u00a0\u202f][:;!?]|[«»]).{0,5}/g)].map((match) => match[0]);
  assert.deepEqual(offences, []);
});
