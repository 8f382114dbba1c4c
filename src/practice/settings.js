// The settings a series locks: view, accidental switches, play area and
// presets (and the neck, neckChoice.js). A locked control sends nothing the series would take:
// in the score game and the drill these intents change nothing.
import { inSeriesMode } from './drills/registry.js';
import { stringCount } from './neck.js';
import { done } from './outcome.js';
import { clearHighlights } from './questionSteps.js';
import {
  clampedHighBound,
  findPreset,
  presetAccidentalSwitches,
  presetPlayArea,
  presetsFor,
  wholeNeck,
} from './rules/presets.js';
import { recordedTurns } from './series.js';
import { sharpSpelling } from './shown.js';
import { NO_PRESET_ID } from './state.js';

const ACCIDENTAL_SWITCHES = Object.freeze({ sharp: 'includeSharp', flat: 'includeFlat' });

const locked = inSeriesMode;

// In free exploration what the last note showed goes, as it may lie outside
// the area now.
function afterPlayAreaChange(state) {
  return inSeriesMode(state) ? state : clearHighlights(state);
}

export function setView(state, { viewMode }) {
  if (locked(state)) return done(state);
  return done(clearHighlights({ ...state, viewMode }));
}

// `kind` is 'sharp' or 'flat'; the naturals are always in.
export function toggleAlteration(state, { kind }) {
  const id = ACCIDENTAL_SWITCHES[kind];
  if (locked(state) || !id) return done(state);
  const accidentals = { ...state.accidentals, [id]: !state.accidentals[id] };
  return done({ ...state, accidentals, presetId: NO_PRESET_ID });
}

// A slider moved by hand, with the bounds its thumbs show; `range` is
// 'strings' or 'frets', and only the high bound is ever corrected.
export function movePlayArea(state, { range, high, low }) {
  if (locked(state)) return done(state);
  const playArea = { ...state.playArea, [range]: { low, high: clampedHighBound(high, low) } };
  return done(afterPlayAreaChange({ ...state, playArea, presetId: NO_PRESET_ID }));
}

// A reset image opens its range to the whole neck.
export function resetRange(state, { range }) {
  const { low, high } = wholeNeck(stringCount(state))[range];
  return movePlayArea(state, { range, high, low });
}

// An identifier missing from the list leaves everything but the choice as it was.
export function applyPreset(state, { id }) {
  if (locked(state)) return done(state);
  const preset = findPreset(presetsFor(state.instrument), id);
  if (!preset) return done({ ...state, presetId: NO_PRESET_ID });
  const next = {
    ...state,
    presetId: id,
    accidentals: presetAccidentalSwitches(preset),
    playArea: presetPlayArea(preset),
  };
  return done(afterPlayAreaChange(next));
}

// The notation and the spelling of every name on screen come from the state,
// so the header follows at once. The score cells keep the spelling they were
// written with until now: every recorded cell takes the current one.
export function setNotation(state, { notation }) {
  if (!inSeriesMode(state)) return done({ ...state, notation });
  const respelledCells = { count: recordedTurns(state), sharpSpelling: sharpSpelling(state) };
  return done({ ...state, notation, respelledCells });
}
