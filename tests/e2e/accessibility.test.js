// The program as a screen reader meets it, read through AT-SPI on the accessibility bus
// and driven by its actions and keys: every control named in French with its role and
// state, the fingerboard a grid of named positions whose marks and notes are said, the
// live region that says each message once, the shell's windows, menu, guide and crash
// message. A score series and a "Nommer la note" series played by the keyboard alone,
// heard message by message; the Bilan reached by Tab at launch, and the outcomes of an
// export and of an opening said; the tones switch held by the ear drill. One launch; the program runs without NO_AT_BRIDGE.
import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { HELP_TITLE, MAIN_TITLE, launchApp, pressKey, typeText, waitFor, waitForWindows, webProcessesOf } from './harness.js';
import { openFile, saveAs } from './learnerDriver.js';
import { TIMEOUT } from './pageHelpers.js';
import { allObjects, objectWithId, startScreenReader } from './screenReader.js';
import { arrowsTo, listenTo, nearestAnswer, pitchAt, pitchOfSpokenName, placeOfName, spokenNatural } from './spokenSeries.js';

const GUITAR_STRINGS = 6;
const FRETS = 19;
const place = (string, fret) => `corde ${string}, ${fret === 0 ? 'à vide' : `case ${fret}`}`;

// Every control at launch: its role, its name, and whether it is pressed.
const CONTROLS_AT_LAUNCH = [
  ['modeLibre', 'toggle button', 'Libre', true],
  ['modeScore', 'toggle button', 'Score', false],
  ['modeSound', 'toggle button', 'Son', false],
  ['modeMicro', 'toggle button', 'Micro', false],
  ['helpButton', 'push button', 'Aide', false],
  ['stringResetImage', 'push button', 'Toutes les cordes', false],
  ['fretResetImage', 'push button', 'Toutes les cases', false],
  ['presetSelect', 'combo box', "Pré-sélections d'aire de jeu", false],
  ['noteLatin', 'toggle button', 'Notation latine', false],
  ['noteBoth', 'toggle button', 'Notation latine et anglaise', false],
  ['noteAnglo', 'toggle button', 'Notation anglaise', true],
  ['includeNatural', 'toggle button', 'Naturelles', true],
  ['includeSharp', 'toggle button', 'Dièses', true],
  ['includeFlat', 'toggle button', 'Bémols', true],
  ['instGuitare', 'toggle button', 'Guitare', true],
  ['instBasse', 'toggle button', 'Basse', false],
  ['viewTab', 'toggle button', 'Vue tablature', true],
  ['viewObjectif', 'toggle button', 'Vue objective', false],
  ['modeNommer', 'toggle button', 'Nommer la note', false],
  ['optionsButton', 'push button', 'Options', false],
  ['bilanButton', 'push button', 'Bilan', false],
];
// The play-area sliders: name, and value as text at launch.
const SLIDERS_AT_LAUNCH = [
  ['minString', 'Corde la plus grave', 'corde 6'],
  ['maxString', 'Corde la plus aiguë', 'corde 1'],
  ['minFret', 'Dernière case', 'case 18'],
  ['maxFret', 'Première case', 'à vide'],
];
const LATIN_KEYS = [
  'do',
  'do dièse ou ré bémol',
  'ré',
  'ré dièse ou mi bémol',
  'mi',
  'fa',
  'fa dièse ou sol bémol',
  'sol',
  'sol dièse ou la bémol',
  'la',
  'la dièse ou si bémol',
  'si',
];
const BILAN_POSITION = /^corde \d, (à vide|case \d+) : .+ \d, (juste en moins de 3 secondes|juste en 3 secondes ou plus|manquée)$/;
const CRASH_TITLE = "La page de Toquelin s'est arrêtée";
const reloaded = "Page de la fenêtre main rechargée : le processus web s'est arrêté (plantage)";
const givenUp =
  "Page de la fenêtre main abandonnée : le processus web s'est de nouveau arrêté (plantage) " +
  'moins de 30 s après son rechargement';

// How each score turn is answered: first answer, then the right one; or not at all
// until the countdown runs out.
const SCORE_TURNS = ['correct', 'wrong', 'partial', 'correct', 'timeUp', 'correct', 'wrong', 'correct', 'partial', 'correct'];
const FIRST_POINTS = Object.freeze({ correct: 1, partial: 0.5, wrong: 0, timeUp: 0 });
const COUNTDOWN_SECONDS = 8;
const NBSP = '\u00a0';
const SECONDS = `\\d+,\\d${NBSP}s`;
const SERIES_END = (score, turns) =>
  new RegExp(`^Série terminée : ${score} sur ${turns}\\. Temps moyen ${SECONDS} ; la plus lente, (.+), ${SECONDS}\\.$`);
const LETTERS = ['C', 'D', 'E', 'F', 'G', 'A', 'B'];
// The note keys' order, by pitch class.
const PITCH_CLASSES = ['C', 'C#', 'D', 'D#', 'E', 'F', 'F#', 'G', 'G#', 'A', 'A#', 'B'];

const isPressed = (object) => object.states.includes('pressed');
const isEnabled = (object) => object.states.includes('enabled');
const gridRows = (page) => objectWithId(page, 'fretboard').children.filter((each) => each.role === 'table row');
const gridButtons = (page) => gridRows(page).flatMap((row) => row.children.map((cell) => cell.children[0]));

let app;
let reader;
let mainWindow;
// What the live regions said from the first series played on; one listener for the
// series and the export, so that a message said again late shows in the next test's.
let spoken;

// The main page as exposed now, once `ready` accepts it.
async function mainPage(ready = () => true, what = 'the page') {
  return waitFor(
    async () => {
      // Objects may vanish under the reader while the page changes.
      const frame = await reader.tree(MAIN_TITLE).catch(() => null);
      const page = allObjects(frame).find((each) => each.role === 'document web') ?? null;
      return page && objectWithId(page, 'fretboard') && ready(page) && page;
    },
    what,
  );
}

const press = (id) => reader.press(MAIN_TITLE, { id });

// The live region's messages among the events sent since the last look.
async function liveMessages() {
  return (await reader.events()).filter((event) => event.live).map((event) => [event.id, event.live, event.text]);
}

before(async () => {
  reader = await startScreenReader();
  app = await launchApp({ env: { NO_AT_BRIDGE: null } });
  [mainWindow] = await waitForWindows(app.display, MAIN_TITLE);
  await mainPage((page) => gridRows(page).length === GUITAR_STRINGS, 'the page with its grid');
});

after(async () => {
  reader?.stop();
  // The tests share one launch: one that ended early fails every test after it, so say how.
  const ended = app?.child.exitCode ?? app?.child.signalCode ?? null;
  if (ended !== null) process.stderr.write(`The program ended during the tests (${ended}):\n${app.stderr()}\n`);
  await app?.stop();
});

describe('the page read by a screen reader', () => {
  test('names every control in French, with its role and whether it is pressed', TIMEOUT, async () => {
    const page = await mainPage();
    for (const [id, role, name, pressed] of CONTROLS_AT_LAUNCH) {
      const control = objectWithId(page, id);
      assert.deepEqual([control.role, control.name, isPressed(control)], [role, name, pressed], id);
    }
    // Always pressed, never usable: the naturals are always asked.
    assert.ok(!objectWithId(page, 'includeNatural').states.includes('enabled'));
    for (const [id, name, valueText] of SLIDERS_AT_LAUNCH) {
      const slider = objectWithId(page, id);
      assert.deepEqual([slider.role, slider.name, slider.attributes.valuetext], ['slider', name, valueText], id);
    }
    for (const control of allObjects(page).filter((each) => each.states.includes('focusable'))) {
      assert.ok(control.name.trim() !== '', `a ${control.role} without a name: ${JSON.stringify(control.attributes)}`);
      assert.doesNotMatch(control.name, /\.(png|svg|mp3)\b|media\//, 'a file name for a name');
    }
  });

  test('reaches the Bilan by Tab at launch, and in it the opening of a session file by its name', TIMEOUT, async () => {
    // The name of the object the focus goes to next, once it is `name`.
    const focusedOn = (name) =>
      waitFor(async () => (await reader.events()).some((event) => event.type.endsWith('focused') && event.name === name), `the focus on ${name}`);
    assert.ok(await reader.focus(MAIN_TITLE, { id: 'optionsButton' }));
    await focusedOn('Options');
    await pressKey(app.display, mainWindow, 'Tab');
    await focusedOn('Bilan');
    await pressKey(app.display, mainWindow, 'Return');
    await focusedOn('Fermer');
    // Back past the export, unavailable without an answer.
    await pressKey(app.display, mainWindow, 'shift+Tab');
    await focusedOn('Ouvrir une séance…');
    const bilan = await mainPage((page) => objectWithId(page, 'bilanOpen')?.states.includes('focused'), 'the open button focused');
    const open = objectWithId(bilan, 'bilanOpen');
    assert.deepEqual([open.role, open.name, isEnabled(open)], ['push button', 'Ouvrir une séance…', true]);
    assert.equal(isEnabled(objectWithId(bilan, 'bilanExport')), false);
    await pressKey(app.display, mainWindow, 'Escape');
    await mainPage((page) => objectWithId(page, 'bilanExport') === null, 'the Bilan closed');
  });

  test('shows the fingerboard as one grid of strings by frets, each position named by its place', TIMEOUT, async () => {
    const page = await mainPage();
    const grid = objectWithId(page, 'fretboard');
    assert.deepEqual([grid.role, grid.attributes['xml-roles'], grid.name], ['table', 'grid', 'Manche de la guitare']);
    const rows = gridRows(page);
    assert.equal(rows.length, GUITAR_STRINGS);
    rows.forEach((row, rowIndex) => {
      assert.equal(row.children.length, FRETS);
      row.children.forEach((cell, fret) => {
        const expected = place(rowIndex + 1, fret);
        assert.deepEqual([cell.role, cell.name], ['table cell', expected]);
        assert.deepEqual([cell.children[0].role, cell.children[0].name], ['push button', expected]);
      });
    });
  });

  test('says the pressed state of each switch and choice as it changes', TIMEOUT, async () => {
    const pressedOf = (page, ids) => ids.map((id) => isPressed(objectWithId(page, id)));
    await press('modeSound');
    await press('includeSharp');
    await press('instBasse');
    await press('viewObjectif');
    const changed = await mainPage((page) => isPressed(objectWithId(page, 'viewObjectif')), 'the objective view');
    const ids = ['modeSound', 'includeSharp', 'instGuitare', 'instBasse', 'viewTab', 'viewObjectif'];
    assert.deepEqual(pressedOf(changed, ids), [true, false, false, true, false, true]);
    // The grid follows: the bass's four strings, the lowest on top, the nut on the right.
    assert.equal(objectWithId(changed, 'fretboard').name, 'Manche de la basse');
    assert.equal(gridRows(changed).length, 4);
    assert.equal(gridRows(changed)[0].children[0].name, place(4, 18));
    assert.equal(objectWithId(changed, 'minString').attributes.valuetext, 'corde 4');

    for (const id of ['modeSound', 'includeSharp', 'instGuitare', 'viewTab']) await press(id);
    const restored = await mainPage((page) => isPressed(objectWithId(page, 'viewTab')), 'the tablature view');
    assert.deepEqual(pressedOf(restored, ids), [false, true, true, false, true, false]);
  });

  test("says a slider's new value as a place", TIMEOUT, async () => {
    assert.ok(await reader.focus(MAIN_TITLE, { id: 'maxFret' }));
    await pressKey(app.display, mainWindow, 'Right');
    const moved = await mainPage((page) => objectWithId(page, 'maxFret').value === 1, 'the first fret moved');
    assert.equal(objectWithId(moved, 'maxFret').attributes.valuetext, 'case 1');
    await press('fretResetImage');
    await mainPage((page) => objectWithId(page, 'maxFret').attributes.valuetext === 'à vide', 'the frets reset');
  });

  test('follows the focus on the grid and says each note clicked there once, a notation change saying nothing', TIMEOUT, async () => {
    await reader.events();
    assert.ok(await reader.focus(MAIN_TITLE, { id: 'helpButton' }));
    // Past the instrument panel's button, the grid's one stop.
    await pressKey(app.display, mainWindow, 'Tab');
    await pressKey(app.display, mainWindow, 'Tab');
    await pressKey(app.display, mainWindow, 'Right');
    // The reader names a focused object when it handles the event: waiting for the focus
    // before the click keeps the position's name from taking the note it is about to show.
    const focused = [];
    const heard = (wanted) => async () => {
      focused.push(...(await reader.events()));
      return focused.some(wanted);
    };
    await waitFor(heard((event) => event.type.endsWith('focused') && event.name === place(1, 1)), 'the focus moved');
    await pressKey(app.display, mainWindow, 'Return');
    const marked = await mainPage(
      (page) => gridButtons(page).some((button) => button.name.includes(':')),
      'the note marked',
    );
    await waitFor(heard((event) => event.text === 'F 4'), 'the note said');
    // The roving focus is what a screen reader follows: the grid's one stop, then the
    // arrow's neighbour, each named.
    const focusedNames = focused.filter((event) => event.type.endsWith('focused')).map((event) => event.name);
    assert.deepEqual(focusedNames.slice(-2), [place(1, 0), place(1, 1)]);
    assert.deepEqual(
      focused.filter((event) => event.live).map((event) => [event.id, event.live, event.text]),
      [['announcer', 'polite', 'F 4']],
    );
    const names = new Map(gridButtons(marked).map((button) => [button.name.split(' :')[0], button.name]));
    assert.equal(names.get(place(1, 1)), `${place(1, 1)} : F 4, unisson`);
    assert.equal(names.get(place(2, 6)), `${place(2, 6)} : F 4, unisson`);
    assert.equal(names.get(place(4, 3)), `${place(4, 3)} : F 3, octave`);
    assert.equal(names.get(place(1, 2)), place(1, 2));

    // Renamed in Latin, nothing said; the next click says its note once.
    await press('noteLatin');
    await mainPage((page) => gridButtons(page).some((button) => button.name.endsWith(': fa 4, unisson')), 'the Latin names');
    await pressKey(app.display, mainWindow, 'Return');
    const said = await waitFor(async () => {
      const messages = await liveMessages();
      return messages.length > 0 && messages;
    }, 'the second note said');
    assert.deepEqual(said, [['announcer', 'polite', 'fa 4']]);
  });

  test('names the drill\'s question "question" without its note, the note keys in words, and the Bilan\'s positions', TIMEOUT, async () => {
    await press('modeNommer');
    const asked = await mainPage(
      (page) => gridButtons(page).some((button) => button.name.endsWith(', question')),
      "the drill's question",
    );
    const questions = gridButtons(asked).filter((button) => button.name.endsWith(', question'));
    assert.equal(questions.length, 1);
    assert.match(questions[0].name, /^corde \d, (à vide|case \d+), question$/);
    assert.ok(isPressed(objectWithId(asked, 'modeNommer')));
    const keys = objectWithId(asked, 'noteKeys').children;
    assert.deepEqual(
      keys.map((key) => [key.role, key.name]),
      LATIN_KEYS.map((name) => ['push button', name]),
    );

    // One answer, the series stopped, and its position in the session's picture.
    assert.ok(await reader.press(MAIN_TITLE, { name: 'do' }));
    await pressKey(app.display, mainWindow, 'Escape');
    await mainPage((page) => objectWithId(page, 'bilanButton').states.includes('enabled'), 'the series over');
    await press('bilanButton');
    const bilan = await mainPage((page) => objectWithId(page, 'bilanExport') !== null, 'the Bilan');
    assert.deepEqual(
      ['bilanOpen', 'bilanExport', 'bilanClose'].map((id) => [objectWithId(bilan, id).role, objectWithId(bilan, id).name]),
      [
        ['push button', 'Ouvrir une séance…'],
        ['push button', 'Exporter…'],
        ['push button', 'Fermer'],
      ],
    );
    assert.ok(objectWithId(bilan, 'bilanButton').states.includes('expanded'));
    const answered = gridButtons(bilan).filter((button) => button.name.includes(':'));
    assert.equal(answered.length, 1);
    assert.match(answered[0].name, BILAN_POSITION);
    await press('bilanClose');
    await press('modeLibre');
    await mainPage((page) => isPressed(objectWithId(page, 'modeLibre')), 'free exploration again');
  });

  test('names the options and the help panel\'s controls', TIMEOUT, async () => {
    await press('optionsButton');
    const options = await mainPage((page) => objectWithId(page, 'optionStaffAlone') !== null, 'the options');
    const expected = [
      ['optionStaffAlone', 'check box', 'Portée seule'],
      ['optionLeftHanded', 'check box', 'Vue gaucher'],
      ['optionSeriesLength', 'combo box', 'Longueur de la série'],
      ['optionCountdown', 'combo box', 'Compte à rebours'],
      ['optionTargetedReview', 'check box', 'Révision ciblée'],
      ['optionsClose', 'push button', 'Fermer les options'],
    ];
    for (const [id, role, name] of expected) {
      const control = objectWithId(options, id);
      assert.equal(control.role, role, id);
      assert.ok(control.name.startsWith(name), `${id}: ${control.name}`);
    }
    assert.ok(objectWithId(options, 'optionsButton').states.includes('expanded'));
    await press('optionsClose');

    await press('helpButton');
    const help = await mainPage(
      (page) => allObjects(page).some((each) => each.name === 'Fermer le guide'),
      'the help panel',
    );
    assert.equal(allObjects(help).find((each) => each.name === 'Fermer le guide').role, 'push button');
    await reader.press(MAIN_TITLE, { name: 'Fermer le guide' });
  });
});

describe('a screen reader user practising by the keyboard alone', () => {
  // Presses `keys` (xdotool names) in the main window, one after the other.
  const keys = (...names) => pressKey(app.display, mainWindow, ...names);

  // From the help button, Tab past the instrument's button on to the grid; the position the focus lands on.
  async function tabToGrid() {
    assert.ok(await reader.focus(MAIN_TITLE, { id: 'helpButton' }));
    await spoken.focusedOn('the help button', (name) => name === 'Aide');
    await keys('Tab');
    await spoken.focusedOn("the instrument panel's button", (name) => name === 'Instrument');
    await keys('Tab');
    return placeOfName(await spoken.focusedOn('the grid', (name) => /^corde \d/.test(name)));
  }

  // The next message, from the page's live region.
  async function nextSaid(what, timeout) {
    const [id, text] = await spoken.next(what, timeout);
    assert.equal(id, 'announcer', text);
    return text;
  }

  before(async () => {
    await reader.events();
    spoken = listenTo(reader);
  });

  test('hears a score series played on the grid: each question, each result, a countdown run out and the end with its score, each once', TIMEOUT, async (t) => {
    await press('noteAnglo');
    // The countdown chosen by the keyboard in its list.
    await press('optionsButton');
    await mainPage((page) => objectWithId(page, 'optionCountdown')?.states.includes('showing'), 'the options');
    assert.ok(await reader.focus(MAIN_TITLE, { id: 'optionCountdown' }));
    await spoken.focusedOn('the countdown list', (name) => name.startsWith('Compte à rebours'));
    await keys('Down', 'Down', 'Down');
    await mainPage((page) => objectWithId(page, 'optionCountdown').name.endsWith(`${COUNTDOWN_SECONDS}${NBSP}s par note`), 'the countdown chosen');
    await press('optionsClose');

    const from = spoken.count;
    assert.ok(await reader.focus(MAIN_TITLE, { id: 'modeScore' }));
    await keys('Return');
    let at = await tabToGrid();
    const expected = [];
    const questions = [];
    // Each message heard must be the one expected next.
    const hear = async (what, wanted, timeout) => {
      const said = await nextSaid(what, timeout);
      assert.equal(said, wanted, what);
      expected.push(said);
    };
    const answerAt = async (position) => {
      await keys(...arrowsTo(at, position), 'Return');
      at = position;
    };
    for (const [turn, first] of SCORE_TURNS.entries()) {
      const question = await nextSaid(`question ${turn + 1}`);
      expected.push(question);
      const note = /^Trouvez (.+)$/.exec(question)?.[1];
      assert.ok(note, question);
      questions.push(note);
      const pitch = pitchOfSpokenName(note);
      if (first === 'timeUp') {
        await hear(`the countdown of question ${turn + 1}`, `Temps écoulé : c'était ${note}`, (COUNTDOWN_SECONDS + 5) * 1000);
        continue;
      }
      if (first !== 'correct') {
        const position = nearestAnswer(at, pitch, first);
        await answerAt(position);
        await hear(`answer ${turn + 1}`, first === 'partial' ? 'Mauvaise octave' : `Ce n'est pas ${spokenNatural(position.pitch)}`);
      }
      await answerAt(nearestAnswer(at, pitch, 'correct'));
      await hear(`answer ${turn + 1}`, 'Correct');
    }
    const total = SCORE_TURNS.reduce((sum, first) => sum + FIRST_POINTS[first], 0);
    const end = await nextSaid('the end of the series');
    const slowest = SERIES_END(String(total).replace('.', ','), SCORE_TURNS.length).exec(end);
    assert.ok(slowest, end);
    assert.ok(questions.includes(slowest[1]), `the slowest, ${slowest[1]}, was asked`);
    expected.push(end);

    await press('modeLibre');
    await mainPage((page) => isPressed(objectWithId(page, 'modeLibre')), 'free exploration again');
    await spoken.gather();
    assert.deepEqual(spoken.since(from).map(([, text]) => text), expected);
    for (const [index, said] of expected.entries()) t.diagnostic(`heard ${index + 1}: ${said}`);
  });

  test('hears a "Nommer la note" series answered by typed names and the note keys, and its end with its score', TIMEOUT, async () => {
    const from = spoken.count;
    assert.ok(await reader.focus(MAIN_TITLE, { id: 'modeNommer' }));
    await keys('Return');
    const expected = [];
    const hear = async (what, wanted) => {
      const said = await nextSaid(what);
      assert.equal(said, wanted, what);
      expected.push(said);
    };
    const askedPitch = async (turn) => {
      const question = await nextSaid(`question ${turn}`);
      expected.push(question);
      const place = /^Nommez la note marquée : (corde \d, (?:à vide|case \d+))$/.exec(question)?.[1];
      assert.ok(place, question);
      return pitchAt(placeOfName(place));
    };
    // A natural's letter ends with a space; a sharp ends the name by itself.
    const typedName = (pitchClass) => (pitchClass.includes('#') ? pitchClass : `${pitchClass} `);

    // Typed: a wrong letter, then the right name.
    const first = (await askedPitch(1)).slice(0, -1);
    const wrong = LETTERS.find((letter) => letter !== first);
    await typeText(app.display, `${wrong} `);
    await hear('the wrong name', `Ce n'est pas ${wrong}`);
    await typeText(app.display, typedName(first));
    await hear('the right name', 'Correct');

    // On the note keys, past the grid by Tab.
    const second = (await askedPitch(2)).slice(0, -1);
    await tabToGrid();
    const tabs = PITCH_CLASSES.indexOf(second) + 1;
    await keys(...Array.from({ length: tabs }, () => 'Tab'));
    // Named in words: "C", "C dièse ou D bémol".
    const keyName = second.includes('#') ? `${second[0]} dièse ou ` : second;
    await spoken.focusedOn(`the key ${second}`, (name) => name === keyName || name.startsWith(keyName));
    await keys('Return');
    await hear('the key pressed', 'Correct');

    const third = (await askedPitch(3)).slice(0, -1);
    await typeText(app.display, typedName(third));
    await hear('the third name', 'Correct');

    // Stopped at the fourth question: the three turns played are counted.
    await askedPitch(4);
    await keys('Escape');
    const end = await nextSaid('the end of the series');
    assert.match(end, SERIES_END('2', 3));
    expected.push(end);
    await press('modeLibre');
    await mainPage((page) => isPressed(objectWithId(page, 'modeLibre')), 'free exploration again');
    await spoken.gather();
    assert.deepEqual(spoken.since(from).map(([, text]) => text), expected);
  });

  test("hears the export's outcome in the Bilan, then the opening's of the file saved, each once", TIMEOUT, async () => {
    const folder = await mkdtemp(path.join(os.tmpdir(), 'toquelin-a11y-'));
    const target = path.join(folder, 'séance.csv');
    try {
      const from = spoken.count;
      await press('bilanButton');
      await mainPage((page) => objectWithId(page, 'bilanExport') !== null, 'the Bilan');
      await press('bilanExport');
      await saveAs(app.display, target);
      await spoken.next('the export under way');
      await spoken.next('the export saved', 20000);
      // The file holds this session's answers alone: each of them held already.
      await press('bilanOpen');
      await openFile(app.display, target);
      await spoken.next('the opening under way');
      const [, opened] = await spoken.next('the file opened', 20000);
      const count = /\((\d+) réponses\)/.exec(opened)?.[1];
      await press('bilanClose');
      await mainPage((page) => objectWithId(page, 'bilanExport') === null, 'the Bilan closed');
      await spoken.gather();
      assert.deepEqual(spoken.since(from), [
        ['bilanExportMessage', 'Enregistrement en cours…'],
        ['bilanExportMessage', `Fichier enregistré : ${target}`],
        ['bilanExportMessage', 'Ouverture en cours…'],
        ['bilanExportMessage', `Séance ouverte : ${target} (${count} réponses), dont ${count} déjà dans l'historique, comptées une fois.`],
      ]);
    } finally {
      await rm(folder, { recursive: true, force: true });
    }
  });

  test('hears the tones switch pressed but unavailable while the ear drill holds it on', TIMEOUT, async () => {
    await press('modeEcoute');
    const held = await mainPage((page) => isPressed(objectWithId(page, 'modeEcoute')), 'the ear drill');
    const sound = () => objectWithId(held, 'modeSound');
    assert.deepEqual([isPressed(sound()), isEnabled(sound())], [true, false]);
    // A press changes nothing: once the press after it shows, the switch is as it was.
    await press('modeSound');
    await press('noteLatin');
    const pressed = await mainPage((page) => isPressed(objectWithId(page, 'noteLatin')), 'the Latin names');
    assert.deepEqual([isPressed(objectWithId(pressed, 'modeSound')), isEnabled(objectWithId(pressed, 'modeSound'))], [true, false]);
    await press('modeLibre');
    const free = await mainPage((page) => isPressed(objectWithId(page, 'modeLibre')), 'free exploration again');
    assert.deepEqual([isPressed(objectWithId(free, 'modeSound')), isEnabled(objectWithId(free, 'modeSound'))], [false, true]);
  });
});

describe('the shell read by a screen reader', () => {
  test('names the main window and its menu, and opens a guide navigable by its headings', TIMEOUT, async () => {
    const frame = await reader.tree(MAIN_TITLE);
    assert.equal(frame.role, 'frame');
    const menuBar = allObjects(frame).find((each) => each.role === 'menu bar');
    assert.equal(menuBar.name, 'Menu');
    assert.deepEqual(
      allObjects(menuBar)
        .slice(1)
        .map((each) => [each.role, each.name]),
      [
        ['menu', 'Aide'],
        ['menu item', "Guide d'utilisation"],
        ['menu item', 'Quitter'],
        ['menu', 'Langue / Language'],
        ['radio menu item', 'Français'],
        ['radio menu item', 'English'],
      ],
    );

    await pressKey(app.display, mainWindow, 'F1');
    const guide = await waitFor(async () => {
      const helpFrame = await reader.tree(HELP_TITLE);
      const headings = allObjects(helpFrame).filter((each) => each.role === 'heading');
      return headings.length > 0 && { helpFrame, headings };
    }, 'the guide in its window');
    assert.equal(guide.helpFrame.role, 'frame');
    const levels = guide.headings.map((heading) => Number(heading.attributes.level));
    assert.equal(levels[0], 1);
    levels.slice(1).forEach((level, index) => assert.ok(level >= 2 && level <= levels[index] + 1, `heading ${index + 1}`));
    const sections = guide.headings.filter((heading) => heading.attributes.level === '2').map((heading) => heading.name.trim());
    assert.ok(sections.includes("Avec un lecteur d'écran"), sections.join(' | '));
  });

  test('presents the message of a page that keeps ending as an alert with its title', TIMEOUT, async () => {
    const [, help] = await webProcessesOf(app.child.pid);
    const killMain = async (line) => {
      const [web] = (await webProcessesOf(app.child.pid)).filter((pid) => pid !== help);
      const from = app.stdout().length;
      process.kill(web, 'SIGKILL');
      await waitFor(() => app.stdout().slice(from).includes(`${line}\n`), `the line "${line}"`);
    };
    await killMain(reloaded);
    await mainPage();
    await killMain(givenUp);
    const alert = await waitFor(async () => {
      const frame = await reader.tree(MAIN_TITLE).catch(() => null);
      return allObjects(frame).find((each) => each.role === 'alert');
    }, 'the message');
    assert.equal(alert.name, CRASH_TITLE);
    assert.match(alert.description, /^Elle s'est de nouveau arrêtée/);
    assert.deepEqual(
      allObjects(alert)
        .filter((each) => each.role === 'push button')
        .map((each) => each.name),
      ['Recharger', 'Quitter'],
    );
  });
});
