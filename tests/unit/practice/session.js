// The page without a page: intents go through `update` and the state is read
// back, with what the page shows of it computed as the views get it (the
// header, the staff, the status line, the marks, the series' score…).
// Delayed intents wait on a clock that moves only when the test says, and
// every intent is stamped with that clock as the page's loop stamps it (`at`
// in milliseconds, `date` and `time` of day from `firstDay` and `startOfDay`);
// every other command is logged in order, so a test can read the tones, sounds
// and alerts it asked for.
import {
  currentNote,
  questionOpen,
  seriesScore,
  sharpSpelling,
  shownHeader,
  shownMarks,
  shownStaff,
  shownStatus,
  typedAnswer,
} from '../../../src/practice/shown.js';
import { initialState } from '../../../src/practice/state.js';
import { update } from '../../../src/practice/update.js';
import { alertText } from '../../../src/runtime/alerts.js';

// The state and, beside it, what is shown of it.
export function withShown(state) {
  return {
    ...state,
    header: shownHeader(state),
    staff: shownStaff(state),
    status: shownStatus(state),
    marks: shownMarks(state),
    currentNote: currentNote(state),
    sharpSpelling: sharpSpelling(state),
    questionOpen: questionOpen(state),
    scoreData: seriesScore(state),
    typedAnswer: typedAnswer(state),
  };
}

const SECONDS_PER_DAY = 24 * 3600;
const twoDigits = (value) => String(value).padStart(2, '0');

// "HH:MM:SS", `ms` after the day's second `startOfDay`.
function timeOfDay(startOfDay, ms) {
  const second = (startOfDay + Math.floor(ms / 1000)) % SECONDS_PER_DAY;
  return [Math.floor(second / 3600), Math.floor(second / 60) % 60, second % 60].map(twoDigits).join(':');
}

// "YYYY-MM-DD", `ms` after the second `startOfDay` of `firstDay`.
function dateOf(firstDay, startOfDay, ms) {
  const days = Math.floor((startOfDay + Math.floor(ms / 1000)) / SECONDS_PER_DAY);
  return new Date(Date.parse(`${firstDay}T00:00:00Z`) + days * SECONDS_PER_DAY * 1000).toISOString().slice(0, 10);
}

export function createSession({ seed = 7, firstDay = '2026-06-01', startOfDay = 14 * 3600 } = {}) {
  let state = initialState(seed);
  // What the test reads keeps its identity while the state does.
  let read = { held: null, shown: null };
  let now = 0;
  const waiting = new Map(); // key -> { due, intent }
  const log = [];

  function send(intent) {
    const outcome = update(state, {
      ...intent,
      at: now,
      date: dateOf(firstDay, startOfDay, now),
      time: timeOfDay(startOfDay, now),
    });
    state = outcome.state;
    for (const command of outcome.commands) {
      if (command.type === 'deliver') waiting.set(command.key, { due: now + command.delayMs, intent: command.intent });
      else if (command.type === 'cancel') waiting.delete(command.key);
      else log.push(command);
    }
    return outcome;
  }

  function nextDue(until) {
    let found = null;
    for (const [key, entry] of waiting) {
      if (entry.due <= until && (!found || entry.due < found.entry.due)) found = { key, entry };
    }
    return found;
  }

  // Delivers every intent due within `ms`, in order, including those they arm.
  function advance(ms) {
    const until = now + ms;
    for (let due = nextDue(until); due; due = nextDue(until)) {
      waiting.delete(due.key);
      now = due.entry.due;
      send(due.entry.intent);
    }
    now = until;
  }

  return {
    get state() {
      if (read.held !== state) read = { held: state, shown: withShown(state) };
      return read.shown;
    },
    // The state as the update holds it, for the views' slices.
    get held() {
      return state;
    },
    send,
    advance,
    log,
    waitingCount: () => waiting.size,
    // The keys of the delays waiting, in the order they were armed.
    waitingKeys: () => [...waiting.keys()],
  };
}

// A short, readable form of the logged commands: "answer tone A2", "sound good.mp3 after 0".
export function describeCommand(command) {
  if (command.type === 'playTone') return `${command.tone} tone ${command.midi}`;
  if (command.type === 'playGameSound') return `sound ${command.sound} after ${command.delayMs}`;
  if (command.type === 'alert') return `alert ${alertText(command)}`;
  return command.type;
}
