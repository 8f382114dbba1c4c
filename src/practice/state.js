// The practice state at launch: every setting at its default, nothing shown.
// The state is one plain value; `update` makes a new one for each intent.
import { INITIAL_DETECTION } from '../pitch/detectionTick.js';
import { EMPTY_METER } from '../pitch/levelMeter.js';
import { wholeNeck } from './rules/presets.js';
import { COUNTDOWN_OFF } from './rules/seriesOptions.js';
import { TURNS_PER_GAME } from './rules/gameRules.js';
import { LAUNCH_SENSITIVITY } from './rules/sensitivity.js';

export const NO_PRESET_ID = 0;

/**
 * @param {number} randomSeed  seeds the score game's draws (see rules/random.js)
 * @returns {import('./contract.js').State}
 */
export function initialState(randomSeed) {
  return {
    gameMode: 'libre',
    instrument: 'guitare',
    viewMode: 'tab',
    soundMode: false,
    microMode: false,
    notation: 'anglo',
    accidentals: { includeSharp: true, includeFlat: true },
    playArea: wholeNeck('guitare'),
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
    helpOpen: false,
    optionsOpen: false,
    bilanOpen: false,
    boardFocus: { string: 1, fret: 0 },

    questionOpen: false,
    currentNote: null,
    sharpSpelling: null,
    lastDrawnNote: null,
    currentTurn: 0,
    seriesOver: false,
    scoreData: [],
    questionShownAt: null,
    randomSeed,
    typedAnswer: '',

    sessionAnswers: [],
    exporting: false,
    exportResult: null,

    header: { kind: 'placeholder' },
    staff: { question: null, answer: null },
    status: { message: 'clickPrompt' },
    marks: [],

    detection: INITIAL_DETECTION,
    meter: EMPTY_METER,
  };
}
