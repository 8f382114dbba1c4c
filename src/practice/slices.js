// The part of the state each view draws. Every field is a value of the state,
// a primitive, or a value computed from the state and kept while what it is
// computed from stays the same, so a view can tell by identity that its part
// is unchanged.
import { presetsFor } from './rules/presets.js';
import { answerTimes } from './rules/answerTimes.js';
import { totalPoints } from './rules/gameRules.js';
import { noteKeys } from './rules/noteKeys.js';
import { inputInUse } from './rules/microphoneInputs.js';
import { panelDisplays } from './rules/panels.js';
import { firstShownTurn } from './rules/seriesOptions.js';
import { positionOutcomes, sessionSummary } from './rules/sessionPicture.js';
import { inSeriesMode } from './series.js';
import { seriesAnswers } from './sessionRecord.js';

// `compute` again only when one of its arguments is not the one it had last.
function keptWhileSame(compute) {
  let lastArguments = null;
  let lastResult;
  return (...args) => {
    if (lastArguments === null || args.some((arg, index) => arg !== lastArguments[index])) {
      lastArguments = args;
      lastResult = compute(...args);
    }
    return lastResult;
  };
}

// The series' answers, by turn, for the score cells' times and the end
// message's: computed again only when an answer is recorded.
const seriesTimes = keptWhileSame((sessionAnswers, scoreData) => seriesAnswers({ sessionAnswers, scoreData }));
const seriesTimeSummary = keptWhileSame((answers) => answerTimes(answers));
const bilanMarks = keptWhileSame((sessionAnswers, instrument) =>
  positionOutcomes(sessionAnswers, instrument).map(({ string, fret, outcome, count, latest }) => ({
    string,
    fret,
    mark: `bilan-${outcome}`,
    answers: { count, latest, outcome },
  })),
);
const bilanSummary = keptWhileSame((sessionAnswers) => sessionSummary(sessionAnswers));

// The turn whose question waits for its first answer, or -1.
function openTurn(state) {
  const waiting = state.questionOpen && state.scoreData.length === state.currentTurn;
  return waiting && !state.seriesOver ? state.currentTurn : -1;
}

// The turns that have shown so far: the current one too while the series runs.
const turnsShown = (state) => (state.seriesOver ? state.currentTurn : state.currentTurn + 1);

// The turn whose cell shows "?" rather than the question's name, since the
// question is asked without its name until it ends; or -1.
function maskedTurn(state) {
  const masked = state.questionOpen && state.header.kind === 'pair' && state.header.question.masked;
  return masked ? state.currentTurn : -1;
}

// A series ends with the turns played: all of its length, or as many as came
// before Escape stopped it.
function endMessage(state) {
  return {
    shown: inSeriesMode(state) && state.seriesOver,
    total: totalPoints(state.scoreData),
    turns: state.scoreData.length,
    gameMode: state.gameMode,
  };
}

// Under the end message: the mean and the slowest of the series' answer times.
function endTimes(state) {
  const times = seriesTimeSummary(seriesTimes(state.sessionAnswers, state.scoreData));
  const shown = inSeriesMode(state) && state.seriesOver && times !== null;
  return {
    shown,
    meanMs: shown ? times.meanMs : null,
    slowestMs: shown ? times.slowest.milliseconds : null,
    slowestRow: shown ? times.slowest.question : null,
    slowestSpelling: shown ? times.slowest.sharpSpelling : null,
    notation: state.notation,
  };
}

// Ten cells: the last ten turns, the open one pulsing, each with its time.
function scoreTable(state) {
  return {
    scoreData: state.scoreData,
    firstTurn: firstShownTurn(turnsShown(state)),
    answers: seriesTimes(state.sessionAnswers, state.scoreData),
    openTurn: openTurn(state),
    maskedTurn: maskedTurn(state),
    openRow: state.currentNote,
    sharpSpelling: state.sharpSpelling,
    notation: state.notation,
  };
}

// The session's picture: the button, the panel over the page and, while it is
// open, the positions answered on the neck.
function bilan(state) {
  return {
    open: state.bilanOpen,
    enabled: !state.questionOpen,
    summary: bilanSummary(state.sessionAnswers),
    elsewhere: state.sessionAnswers.filter((answer) => answer.instrument !== state.instrument).length,
    instrument: state.instrument,
    exporting: state.exporting,
    exportResult: state.exportResult,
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
      marks: state.bilanOpen ? bilanMarks(state.sessionAnswers, state.instrument) : state.marks,
      notation: state.notation,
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
    seriesOptions: {
      seriesLength: state.seriesLength,
      countdownSeconds: state.countdownSeconds,
      targetedReview: state.targetedReview,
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
    countdown: {
      running: inSeriesMode(state) && state.questionOpen && state.countdownSeconds > 0,
      durationMs: state.countdownSeconds * 1000,
      startedAt: state.questionShownAt,
    },
    scoreTable: scoreTable(state),
    endMessage: endMessage(state),
    endTimes: endTimes(state),
    bilan: bilan(state),
    microSettings: {
      sensitivity: state.sensitivity,
      meter: state.meter,
      inputs: state.microphoneInputs,
      input: inputInUse(state.microphoneInputs, state.microphoneInput),
      quickDetection: state.quickDetection,
    },
    helpPanel: { helpOpen: state.helpOpen },
  };
}
