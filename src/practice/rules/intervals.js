// Rules of the interval drill: from a marked position, the user finds the
// note a given interval above or below it. Only questions that can be
// answered are drawn: the note sought lies somewhere in the play area, and
// both notes are allowed by the accidental switches.
import { spellingOf } from '../../music/spelledNames.js';
import { questionSpelling } from '../../music/noteNames.js';
import { isNaturalNote } from '../../music/noteRows.js';
import { isInPlayArea } from '../../music/playArea.js';
import { classifyAnswer, drawQuestion } from './gameRules.js';

// From the minor second (1 semitone) to the octave (12), with the letters each
// spans: a major third above E is G♯, not A♭. The tritone is taken as the
// augmented fourth.
const DIATONIC_STEPS = Object.freeze([null, 1, 1, 2, 2, 3, 3, 4, 5, 5, 6, 6, 7]);
export const INTERVAL_SEMITONES = Object.freeze([1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12]);
export const DIRECTIONS = Object.freeze({ up: Object.freeze(['up']), down: Object.freeze(['down']), both: Object.freeze(['up', 'down']) });
const LETTERS = 'CDEFGAB';
const LETTER_PITCH_CLASSES = Object.freeze([0, 2, 4, 5, 7, 9, 11]);

const samePosition = (a, b) => a.string === b.string && a.fret === b.fret;

export const soughtMidi = (row, { semitones, direction }) => row.midi + (direction === 'up' ? semitones : -semitones);

// The positions a question may be about, or whose note it may seek.
function allowed(row, playArea, { includeSharp, includeFlat }) {
  return isInPlayArea(playArea, row.string, row.fret) && (includeSharp || includeFlat || isNaturalNote(row));
}

// Every interval from `row` whose note lies in the play area, with the first
// position of that note in table order.
function answerableIntervals(row, inPlay, intervals) {
  const choices = [];
  for (const interval of intervals) {
    const sought = inPlay.find((candidate) => candidate.midi === soughtMidi(row, interval));
    if (sought) choices.push({ interval, sought });
  }
  return choices;
}

// The spelling of the note sought, by the letters the interval spans: true
// for the sharp side. A white key is spelled alike on both sides (false).
export function soughtSpelling(row, rowSpelling, interval) {
  const letter = LETTERS.indexOf(spellingOf(row.pitchClass, rowSpelling === true).letter);
  const steps = DIATONIC_STEPS[interval.semitones] * (interval.direction === 'up' ? 1 : -1);
  const soughtLetter = (((letter + steps) % 7) + 7) % 7;
  const shift = (((soughtMidi(row, interval) - LETTER_PITCH_CLASSES[soughtLetter]) % 12) + 12) % 12;
  return shift === 1 || shift === 2;
}

// The choices of the first rank, when the weights rank positions (spaced
// review): what the drill asks to find is the note sought, so a position is
// ranked as the first-ranked note it leads to, and the interval drawn from it
// leads to a note of that rank.
function firstRankedChoices(choices, rankOf) {
  if (!rankOf) return choices;
  const ranks = choices.map(({ sought }) => rankOf(sought));
  return choices.filter((_, index) => ranks[index] === Math.min(...ranks));
}

function rankedBySought(weightOf, choicesOf) {
  if (!weightOf?.rankOf) return weightOf;
  const rankOf = (row) => weightOf.rankOf(firstRankedChoices(choicesOf(row), weightOf.rankOf)[0].sought);
  return Object.assign((row) => weightOf(row), { rankOf });
}

/**
 * The next question, or null when none can be answered: a position of the
 * play area (never the one asked just before, unless it is the only one), an
 * interval among those in play, and the note sought. `semitones`: the
 * intervals in play; `direction`: 'up', 'down' or 'both'.
 */
export function nextIntervalQuestion(table, playArea, switches, { semitones, direction }, lastAsked, random, weightOf = null) {
  const inPlay = table.filter((row) => allowed(row, playArea, switches));
  const intervals = semitones.flatMap((size) => DIRECTIONS[direction].map((way) => ({ semitones: size, direction: way })));
  const choicesOf = (row) => answerableIntervals(row, inPlay, intervals);
  const references = inPlay.filter((row) => choicesOf(row).length > 0);
  const row = drawQuestion(references, lastAsked, random, samePosition, rankedBySought(weightOf, choicesOf));
  if (!row) return null;
  const choices = firstRankedChoices(choicesOf(row), weightOf?.rankOf);
  const { interval, sought } = choices[Math.floor(random() * choices.length)];
  const sharpSpelling = questionSpelling(row, switches.includeSharp, switches.includeFlat, random);
  return { row, sharpSpelling, interval, sought, soughtSpelling: soughtSpelling(row, sharpSpelling, interval) };
}

// The right pitch is right; its note name in another octave, partial.
export const judgeInterval = (asked, row) => classifyAnswer(asked.sought, row);
