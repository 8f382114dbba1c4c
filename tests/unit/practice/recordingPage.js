// Views and effects for the real controller that keep what the window would
// show (score cells, question, answer, status, marks, end message) as plain
// data and log status messages, sounds and tones in order. Display names are
// read back to pitch names, so a test can name what it expects by pitch.
import { HIGHEST_FRET } from '../../../src/music/noteTables.js';

const TURNS = 10;
const ALL_MARKS = ['active', 'partial', 'wrong'];
const LETTER_SEMITONES = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };
const SHARP_NAMES = ['C', 'C#', 'D', 'D#', 'E', 'F', 'F#', 'G', 'G#', 'A', 'A#', 'B'];

// "D<span…>♭</span><span…>(3)</span>" in English letters to "C#3".
export function pitchOfName(markup) {
  const text = markup.replace(/<[^>]*>/g, '');
  const match = /^([A-G])([♯♭]?)\((\d)\)$/.exec(text);
  if (!match) throw new Error(`not an English display name: "${text}"`);
  const [, letter, sign, octave] = match;
  // No flat name falls on a C, so the octave never changes.
  const semitone = LETTER_SEMITONES[letter] + (sign === '♯' ? 1 : sign === '♭' ? -1 : 0);
  return SHARP_NAMES[semitone] + octave;
}

const letters = (pitchName) => pitchName.replace(/[0-9]/g, '');

// The kind of answer a row is to a question, worked out from the pitch names.
export function answerKind(question, row) {
  const [asked, given] = [question.pitchName, row.pitchName];
  if (given === asked) return 'correct';
  return letters(given) === letters(asked) ? 'partial' : 'wrong';
}

const emptyCells = () => Array.from({ length: TURNS }, () => ({ content: '', state: '' }));
const noop = () => {};

export function createRecordingPage() {
  const page = {
    cells: emptyCells(),
    question: null, // the row the staff shows as the question (or the free note)
    answer: null, // { pitch, result } of the answer shown
    status: '',
    marks: new Map(), // "string/fret" -> mark
    endMessage: null,
    alerts: 0,
    // Status messages, sounds and tones in the order they came.
    log: [],
  };

  function setStatus(status, logged = true) {
    page.status = status;
    if (logged) page.log.push(`status ${status}`);
  }

  function markPosition(string, fret, mark) {
    page.marks.set(`${string}/${fret}`, mark);
  }

  const views = {
    board: {
      updateContainerClass: noop,
      createFretboard: noop,
      updateOutOfPlay: noop,
      markPositions(markOf) {
        for (let string = 1; string <= 6; string++) {
          for (let fret = 0; fret <= HIGHEST_FRET; fret++) {
            const mark = markOf(string, fret);
            if (mark) markPosition(string, fret, mark);
          }
        }
      },
      markPosition,
      removePositionMarks(marks = ALL_MARKS) {
        for (const [position, mark] of page.marks) {
          if (marks.includes(mark)) page.marks.delete(position);
        }
      },
    },
    playArea: { showPlayArea: noop, setSliderDirection: noop },
    presets: { listPresets: noop, showPreset: noop },
    header: {
      showSingleNote: noop,
      // The answer cell goes back to "?" with every question shown.
      showQuestionNote() {
        page.answer = null;
      },
      showAnswerNote(name, result) {
        page.answer = { pitch: pitchOfName(name), result };
      },
      clearHeaderNote() {
        page.answer = null;
      },
      renameSingleNote: noop,
      renameQuestionNote: noop,
      renameAnswerNote: noop,
    },
    staff: {
      displayNoteOnStaff(row) {
        page.question = row;
      },
      displayAnswerNoteOnStaff: noop,
      clearStaffDisplay() {
        page.question = null;
      },
      setStaffClef: noop,
    },
    status: {
      showClickPrompt: () => setStatus('prompt', false),
      showQuestionPrompt: () => setStatus('question', false),
      showOutsidePlayArea: () => setStatus('outside'),
      showCorrectAnswer: () => setStatus('correct'),
      showWrongOctave: () => setStatus('partial'),
      showWrongNote: (name) => setStatus(`wrong ${pitchOfName(name)}`),
      showFreeNote: (name) => setStatus(`free ${pitchOfName(name)}`, false),
    },
    scoreTable: {
      setScoreCell(turn, content, state) {
        page.cells[turn] = { content: content && pitchOfName(content), state };
      },
      clearScoreCells() {
        page.cells = emptyCells();
      },
      renameScoreCell: noop,
      renameOpenScoreCell: noop,
    },
    endMessage: {
      showEndGameMessage(markup) {
        page.endMessage = markup;
      },
      hideEndGameMessage() {
        page.endMessage = null;
      },
    },
    controls: {
      showMode: noop,
      showInstrument: noop,
      showView: noop,
      showNotation: noop,
      showAccidentals: noop,
      showTones: noop,
      showMicrophone: noop,
      showPanels: noop,
      lockSettings: noop,
    },
    micro: { showSensitivity: noop, showLevel: noop },
    help: { showHelp: noop, hideHelp: noop },
    alert() {
      page.alerts += 1;
    },
  };

  const effects = {
    initAudio: noop,
    resumeOnSoundSwitch: noop,
    resumeOnPositionClick: noop,
    playTargetNote: (pitchName) => page.log.push(`question tone ${pitchName}`),
    playAnswerNote: (pitchName) => page.log.push(`answer tone ${pitchName}`),
    playGameSound: (soundFile) => page.log.push(`sound ${soundFile}`),
    startMicrophone: noop,
    stopMicrophone: noop,
  };

  return { page, views, effects };
}
