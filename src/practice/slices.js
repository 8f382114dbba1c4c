// The part of the state each view draws. Every field is a value of the state
// or a primitive, so a view can tell by identity that its part is unchanged.
import { presetsFor } from './rules/presets.js';
import { TURNS_PER_GAME, totalPoints } from './rules/gameRules.js';
import { panelDisplays } from './rules/panels.js';

// The turn whose question waits for its first answer, or -1.
function openTurn(state) {
  const waiting = state.questionOpen && state.scoreData.length === state.currentTurn;
  return waiting && state.currentTurn < TURNS_PER_GAME ? state.currentTurn : -1;
}

/** @param {import('./contract.js').State} state */
export function viewSlices(state) {
  const locked = state.gameMode === 'score';
  return {
    fretboard: {
      instrument: state.instrument,
      viewMode: state.viewMode,
      marks: state.marks,
      playArea: state.playArea,
    },
    playArea: { playArea: state.playArea, instrument: state.instrument, viewMode: state.viewMode, locked },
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
    header: { header: state.header, notation: state.notation, sharpSpelling: state.sharpSpelling },
    staff: { staff: state.staff, instrument: state.instrument },
    statusLine: { status: state.status },
    scoreTable: {
      scoreData: state.scoreData,
      openTurn: openTurn(state),
      openRow: state.currentNote,
      sharpSpelling: state.sharpSpelling,
      notation: state.notation,
    },
    endMessage: {
      shown: state.gameMode === 'score' && state.currentTurn >= TURNS_PER_GAME,
      total: totalPoints(state.scoreData),
      turns: TURNS_PER_GAME,
    },
    microSettings: { sensitivity: state.sensitivity, meter: state.meter },
    helpPanel: { helpOpen: state.helpOpen },
  };
}
