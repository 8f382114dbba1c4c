// The practice state at launch: every setting at its default, nothing shown.
// The state is one plain value; `update` makes a new one for each intent.
import { INITIAL_DETECTION } from '../pitch/detectionTick.js';
import { EMPTY_METER } from '../pitch/levelMeter.js';
import { standardNeck } from '../music/instruments.js';
import { wholeNeck } from './rules/presets.js';
import { INTERVAL_SEMITONES } from './rules/intervals.js';
import { COUNTDOWN_OFF } from './rules/seriesOptions.js';
import { TURNS_PER_GAME } from './rules/gameRules.js';
import { LAUNCH_SENSITIVITY } from './rules/sensitivity.js';
import { stringCount } from './neck.js';

export const NO_PRESET_ID = 0;
// The six-string guitar in standard tuning, without a capo.
const LAUNCH_NECK = standardNeck('guitare');

/**
 * @param {number} randomSeed  seeds the series' draws (see rules/random.js)
 * @returns {import('./contract.js').State}
 */
export function initialState(randomSeed) {
  return {
    language: 'fr',
    gameMode: 'libre',
    ...LAUNCH_NECK,
    leftNecks: {},
    viewMode: 'tab',
    soundMode: false,
    microMode: false,
    notation: 'anglo',
    accidentals: { includeSharp: true, includeFlat: true },
    playArea: wholeNeck(stringCount(LAUNCH_NECK)),
    presetId: NO_PRESET_ID,
    sensitivity: LAUNCH_SENSITIVITY,
    microphoneInputs: [],
    microphoneInput: '',
    quickDetection: false,
    staffAlone: false,
    leftHanded: false,
    seriesLength: TURNS_PER_GAME,
    countdownSeconds: COUNTDOWN_OFF,
    targetedReview: false,
    spacedReview: false,
    intervalsInPlay: INTERVAL_SEMITONES,
    intervalDirection: 'up',
    helpOpen: false,
    optionsOpen: false,
    neckPanelOpen: false,
    bilanOpen: false,
    boardFocus: { string: 1, fret: 0 },

    explored: null,
    turn: null,
    lastDrawnNote: null,
    currentTurn: 0,
    seriesOver: false,
    seriesStart: 0,
    respelledCells: null,
    randomSeed,

    sessionAnswers: [],
    exporting: false,
    exportResult: null,
    history: [],
    opening: false,
    openResult: null,

    detection: INITIAL_DETECTION,
    meter: EMPTY_METER,
  };
}
