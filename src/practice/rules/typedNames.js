// Note names typed on the keyboard: a letter A to G in either case or, while
// the Latin names show, a syllable do ré mi fa sol la si (accents optional,
// either case), then at most one accidental, # or b (♯ and ♭ too).
import { LATIN_SYLLABLES, spelling } from '../../music/spelledNames.js';

const ACCIDENTAL_KEYS = Object.freeze({ '#': '#', '♯': '#', b: 'b', '♭': 'b' });

// Lower case, accents dropped: "Ré" and "re" read alike.
const plain = (text) => text.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase();

const LETTER_NAMES = Object.freeze(Object.keys(LATIN_SYLLABLES).map((letter) => ({ text: plain(letter), letter })));
const SYLLABLE_NAMES = Object.freeze(
  Object.entries(LATIN_SYLLABLES).map(([letter, syllable]) => ({ text: plain(syllable), letter })),
);

const namesFor = (latinShown) => (latinShown ? [...LETTER_NAMES, ...SYLLABLE_NAMES] : LETTER_NAMES);

// The letter `text` names whole, or null.
function wholeName(text, names) {
  const typed = plain(text);
  return names.find((name) => name.text === typed)?.letter ?? null;
}

// What `text` reads as:
//   { reading: 'spelled', spelling }  a name and its accidental: nothing may follow;
//   { reading: 'name', spelling }     a name without accidental, which one may follow
//                                     (or a longer syllable: "d" may become "do");
//   { reading: 'partial' }            the start of a syllable ("s", "so");
//   { reading: 'invalid' }            none of these.
export function readTypedName(text, latinShown) {
  const names = namesFor(latinShown);
  const characters = [...text];
  const accidental = ACCIDENTAL_KEYS[characters.at(-1)];
  const before = characters.slice(0, -1).join('');
  if (accidental && before) {
    const letter = wholeName(before, names);
    if (letter) return { reading: 'spelled', spelling: spelling(letter, accidental) };
  }
  const letter = wholeName(text, names);
  if (letter) return { reading: 'name', spelling: spelling(letter) };
  const typed = plain(text);
  if (typed && names.some((name) => name.text.startsWith(typed))) return { reading: 'partial' };
  return { reading: 'invalid' };
}

// Whether the notation shows the Latin names, which may then be typed.
export const latinShown = (notation) => notation === 'latin' || notation === 'both';
