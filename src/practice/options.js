// The options panel and its options, off or at their present value at
// launch: "Portée seule" (the score game's question on the staff alone),
// "Vue gaucher" (the neck mirrored left to right), the series' length, a
// countdown per question, targeted review and spaced review. Like the other
// settings, the options stay as they are while a series runs.
import { done } from './outcome.js';
import { DIRECTIONS, INTERVAL_SEMITONES } from './rules/intervals.js';
import { COUNTDOWN_SECONDS, SERIES_LENGTHS } from './rules/seriesOptions.js';
import { inSeriesMode } from './drills/registry.js';

const SWITCHES = Object.freeze(['staffAlone', 'leftHanded', 'targetedReview', 'spacedReview']);
const CHOICES = Object.freeze({
  seriesLength: SERIES_LENGTHS,
  countdownSeconds: COUNTDOWN_SECONDS,
  intervalDirection: Object.keys(DIRECTIONS),
});

// The instrument panel gives way to it.
export function toggleOptionsPanel(state) {
  return done({ ...state, optionsOpen: !state.optionsOpen, neckPanelOpen: false });
}

export function closeOptions(state) {
  return state.optionsOpen ? done({ ...state, optionsOpen: false }) : done(state);
}

// A switch takes `on`, its new value; a choice takes `value`, one of those it offers.
/** @param {import('./contract.js').State} state @param {{ option: string, on?: boolean, value?: number | string }} intent */
export function setOption(state, { option, on, value }) {
  if (inSeriesMode(state)) return done(state);
  if (SWITCHES.includes(option)) return done({ ...state, [option]: on === true });
  if (Object.hasOwn(CHOICES, option) && CHOICES[option].includes(value)) return done({ ...state, [option]: value });
  return done(state);
}

// An interval of the interval drill in or out of play; the last one stays in.
export function toggleInterval(state, { semitones }) {
  if (inSeriesMode(state) || !INTERVAL_SEMITONES.includes(semitones)) return done(state);
  const inPlay = state.intervalsInPlay.includes(semitones);
  if (inPlay && state.intervalsInPlay.length === 1) return done(state);
  const intervalsInPlay = inPlay
    ? state.intervalsInPlay.filter((each) => each !== semitones)
    : INTERVAL_SEMITONES.filter((each) => each === semitones || state.intervalsInPlay.includes(each));
  return done({ ...state, intervalsInPlay });
}
