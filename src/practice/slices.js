// The part of the state each view draws. Every field is a value of the state,
// a primitive, or a value computed from the state and kept while what it is
// computed from stays the same, so a view can tell by identity that its part
// is unchanged.
import { announcement } from './announcements.js';
import { DRILLS, drillOf, inSeriesMode, tonesOn } from './drills/registry.js';
import { keptWhileSame } from './keptWhileSame.js';
import { instrumentOf, retunedString, tuningPresetOf, tuningSharpSpelling } from '../music/instruments.js';
import { sessionRows } from './learnerFile.js';
import { familyOf, neckOf, noteTable, openStrings, stringCount } from './neck.js';
import { presetsFor } from './rules/presets.js';
import { answerTimes } from './rules/answerTimes.js';
import { answerOfRow, historyFigures, sessionMarks } from './rules/historyPicture.js';
import { chronological, rowsOnNeck, sessionsOf } from './rules/learnerHistory.js';
import { totalPoints } from './rules/gameRules.js';
import { noteKeys } from './rules/noteKeys.js';
import { inputInUse } from './rules/microphoneInputs.js';
import { panelsShown } from './rules/panels.js';
import { firstShownTurn } from './rules/seriesOptions.js';
import { answersElsewhere, positionOutcomes, sessionSummary } from './rules/sessionPicture.js';
import { seriesAnswers } from './sessionRecord.js';
import {
  questionOpen,
  seriesScore,
  sharpSpelling,
  shownHeader,
  shownMarks,
  shownStaff,
  shownStatus,
  takesNames,
  typedAnswer,
} from './shown.js';

// The series' answers, by turn, for the score cells' times and the end
// message's: computed again only when an answer is recorded.
const seriesTimes = keptWhileSame((sessionAnswers, seriesStart) => seriesAnswers({ sessionAnswers, seriesStart }));
const seriesTimeSummary = keptWhileSame((answers) => answerTimes(answers));
const pictureMarks = (outcomes, answerOf) =>
  outcomes.map(({ string, fret, outcome, count, latest }) => ({
    string,
    fret,
    mark: `bilan-${outcome}`,
    answers: { count, latest: answerOf(latest), outcome },
  }));
const bilanMarks = keptWhileSame((sessionAnswers, neck) =>
  pictureMarks(positionOutcomes(sessionAnswers, neck), (answer) => answer),
);
const bilanSummary = keptWhileSame((sessionAnswers) => sessionSummary(sessionAnswers));
const bilanElsewhere = keptWhileSame((sessionAnswers, neck) => answersElsewhere(sessionAnswers, neck));

// Once a session file is opened, the picture goes over the whole history on
// the neck in use (its instrument in its tuning, whatever the capo): the
// files' answers and this session's. Null before.
const historyPicture = keptWhileSame((history, sessionAnswers, neck) => {
  if (history.length === 0) return null;
  const own = sessionRows(sessionAnswers);
  const all = [...history.flat(), ...own];
  const here = chronological(rowsOnNeck(all, neck));
  const sessions = sessionsOf(
    history.map((rows) => rowsOnNeck(rows, neck)),
    rowsOnNeck(own, neck),
  );
  return {
    marks: pictureMarks(positionOutcomes(here, neck), answerOfRow),
    figures: historyFigures(here),
    sessions: sessionMarks(sessions),
    elsewhere: answersElsewhere(all, neck),
  };
});
const historyOf = (state) => historyPicture(state.history, state.sessionAnswers, neckOf(state));

// The turn whose question waits for its first answer, or -1.
function openTurn(state) {
  const waiting = questionOpen(state) && seriesScore(state).length === state.currentTurn;
  return waiting && !state.seriesOver ? state.currentTurn : -1;
}

// The turns that have shown so far: the current one too while the series runs.
const turnsShown = (state) => (state.seriesOver ? state.currentTurn : state.currentTurn + 1);

// The turn whose cell shows "?" rather than the name sought, since the
// question hides it until it ends; or -1.
function maskedTurn(state) {
  const masked = questionOpen(state) && DRILLS[state.turn.drill].hidesSought(state);
  return masked ? state.currentTurn : -1;
}

// A series ends with the turns played: all of its length, or as many as came
// before Escape stopped it.
function endMessage(state) {
  const scoreData = seriesScore(state);
  return {
    shown: inSeriesMode(state) && state.seriesOver,
    total: totalPoints(scoreData),
    turns: scoreData.length,
    gameMode: state.gameMode,
    language: state.language,
  };
}

// Under the end message: the mean and the slowest of the series' answer times.
function endTimes(state) {
  const times = seriesTimeSummary(seriesTimes(state.sessionAnswers, state.seriesStart));
  const shown = inSeriesMode(state) && state.seriesOver && times !== null;
  return {
    shown,
    meanMs: shown ? times.meanMs : null,
    slowestMs: shown ? times.slowest.milliseconds : null,
    slowestRow: shown ? times.slowest.question : null,
    slowestSpelling: shown ? times.slowest.sharpSpelling : null,
    notation: state.notation,
    language: state.language,
  };
}

// Ten cells: the last ten turns, the open one pulsing, each with its time.
function scoreTable(state) {
  return {
    scoreData: seriesScore(state),
    firstTurn: firstShownTurn(turnsShown(state)),
    answers: seriesTimes(state.sessionAnswers, state.seriesStart),
    openTurn: openTurn(state),
    maskedTurn: maskedTurn(state),
    openRow: state.turn && DRILLS[state.turn.drill].sought(state.turn.asked),
    sharpSpelling: sharpSpelling(state),
    notation: state.notation,
    language: state.language,
  };
}

// The session's picture: the button, the panel over the page and, while it is
// open, the positions answered on the neck; with a file opened, the history's
// figures and sessions (`history`, else null), computed only while the
// picture is open: a long history would otherwise be gone over at every answer.
function bilan(state) {
  const history = state.bilanOpen ? historyOf(state) : null;
  return {
    open: state.bilanOpen,
    enabled: !questionOpen(state),
    summary: bilanSummary(state.sessionAnswers),
    elsewhere: history ? history.elsewhere : bilanElsewhere(state.sessionAnswers, neckOf(state)),
    neck: neckOf(state),
    history: history && history.figures,
    sessions: history && history.sessions,
    notation: state.notation,
    exporting: state.exporting,
    exportResult: state.exportResult,
    opening: state.opening,
    openResult: state.openResult,
    language: state.language,
  };
}

function bilanMarksOf(state) {
  const history = historyOf(state);
  return history ? history.marks : bilanMarks(state.sessionAnswers, neckOf(state));
}

// The options panel and its groups of options, all locked while a series runs.
function optionSlices(state, locked) {
  return {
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
      spacedReview: state.spacedReview,
      locked,
    },
    intervalOptions: {
      intervalsInPlay: state.intervalsInPlay,
      intervalDirection: state.intervalDirection,
      locked,
      language: state.language,
    },
  };
}

// Each open string, string 1 first: its row, and whether it may go a
// semitone down or up.
const retunableStrings = keptWhileSame((rows, { instrument, tuning }) =>
  rows.map((row) => ({
    row,
    lower: retunedString(instrument, tuning, row.string, -1) !== null,
    raise: retunedString(instrument, tuning, row.string, 1) !== null,
  })),
);

// The instrument panel: the neck in use, its instrument's tunings (and the
// preset it is in, or none for a custom tuning), its open strings named as
// the tuning spells them in the notation chosen, and whether a series locks it.
function neckPanel(state, locked) {
  const neck = neckOf(state);
  return {
    open: state.neckPanelOpen,
    neck,
    tunings: instrumentOf(neck.instrument).tunings,
    preset: tuningPresetOf(neck.instrument, neck.tuning) ?? null,
    openStrings: retunableStrings(openStrings(state), neck),
    sharpSpelling: tuningSharpSpelling(neck.tuning),
    notation: state.notation,
    locked,
    language: state.language,
  };
}

function controlPanel(state, drill) {
  return {
    gameMode: state.gameMode,
    soundMode: tonesOn(state),
    soundForced: drill.forcesTones,
    microMode: state.microMode,
    notation: state.notation,
    panels: panelsShown(drill.series, state.microMode),
  };
}

// The microphone's settings: its sensitivity and level, the inputs the shell lists with
// the one in use, and the quick detection.
function microSettings(state) {
  return {
    sensitivity: state.sensitivity,
    meter: state.meter,
    inputs: state.microphoneInputs,
    input: inputInUse(state.microphoneInputs, state.microphoneInput),
    quickDetection: state.quickDetection,
    language: state.language,
  };
}

/** @param {import('./contract.js').State} state */
export function viewSlices(state) {
  const locked = inSeriesMode(state);
  const strings = stringCount(state);
  const drill = drillOf(state);
  return {
    fretboard: {
      instrument: state.instrument,
      stringCount: strings,
      capo: state.capo,
      viewMode: state.viewMode,
      leftHanded: state.leftHanded,
      marks: state.bilanOpen ? bilanMarksOf(state) : shownMarks(state),
      notation: state.notation,
      playArea: state.playArea,
      boardFocus: state.boardFocus,
      table: noteTable(state),
      sharpSpelling: sharpSpelling(state),
      series: drill.series,
      language: state.language,
    },
    playArea: {
      playArea: state.playArea,
      stringCount: strings,
      viewMode: state.viewMode,
      leftHanded: state.leftHanded,
      locked,
      language: state.language,
    },
    presetList: { presets: presetsFor(state.instrument), presetId: state.presetId, locked, language: state.language },
    settingButtons: {
      family: familyOf(state),
      viewMode: state.viewMode,
      accidentals: state.accidentals,
      locked,
    },
    controlPanel: controlPanel(state, drill),
    ...optionSlices(state, locked),
    noteKeys: {
      shown: drill.series && drill.takes === 'names',
      keys: noteKeys(state.accidentals),
      notation: state.notation,
      language: state.language,
    },
    // Keys typed while the guide is open are not taken as names under it.
    keyboard: {
      takesNames: takesNames(state) && !state.helpOpen,
      typing: typedAnswer(state) !== '',
      replays: questionOpen(state) && state.turn.replay && drill.takes === 'positions' && !state.helpOpen,
    },
    header: {
      header: shownHeader(state),
      notation: state.notation,
      sharpSpelling: sharpSpelling(state),
      typedAnswer: typedAnswer(state),
      language: state.language,
    },
    staff: { staff: shownStaff(state), instrument: state.instrument },
    neckPanel: neckPanel(state, locked),
    statusLine: { status: shownStatus(state), language: state.language },
    countdown: {
      running: questionOpen(state) && state.countdownSeconds > 0,
      durationMs: state.countdownSeconds * 1000,
      startedAt: state.turn ? state.turn.askedAt : null,
    },
    scoreTable: scoreTable(state),
    endMessage: endMessage(state),
    endTimes: endTimes(state),
    bilan: bilan(state),
    microSettings: microSettings(state),
    helpPanel: { helpOpen: state.helpOpen, language: state.language },
    announcer: { announcement: announcement(state), notation: state.notation, language: state.language },
    pageLanguage: { language: state.language },
  };
}
