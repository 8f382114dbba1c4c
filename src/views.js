// Every view of the page, made once and keyed as viewSlices names the parts of the state:
// the entry draws them, and the tests of the page's texts draw the same ones.
import { createControlPanel } from './controls/controlPanel.js';
import { createIntervalOptions } from './controls/intervalOptions.js';
import { createKeyboard } from './controls/keyboard.js';
import { createNeckPanel } from './controls/neckPanel.js';
import { createNoteKeys } from './controls/noteKeys.js';
import { createOptionsPanel } from './controls/optionsPanel.js';
import { createSeriesOptions } from './controls/seriesOptions.js';
import { createSettingButtons } from './controls/settingButtons.js';
import { createAnnouncer } from './display/announcer.js';
import { createBilanPanel } from './display/bilanPanel.js';
import { createCountdownBar } from './display/countdownBar.js';
import { createEndMessage } from './display/endMessage.js';
import { createEndTimes } from './display/endTimes.js';
import { createHeader } from './display/header.js';
import { createHelpPanel } from './display/helpPanel.js';
import { createMicroSettings } from './display/microSettings.js';
import { createPageLanguage } from './display/pageLanguage.js';
import { createScoreTable } from './display/scoreTable.js';
import { createStaff } from './display/staff.js';
import { createStatusLine } from './display/statusLine.js';
import { createFretboard } from './fingerboard/fretboard.js';
import { createPlayArea } from './fingerboard/playArea.js';
import { createPresetList } from './fingerboard/presetList.js';
import { DRILLS } from './practice/drills/registry.js';

/** @param {(intent: object) => void} dispatch @param {Document} document */
export function createViews(dispatch, document) {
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
    // Placed under the end message, once that one is drawn.
    endTimes: createEndTimes(document),
    microSettings: createMicroSettings(dispatch, document),
    helpPanel: createHelpPanel(dispatch, document),
    bilan: createBilanPanel(dispatch, document),
    announcer: createAnnouncer(document),
    pageLanguage: createPageLanguage(document),
  };
}
