// The neck in use and its choice: the two instrument buttons, each bringing
// back its family's neck as it was left this session, and the instrument
// panel, where the instrument, its tuning (a preset, or each open string a
// semitone at a time) and the capo are chosen. A series locks them as it
// locks the other settings; nothing is kept past the session.
import { instrumentOf, isValidNeck, retunedString, standardNeck } from '../music/instruments.js';
import { tuneDetector } from './commands.js';
import { detectorSettings } from './detector.js';
import { inSeriesMode } from './drills/registry.js';
import { familyOf, neckOf, stringCount } from './neck.js';
import { done } from './outcome.js';
import { clearHighlights } from './questionSteps.js';
import { wholeNeck } from './rules/presets.js';
import { NO_PRESET_ID } from './state.js';

const BUTTON_FAMILIES = Object.freeze(['guitare', 'basse']);

// With `newArea` (an instrument button, another instrument) the string range
// opens to the whole neck (the fret range stays as it was) and the presets
// are the instrument's, on none; another tuning or capo keeps both. Whatever
// free exploration showed goes, and the keyboard's place stays on a string of
// the neck, clear of the capo. A running capture is not restarted: the
// detector takes the new neck's limits and window.
function useNeck(state, neck, newArea) {
  const family = instrumentOf(neck.instrument).family;
  const leftNecks = family === familyOf(state) ? state.leftNecks : { ...state.leftNecks, [familyOf(state)]: neckOf(state) };
  const chosen = { ...state, ...neck, leftNecks };
  const strings = stringCount(chosen);
  const next = clearHighlights({
    ...chosen,
    playArea: newArea ? { ...state.playArea, strings: wholeNeck(strings).strings } : state.playArea,
    presetId: newArea ? NO_PRESET_ID : state.presetId,
    boardFocus: { string: Math.min(state.boardFocus.string, strings), fret: Math.max(state.boardFocus.fret, neck.capo) },
  });
  return done(next, tuneDetector(detectorSettings(next)));
}

const changeable = (state, neck) => !inSeriesMode(state) && isValidNeck(neck);

// An instrument button: its family's neck as it was left, the standard neck
// the first time; the family in use stays on its neck.
export function setInstrument(state, { instrument: family }) {
  if (inSeriesMode(state) || !BUTTON_FAMILIES.includes(family)) return done(state);
  const neck = family === familyOf(state) ? neckOf(state) : (state.leftNecks[family] ?? standardNeck(family));
  return useNeck(state, neck, true);
}

// An instrument of the panel: the neck it was left with if its family was
// left on it, otherwise its standard tuning without a capo.
export function chooseInstrument(state, { instrument }) {
  const entry = instrumentOf(instrument);
  if (inSeriesMode(state) || !entry || instrument === state.instrument) return done(state);
  const left = state.leftNecks[entry.family];
  return useNeck(state, left?.instrument === instrument ? left : standardNeck(instrument), true);
}

// A preset's tuning, or any the instrument's strings can take.
export function chooseTuning(state, { tuning }) {
  const neck = { ...neckOf(state), tuning };
  if (!changeable(state, neck) || tuning === state.tuning) return done(state);
  return useNeck(state, neck, false);
}

// One open string a semitone up (`step` 1) or down (-1), within its range.
export function retuneString(state, { string, step }) {
  if (step !== 1 && step !== -1) return done(state);
  const tuning = retunedString(state.instrument, state.tuning, string, step);
  return tuning === null ? done(state) : chooseTuning(state, { tuning });
}

// No capo (0) or one on frets 1 to HIGHEST_CAPO_FRET.
export function setCapo(state, { capo }) {
  const neck = { ...neckOf(state), capo };
  if (!changeable(state, neck) || capo === state.capo) return done(state);
  return useNeck(state, neck, false);
}

// The panel gives way to the options panel, and they to it.
export function toggleNeckPanel(state) {
  return done({ ...state, neckPanelOpen: !state.neckPanelOpen, optionsOpen: false });
}

export function closeNeckPanel(state) {
  return state.neckPanelOpen ? done({ ...state, neckPanelOpen: false }) : done(state);
}
