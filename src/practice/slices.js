// The part of the state each view draws. Every field is a value of the state
// or a primitive, so a view can tell by identity that its part is unchanged.
import { presetsFor } from './rules/presets.js';
import { TURNS_PER_GAME, totalPoints } from './rules/gameRules.js';
import { noteKeys } from './rules/noteKeys.js';
import { panelDisplays } from './rules/panels.js';
import { inSeriesMode } from './series.js';

// The turn whose question waits for its first answer, or -1.
function openTurn(state) {
  const waiting = state.questionOpen && state.scoreData.length === state.currentTurn;
  return waiting && state.currentTurn < TURNS_PER_GAME ? state.currentTurn : -1;
}

// The turn whose cell shows "?" rather than the question's name, since the
// question is asked without its name until it ends; or -1.
function maskedTurn(state) {
  const masked = state.questionOpen && state.header.kind === 'pair' && state.header.question.masked;
  return masked ? state.currentTurn : -1;
}

// The drill "name the note" ends with the turns played, which Escape may cut
// short; the score game always plays its ten.
function endMessage(state) {
  return {
    shown: inSeriesMode(state) && state.currentTurn >= TURNS_PER_GAME,
    total: totalPoints(state.scoreData),
    turns: state.gameMode === 'nommer' ? state.scoreData.length : TURNS_PER_GAME,
    gameMode: state.gameMode,
  };
}

/** @param {import('./contract.js').State} state */
export function viewSlices(state) {
  const locked = inSeriesMode(state);
  return {
    fretboard: {
      instrument: state.instrument,
      viewMode: state.viewMode,
      leftHanded: state.leftHanded,
      marks: state.marks,
      playArea: state.playArea,
      boardFocus: state.boardFocus,
    },
    playArea: {
      playArea: state.playArea,
      instrument: state.instrument,
      viewMode: state.viewMode,
      leftHanded: state.leftHanded,
      locked,
    },
    presetList: { presets: presetsFor(state.instrument), presetId: state.presetId, locked },
    settingButtons: {
      instrument: state.instrument,
      viewMode: state.viewMode,
      accidentals: state.accidentals,
      locked,
    },
    controlPanel: {
      gameMode: state.gameMode,
      soundMode: state.soundMode,
      microMode: state.microMode,
      notation: state.notation,
      panels: panelDisplays(state.gameMode, state.microMode),
    },
    options: {
      optionsOpen: state.optionsOpen,
      staffAlone: state.staffAlone,
      leftHanded: state.leftHanded,
      locked,
    },
    noteKeys: { shown: state.gameMode === 'nommer', keys: noteKeys(state.accidentals), notation: state.notation },
    // Keys typed while the guide is open are not taken as names under it.
    keyboard: {
      takesNames: state.gameMode === 'nommer' && state.questionOpen && !state.helpOpen,
      typing: state.typedAnswer !== '',
    },
    header: {
      header: state.header,
      notation: state.notation,
      sharpSpelling: state.sharpSpelling,
      typedAnswer: state.typedAnswer,
    },
    staff: { staff: state.staff, instrument: state.instrument },
    statusLine: { status: state.status },
    scoreTable: {
      scoreData: state.scoreData,
      openTurn: openTurn(state),
      maskedTurn: maskedTurn(state),
      openRow: state.currentNote,
      sharpSpelling: state.sharpSpelling,
      notation: state.notation,
    },
    endMessage: endMessage(state),
    microSettings: { sensitivity: state.sensitivity, meter: state.meter },
    helpPanel: { helpOpen: state.helpOpen },
  };
}
