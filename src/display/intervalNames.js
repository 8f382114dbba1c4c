// The interval drill's intervals as the page names them, in French: in full
// for the status line ("la tierce majeure au-dessus"), and short, with an
// arrow, for the header cell ("3ce M ↑").

// By semitones, from the minor second (1) to the octave (12): the name with
// its article, and the short form.
const INTERVALS = Object.freeze([
  null,
  ['la seconde mineure', '2de m'],
  ['la seconde majeure', '2de M'],
  ['la tierce mineure', '3ce m'],
  ['la tierce majeure', '3ce M'],
  ['la quarte juste', '4te j'],
  ['le triton', 'triton'],
  ['la quinte juste', '5te j'],
  ['la sixte mineure', '6te m'],
  ['la sixte majeure', '6te M'],
  ['la septième mineure', '7e m'],
  ['la septième majeure', '7e M'],
  ["l'octave", '8ve'],
]);
const DIRECTION_WORDS = Object.freeze({ up: 'au-dessus', down: 'en dessous' });
const ARROWS = Object.freeze({ up: '↑', down: '↓' });

// "la tierce majeure au-dessus"
export const intervalName = ({ semitones, direction }) => `${INTERVALS[semitones][0]} ${DIRECTION_WORDS[direction]}`;

// "3ce M ↑"
export const intervalShortName = ({ semitones, direction }) => `${INTERVALS[semitones][1]} ${ARROWS[direction]}`;

// "tierce majeure", without its article, for a list of intervals to choose.
export const intervalLabel = (semitones) => INTERVALS[semitones][0].replace(/^(la |le |l')/, '');
