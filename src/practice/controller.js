// The page's controller. Every intent (a click on the page, a slider moved, a
// note heard by the microphone) comes here; each one updates the practice
// state, tells the views what to show and runs the effects (tones, game
// sounds, timers, the microphone). The views and effects are handed in, so
// the same controller runs in the window and, with recording stand-ins and a
// fake clock, in the unit tests.
import { findNoteRow, noteTableFor } from '../music/noteRows.js';
import { freeExplorationSpelling, formatNoteName } from '../music/noteNames.js';
import { stringCountOf } from '../music/noteTables.js';
import { pitchMarks } from './rules/freeModeMarks.js';
import { TURNS_PER_GAME, clearScoreRecord, isInPlayArea } from './rules/gameRules.js';
import { panelDisplays } from './rules/panels.js';
import { armPendingStep, cancelPendingStep } from './pendingStep.js';
import {
  clampedHighBound,
  findPreset,
  presetAccidentalSwitches,
  presetPlayArea,
  presetsFor,
  wholeNeck,
} from './rules/presets.js';
import { createScoreGame } from './scoreGameFlow.js';
import { resetPracticeState, state } from './state.js';

const FIRST_QUESTION_DELAY_MS = 100;
const NO_PRESET_ID = 0;
const ACCIDENTAL_SWITCHES = Object.freeze({ sharp: 'includeSharp', flat: 'includeFlat' });

// `views` and `effects` are described in docs/architecture.md; `random` is a
// uniform source on [0, 1) for the score game's draws.
export function createController({ views, effects, random = Math.random }) {
  const nameOf = (row) => formatNoteName(row, state.notation, state.sharpSpelling).full;
  const inPlay = (string, fret) => isInPlayArea(state.playArea, string, fret);

  // Marks, shading, staff, header and prompt back to nothing shown; no
  // question waits any more.
  function clearHighlights() {
    views.board.removePositionMarks();
    views.board.updateOutOfPlay(inPlay);
    views.staff.clearStaffDisplay();
    views.header.clearHeaderNote(state.gameMode);
    state.currentAnswerNote = null;
    views.status.showClickPrompt();
    state.gameActive = false;
  }

  // Names `row` in the header: `libre` fills the single free-mode cell,
  // `target-question` the question cell, `answer-correct`, `answer-partial` or
  // `answer-wrong` the answer cell. With `withSound`, clicking the cell sounds
  // the row again.
  function displayHeaderNote(row, modeWord, withSound = false) {
    const replayPitch = withSound ? row.pitchName : null;
    if (modeWord === 'libre') views.header.showSingleNote(nameOf(row), replayPitch);
    else if (modeWord === 'target-question') views.header.showQuestionNote(nameOf(row), replayPitch);
    else views.header.showAnswerNote(nameOf(row), modeWord.slice('answer-'.length));
  }

  function clearFreeModeDisplay() {
    clearHighlights();
    state.currentNote = null;
  }

  const scoreGame = createScoreGame(
    { views, effects, nameOf, displayHeaderNote, clearHighlights, armPendingStep },
    random,
  );

  function resetScore() {
    clearScoreRecord(state);
    views.scoreTable.clearScoreCells();
  }

  function showPanels() {
    views.controls.showPanels(panelDisplays(state.gameMode, state.microMode));
  }

  function lockSettings(locked) {
    views.controls.lockSettings(locked, state);
  }

  // The only way a score-game step is armed at a press of Score; every mode
  // press cancels the step pending, whichever it is, before anything else.
  function armFirstQuestion() {
    armPendingStep(FIRST_QUESTION_DELAY_MS, () => {
      clearHighlights();
      scoreGame.startGame();
    });
  }

  // Pressing Score while a question is open restarts the game.
  function setMode(mode) {
    cancelPendingStep();
    if (state.gameMode === 'score' && mode === 'score' && state.gameActive) {
      resetScore();
      clearHighlights();
      armFirstQuestion();
      return;
    }
    state.gameMode = mode;
    views.controls.showMode(mode);
    showPanels();
    if (mode === 'libre') {
      lockSettings(false);
      views.endMessage.hideEndGameMessage();
      resetScore();
      clearFreeModeDisplay();
      state.gameActive = false;
    } else {
      views.endMessage.hideEndGameMessage();
      lockSettings(true);
      resetScore();
      armFirstQuestion();
    }
  }

  function displayClickedNote(row) {
    if (state.soundMode) effects.playAnswerNote(row.pitchName);
    state.sharpSpelling = freeExplorationSpelling(row);
    state.currentNote = row;
    displayHeaderNote(row, 'libre', state.soundMode);
    views.staff.displayNoteOnStaff(row, state.sharpSpelling, state.instrument);
    views.board.removePositionMarks();
    views.board.markPositions(pitchMarks(noteTableFor(state.instrument), state.playArea, row));
    views.status.showFreeNote(nameOf(row));
  }

  // A position chosen by a click or by the microphone: free exploration names
  // it, the score game takes it as the answer to the open question.
  function choosePosition(string, fret) {
    if (state.gameMode === 'libre') {
      const row = findNoteRow(noteTableFor(state.instrument), string, fret);
      if (row) displayClickedNote(row);
    } else if (state.gameMode === 'score' && state.gameActive) {
      scoreGame.checkAnswer(string, fret);
    }
  }

  // A click is the user gesture the platform may need before the output runs.
  function clickPosition(string, fret) {
    effects.resumeOnPositionClick();
    choosePosition(string, fret);
  }

  function showPlayArea() {
    views.playArea.showPlayArea(state.playArea, stringCountOf(state.instrument));
  }

  function initPresets() {
    views.presets.listPresets(presetsFor(state.instrument));
    state.presetId = NO_PRESET_ID;
    views.presets.showPreset(state.presetId);
  }

  function markAsCustom() {
    state.presetId = NO_PRESET_ID;
    views.presets.showPreset(state.presetId);
  }

  // `range` is 'strings' or 'frets'; only the high bound is ever corrected.
  function setRange(range, high, low) {
    state.playArea = { ...state.playArea, [range]: { low, high: clampedHighBound(high, low) } };
  }

  // The area shown and shaded anew; in free exploration what the last note
  // showed goes, as it may lie outside the area now.
  function afterPlayAreaChange() {
    showPlayArea();
    views.board.updateOutOfPlay(inPlay);
    if (state.gameMode === 'libre') clearFreeModeDisplay();
  }

  // A slider moved by hand, with the bounds its thumbs show.
  function movePlayArea(range, high, low) {
    setRange(range, high, low);
    markAsCustom();
    afterPlayAreaChange();
  }

  // A reset image opens its range to the whole neck.
  function resetRange(range) {
    const { low, high } = wholeNeck(state.instrument)[range];
    movePlayArea(range, high, low);
  }

  function applyPreset(id) {
    const preset = findPreset(presetsFor(state.instrument), id);
    state.presetId = preset ? id : NO_PRESET_ID;
    if (!preset) return;
    state.accidentals = presetAccidentalSwitches(preset);
    views.controls.showAccidentals(state.accidentals);
    state.playArea = presetPlayArea(preset);
    afterPlayAreaChange();
  }

  // `kind` is 'sharp' or 'flat'.
  function toggleAlteration(kind) {
    const id = ACCIDENTAL_SWITCHES[kind];
    if (!id) return;
    state.accidentals = { ...state.accidentals, [id]: !state.accidentals[id] };
    views.controls.showAccidentals(state.accidentals);
    markAsCustom();
  }

  // An instrument change opens the string range to the whole neck; the fret
  // range stays as it was.
  function setInstrument(instrument) {
    state.instrument = instrument;
    views.controls.showInstrument(instrument);
    state.playArea = { ...state.playArea, strings: wholeNeck(instrument).strings };
    showPlayArea();
    views.board.updateContainerClass(state.instrument, state.viewMode);
    views.staff.setStaffClef(instrument);
    initPresets();
    views.board.createFretboard(state.instrument, state.viewMode);
    views.board.updateOutOfPlay(inPlay);
    state.gameActive = false;
    clearFreeModeDisplay();
  }

  function setView(viewMode) {
    state.viewMode = viewMode;
    views.controls.showView(viewMode);
    views.board.updateContainerClass(state.instrument, state.viewMode);
    views.playArea.setSliderDirection(viewMode);
    views.board.createFretboard(state.instrument, state.viewMode);
    views.board.updateOutOfPlay(inPlay);
    clearFreeModeDisplay();
    state.gameActive = false;
  }

  // Replaces the names on screen only: classes, animations and click actions stay.
  function refreshNotationDisplay() {
    const inScore = state.gameMode === 'score';
    if (state.currentNote) {
      const name = nameOf(state.currentNote);
      if (!inScore) {
        views.header.renameSingleNote(name);
      } else {
        views.header.renameQuestionNote(name);
        if (state.currentTurn < TURNS_PER_GAME) views.scoreTable.renameOpenScoreCell(state.currentTurn, name);
      }
    }
    if (!inScore) return;
    if (state.currentAnswerNote) views.header.renameAnswerNote(nameOf(state.currentAnswerNote));
    state.scoreData.forEach((entry, turn) => views.scoreTable.renameScoreCell(turn, nameOf(entry.noteData)));
  }

  function setNotation(notation) {
    state.notation = notation;
    views.controls.showNotation(notation);
    refreshNotationDisplay();
  }

  // The open question is shown again, with or without its speaker; the answer
  // cell goes back to "?".
  function toggleSound() {
    state.soundMode = !state.soundMode;
    views.controls.showTones(state.soundMode);
    if (state.soundMode) {
      effects.initAudio();
      effects.resumeOnSoundSwitch();
    }
    if (state.gameMode === 'score' && state.gameActive && state.currentNote) {
      displayHeaderNote(state.currentNote, 'target-question', state.soundMode);
    }
  }

  // In the score game the panels stay as they are: the microphone settings
  // show again on the return to free exploration if the microphone is still on.
  function toggleMicro() {
    state.microMode = !state.microMode;
    views.controls.showMicrophone(state.microMode);
    if (state.gameMode === 'libre') showPanels();
    if (state.microMode) effects.startMicrophone();
    else effects.stopMicrophone();
  }

  // After a failed start: the switch and the panels as if turned off, with no
  // capture to stop.
  function microphoneFailed() {
    state.microMode = false;
    views.controls.showMicrophone(false);
    if (state.gameMode === 'libre') showPanels();
  }

  function setSensitivity(sensitivity) {
    state.sensitivity = sensitivity;
    views.micro.showSensitivity(sensitivity);
  }

  // The speaker of a header cell sounds its note again while tones are on.
  function replayNote(pitchName) {
    effects.playTargetNote(pitchName);
  }

  function openHelp() {
    views.help.showHelp();
  }

  function closeHelp() {
    views.help.hideHelp();
  }

  // The page comes up in a fixed order, every setting at its default.
  function start() {
    resetPracticeState();
    // The neck picture of the guitar in tablature view, six strings by nineteen positions.
    views.board.updateContainerClass(state.instrument, state.viewMode);
    views.board.createFretboard(state.instrument, state.viewMode);
    showPlayArea();
    // Shading; the whole neck is in play.
    views.board.updateOutOfPlay(inPlay);
    initPresets();
    // Header "?".
    views.header.clearHeaderNote(state.gameMode);
    state.currentAnswerNote = null;
    // Free exploration, as if chosen by the user.
    setMode('libre');
    views.staff.setStaffClef(state.instrument);
    // English letters, sharps and flats on.
    setNotation(state.notation);
    views.controls.showAccidentals(state.accidentals);
    // Microphone sensitivity at its launch value.
    views.micro.showSensitivity(state.sensitivity);
  }

  return {
    start,
    setMode,
    choosePosition,
    clickPosition,
    setInstrument,
    setView,
    setNotation,
    toggleAlteration,
    movePlayArea,
    resetRange,
    applyPreset,
    toggleSound,
    toggleMicro,
    microphoneFailed,
    setSensitivity,
    replayNote,
    openHelp,
    closeHelp,
  };
}
