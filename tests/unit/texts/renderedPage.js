// The real page (src/index.html) in a DOM without a window, with every view made as the
// page's entry makes them and drawn from the slices of a session driven through the
// update: what a user reads in a given state, without starting the program.
import { readFileSync } from 'node:fs';
import { Window } from 'happy-dom';
import '../display/fakeDocument.js';
import { DRILLS } from '../../../src/practice/drills/registry.js';
import { viewSlices } from '../../../src/practice/slices.js';

const PAGE = readFileSync(new URL('../../../src/index.html', import.meta.url), 'utf8');

const { createControlPanel } = await import('../../../src/controls/controlPanel.js');
const { createIntervalOptions } = await import('../../../src/controls/intervalOptions.js');
const { createKeyboard } = await import('../../../src/controls/keyboard.js');
const { createNeckPanel } = await import('../../../src/controls/neckPanel.js');
const { createNoteKeys } = await import('../../../src/controls/noteKeys.js');
const { createOptionsPanel } = await import('../../../src/controls/optionsPanel.js');
const { createSeriesOptions } = await import('../../../src/controls/seriesOptions.js');
const { createSettingButtons } = await import('../../../src/controls/settingButtons.js');
const { createAnnouncer } = await import('../../../src/display/announcer.js');
const { createBilanPanel } = await import('../../../src/display/bilanPanel.js');
const { createCountdownBar } = await import('../../../src/display/countdownBar.js');
const { createEndMessage } = await import('../../../src/display/endMessage.js');
const { createEndTimes } = await import('../../../src/display/endTimes.js');
const { createHeader } = await import('../../../src/display/header.js');
const { createHelpPanel } = await import('../../../src/display/helpPanel.js');
const { createMicroSettings } = await import('../../../src/display/microSettings.js');
const { createPageLanguage } = await import('../../../src/display/pageLanguage.js');
const { createScoreTable } = await import('../../../src/display/scoreTable.js');
const { createStaff } = await import('../../../src/display/staff.js');
const { createStatusLine } = await import('../../../src/display/statusLine.js');
const { createFretboard } = await import('../../../src/fingerboard/fretboard.js');
const { createPlayArea } = await import('../../../src/fingerboard/playArea.js');
const { createPresetList } = await import('../../../src/fingerboard/presetList.js');

// The views of the page, keyed as the slices name them (as src/main.js makes them).
function createViews(document) {
  const dispatch = () => {};
  return {
    fretboard: createFretboard(dispatch, document),
    playArea: createPlayArea(dispatch, document),
    presetList: createPresetList(dispatch, document),
    settingButtons: createSettingButtons(dispatch, document),
    controlPanel: createControlPanel(dispatch, document, Object.keys(DRILLS)),
    options: createOptionsPanel(dispatch, document),
    seriesOptions: createSeriesOptions(dispatch, document),
    intervalOptions: createIntervalOptions(dispatch, document),
    neckPanel: createNeckPanel(dispatch, document),
    noteKeys: createNoteKeys(dispatch, document),
    keyboard: createKeyboard(dispatch, document),
    header: createHeader(dispatch, document),
    countdown: createCountdownBar(document),
    staff: createStaff(document),
    statusLine: createStatusLine(document),
    scoreTable: createScoreTable(document),
    endMessage: createEndMessage(document),
    endTimes: createEndTimes(document),
    microSettings: createMicroSettings(dispatch, document),
    helpPanel: createHelpPanel(dispatch, document),
    bilan: createBilanPanel(dispatch, document),
    announcer: createAnnouncer(document),
    pageLanguage: createPageLanguage(document),
  };
}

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
  const views = createViews(document);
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
