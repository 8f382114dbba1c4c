// Note names as a screen reader should speak them: a speech synthesizer reads
// "♯" and "♭" as symbols or not at all, and "(3)" as a bracket, so the signs
// are written as words and the octave as a plain number: "fa dièse 3",
// "B bémol 2", "F dièse, fa dièse 3" (in English "F sharp 3").
import { LATIN_SYLLABLES } from '../music/spelledNames.js';

const NAMES_APART = ', ';

// `letter` and `accidental` ('', '#' or 'b') in `notation` (`latin`, `anglo`
// or `both`; empty or missing means `anglo`), the sign in the words of `texts`.
function spokenSpelling(texts, letter, accidental, notation) {
  const sign = { '': '', '#': ` ${texts.sharpSpoken}`, b: ` ${texts.flatSpoken}` }[accidental];
  const anglo = letter + sign;
  const latin = LATIN_SYLLABLES[letter] + sign;
  if (!notation || notation === 'anglo') return anglo;
  if (notation === 'latin') return latin;
  return anglo + NAMES_APART + latin;
}

// A name without octave, as the user gives it: { letter, accidental }.
export function spokenSpelledName(texts, { letter, accidental }, notation) {
  return spokenSpelling(texts, letter, accidental, notation);
}

// A note row in the spelling the screen shows it in (`sharpSpelling` true:
// the sharp side; false or null: the flat side), then its octave.
export function spokenNoteName(texts, row, notation, sharpSpelling) {
  const english = sharpSpelling === true ? row.sharpName : row.flatName;
  return `${spokenSpelling(texts, english[0], english.slice(1), notation)} ${row.octave}`;
}
