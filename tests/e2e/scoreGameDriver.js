// Plays the score game in the real window for the end-to-end tests: reads the
// question from the header, finds positions of each kind of answer in the note
// table, clicks them, and watches what the page does (game sounds requested,
// score-game steps waiting, uncaught errors) by wrapping page functions.
import { FRETBOARD_BASSE_NOTES, FRETBOARD_NOTES } from '../../src/music/noteTables.js';
import { waitFor, waitForTitle } from './harness.js';
import { clickPosition as clickStringFret } from './pageHelpers.js';

export const WHOLE_GUITAR = Object.freeze({ minString: 6, maxString: 1, minFret: 18, maxFret: 0 });
// Longer than the 2000 ms wait after a right answer, with room for the window.
export const PAST_NEXT_QUESTION_MS = 2600;
export const END_MESSAGE = (total) =>
  `Score final: <br>${total} / 10<br>Cliquez sur <strong>Score</strong> pour rejouer`;

const LETTER_SEMITONES = Object.freeze({ C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 });
const SYLLABLE_LETTERS = Object.freeze({ do: 'C', ré: 'D', mi: 'E', fa: 'F', sol: 'G', la: 'A', si: 'B' });
const SHARP_NAMES = Object.freeze(['C', 'C#', 'D', 'D#', 'E', 'F', 'F#', 'G', 'G#', 'A', 'A#', 'B']);

// A display name as the page shows it, in any notation ("D♭(3)", "ré♭(3)",
// "D♭ - ré♭(3)"), to its pitch name ("C#3").
export function pitchOfDisplayedName(text) {
  const match = /^([A-G]|do|ré|mi|fa|sol|la|si)([♯♭]?)(?: - \S+)?\((\d)\)$/.exec(text.trim());
  if (!match) throw new Error(`not a display name: "${text}"`);
  const [, name, sign, octave] = match;
  const letter = SYLLABLE_LETTERS[name] ?? name;
  const semitone = LETTER_SEMITONES[letter] + (sign === '♯' ? 1 : sign === '♭' ? -1 : 0);
  return SHARP_NAMES[semitone] + octave;
}

const letters = (pitchName) => pitchName.replace(/[0-9]/g, '');

// A pitch name ("C#3") to its MIDI number (49), and back.
export const midiOf = (pitchName) => SHARP_NAMES.indexOf(letters(pitchName)) + 12 * (Number(pitchName.slice(-1)) + 1);
export const pitchOfMidi = (midi) => SHARP_NAMES[midi % 12] + String(Math.floor(midi / 12) - 1);

export function answerKind(questionPitch, answerPitch) {
  if (answerPitch === questionPitch) return 'correct';
  return letters(answerPitch) === letters(questionPitch) ? 'partial' : 'wrong';
}

const positionOf = (row) => ({ string: row.string, fret: row.fret, pitch: row.pitchName });
const POSITIONS = Object.freeze({
  guitare: FRETBOARD_NOTES.map(positionOf),
  basse: FRETBOARD_BASSE_NOTES.map(positionOf),
});

export const positionsOf = (instrument) => POSITIONS[instrument];

export const insideArea = (area, { string, fret }) =>
  string >= area.maxString && string <= area.minString && fret >= area.maxFret && fret <= area.minFret;

// The guitar positions inside `area` that answer `questionPitch` with `kind`, in
// table order (the order the microphone takes them in); wrong answers are taken
// on natural notes so their names need no spelling.
export const positionsFor = (questionPitch, kind, area = WHOLE_GUITAR) =>
  POSITIONS.guitare.filter(
    (p) =>
      insideArea(area, p) &&
      answerKind(questionPitch, p.pitch) === kind &&
      (kind !== 'wrong' || !p.pitch.includes('#')),
  );

export function positionFor(questionPitch, kind, area = WHOLE_GUITAR) {
  const [position] = positionsFor(questionPitch, kind, area);
  if (!position) throw new Error(`no ${kind} answer to ${questionPitch} in the play area`);
  return position;
}

export async function waitForPage(driver) {
  await waitForTitle(driver);
  await waitFor(
    () => driver.executeScript(() => document.querySelectorAll('#fretboard .fret-button').length === 114),
    'the fingerboard grid',
  );
}

// Installed once the page is up: every game sound asked for (file, volume, and
// whether playback started), the score-game steps waiting (the only 100 ms and
// 2000 ms timers of the page), and errors nobody caught.
export function watchPage(driver) {
  return driver.executeScript(() => {
    const watch = { sounds: [], waitingSteps: new Set(), mostWaitingSteps: 0, errors: [] };
    window.scoreGameWatch = watch;

    // Each sound file is fetched and decoded once; each game sound is a buffer source
    // of the decoded file, started through the game sounds' volume. Each decoded file
    // gets a number at its first sound; each sound notes when it has been heard to its end.
    const fileOfBytes = new WeakMap();
    const fileOfBuffer = new WeakMap();
    const realFetch = window.fetch;
    window.fetch = async (input, init) => {
      const response = await realFetch(input, init);
      const file = String(input).split('/').pop();
      const realBytes = response.arrayBuffer.bind(response);
      response.arrayBuffer = async () => {
        const bytes = await realBytes();
        fileOfBytes.set(bytes, file);
        return bytes;
      };
      return response;
    };
    const realDecode = BaseAudioContext.prototype.decodeAudioData;
    BaseAudioContext.prototype.decodeAudioData = function decodeAudioData(bytes, ...rest) {
      // Decoding detaches the bytes: their file is read first.
      const file = fileOfBytes.get(bytes);
      return realDecode.call(this, bytes, ...rest).then((buffer) => {
        fileOfBuffer.set(buffer, file);
        return buffer;
      });
    };
    const destinations = new WeakMap();
    const realConnect = AudioNode.prototype.connect;
    AudioBufferSourceNode.prototype.connect = function connect(destination, ...rest) {
      destinations.set(this, destination);
      return realConnect.call(this, destination, ...rest);
    };
    const bufferNumbers = new WeakMap();
    let buffers = 0;
    const realStart = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function start(...args) {
      if (!bufferNumbers.has(this.buffer)) bufferNumbers.set(this.buffer, buffers++);
      const entry = {
        file: fileOfBuffer.get(this.buffer),
        // A gain is stored in single precision: 0.2 reads back as 0.20000000298.
        volume: Number(destinations.get(this)?.gain?.value.toFixed(6)),
        outcome: 'asked',
        buffer: bufferNumbers.get(this.buffer),
        ended: false,
      };
      this.addEventListener('ended', () => (entry.ended = true), { once: true });
      watch.sounds.push(entry);
      try {
        realStart.apply(this, args);
        entry.outcome = 'playing';
      } catch (error) {
        entry.outcome = String(error);
        throw error;
      }
    };

    // A step armed while the watch holds steps does not run when it falls due,
    // but when the test releases it: a test can then act during a wait however
    // slowly the machine answers it.
    const STEP_DELAYS = [100, 2000];
    const steps = new Map();
    watch.holding = false;
    watch.releaseSteps = () => {
      for (const step of [...steps.values()]) {
        step.held = false;
        if (step.due) step.run();
      }
    };
    const realSetTimeout = window.setTimeout;
    const realClearTimeout = window.clearTimeout;
    window.setTimeout = (callback, delay, ...args) => {
      if (!STEP_DELAYS.includes(delay)) return realSetTimeout(callback, delay, ...args);
      const step = { held: watch.holding, due: false };
      const id = realSetTimeout(() => {
        step.due = true;
        if (!step.held) step.run();
      }, delay);
      step.run = () => {
        steps.delete(id);
        watch.waitingSteps.delete(id);
        callback(...args);
      };
      steps.set(id, step);
      watch.waitingSteps.add(id);
      watch.mostWaitingSteps = Math.max(watch.mostWaitingSteps, watch.waitingSteps.size);
      return id;
    };
    window.clearTimeout = (id) => {
      steps.delete(id);
      watch.waitingSteps.delete(id);
      realClearTimeout(id);
    };

    window.addEventListener('error', (event) => watch.errors.push(String(event.message)));
    window.addEventListener('unhandledrejection', (event) => watch.errors.push(String(event.reason)));

    const byId = (id) => document.getElementById(id);
    const shown = (element) => getComputedStyle(element).display !== 'none';
    watch.read = () => {
      const marks = [];
      for (const button of document.querySelectorAll('#fretboard .fret-button')) {
        const classes = [...button.classList].filter((name) => name !== 'fret-button');
        if (classes.length) marks.push(`${button.dataset.string}/${button.dataset.fret} ${classes.join(' ')}`);
      }
      return {
        questionShown: shown(byId('headerTable')),
        question: byId('headerQuestion').textContent,
        questionClass: byId('headerQuestion').className,
        answer: shown(byId('headerAnswer')) ? byId('headerAnswer').textContent : null,
        answerClass: byId('headerAnswer').className,
        singleShown: shown(byId('headerSingle')),
        single: byId('headerSingle').textContent,
        status: byId('gameStatus').textContent,
        statusHtml: byId('gameStatus').innerHTML,
        cells: Array.from({ length: 10 }, (_, n) => ({
          text: byId(`cell-${n}`).textContent,
          className: byId(`cell-${n}`).className,
        })),
        end: shown(byId('endGameMessage')) ? byId('endGameMessage').innerHTML : null,
        staffShown: ['staffHead', 'staffHeadAnswer'].filter((id) => shown(byId(id))),
        scoreActive: byId('modeScore').classList.contains('active'),
        instrument: byId('instBasse').classList.contains('active') ? 'basse' : 'guitare',
        playArea: Object.fromEntries(
          ['minString', 'maxString', 'minFret', 'maxFret'].map((id) => [id, Number(byId(id).value)]),
        ),
        marks: marks.sort(),
        sounds: watch.sounds.map(({ file, volume, outcome }) => ({ file, volume, outcome })),
        waitingSteps: watch.waitingSteps.size,
        mostWaitingSteps: watch.mostWaitingSteps,
        errors: watch.errors.slice(),
      };
    };
  });
}

// Steps armed from now on wait for releaseSteps, even once due.
export function holdSteps(driver) {
  return driver.executeScript(() => {
    window.scoreGameWatch.holding = true;
  });
}

// Runs the held steps that are due and lets the others run when due; with
// `keepHolding` false, steps armed later run on time again.
export function releaseSteps(driver, { keepHolding }) {
  return driver.executeScript((holding) => {
    window.scoreGameWatch.holding = holding;
    window.scoreGameWatch.releaseSteps();
  }, keepHolding);
}

// What the user sees of the game, and what the watch saw.
export function readGame(driver) {
  return driver.executeScript(() => window.scoreGameWatch.read());
}

// Each game sound asked for: its file, the number of the decoded file it
// played, and whether it has been heard to its end. Kept out of readGame,
// since a sound ends in its own time.
export function readSoundPlayers(driver) {
  return driver.executeScript(() =>
    window.scoreGameWatch.sounds.map(({ file, buffer, ended }) => ({ file, buffer, ended })),
  );
}

// Does one thing in the page as a user would (`{ click: id }`, `{ string,
// fret }` for a position, `{ sliders: [[id, value], ...] }`, or `{}` for
// nothing) and reads the game just before and just after, in the same turn of
// the page's event loop.
export function actAndRead(driver, action) {
  return driver.executeScript((act) => {
    const watch = window.scoreGameWatch;
    const before = watch.read();
    if (act.click) {
      document.getElementById(act.click).click();
    } else if (act.sliders) {
      for (const [id, value] of act.sliders) {
        const slider = document.getElementById(id);
        slider.value = String(value);
        slider.dispatchEvent(new Event('input', { bubbles: true }));
      }
    } else if (act.string) {
      document
        .querySelector(`#fretboard .fret-button[data-string="${act.string}"][data-fret="${act.fret}"]`)
        .click();
    }
    return { before, after: watch.read() };
  }, action);
}

export function clickPosition(driver, { string, fret }) {
  return clickStringFret(driver, string, fret);
}

// The open question's pitch name, once turn `turn`'s cell pulses with it.
export async function openQuestion(driver, turn) {
  const text = await waitFor(
    () =>
      driver.executeScript((n) => {
        const cell = document.getElementById(`cell-${n}`);
        return cell.className === 'score-cell pulse-target' ? cell.textContent : null;
      }, turn),
    `the question of turn ${turn + 1}`,
  );
  const header = await driver.findElement({ id: 'headerQuestion' }).getText();
  if (pitchOfDisplayedName(header) !== pitchOfDisplayedName(text)) {
    throw new Error(`header "${header}" and cell "${text}" disagree`);
  }
  return pitchOfDisplayedName(text);
}

// Waits until `count` game sounds were asked for and each has started or failed.
export function waitForSounds(driver, count) {
  return waitFor(
    () =>
      driver.executeScript((n) => {
        const { sounds } = window.scoreGameWatch;
        return sounds.length >= n && sounds.every((sound) => sound.outcome !== 'asked');
      }, count),
    `${count} game sounds`,
  );
}

// The slider moves that give `area`, in an order that the sliders never
// correct: the lower bounds first go down to their least, the upper bounds
// take their values, then the lower bounds.
export function sliderMoves(area) {
  return [
    ['maxString', 1],
    ['maxFret', 0],
    ['minString', area.minString],
    ['minFret', area.minFret],
    ['maxString', area.maxString],
    ['maxFret', area.maxFret],
  ];
}

export function setPlayArea(driver, area) {
  return actAndRead(driver, { sliders: sliderMoves(area) });
}
