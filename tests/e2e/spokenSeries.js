// Plays series as a screen reader's user does, for the end-to-end tests read
// through AT-SPI: hears the live region's messages in order, reads a question
// as it is spoken ("Trouvez F dièse 3", "Nommez la note marquée : corde 3,
// case 5"), and finds the arrows that lead the grid's focus to a position
// answering it. Positions and pitches come from the guitar's note table.
import { waitFor } from './harness.js';
import { answerKind, positionsOf } from './scoreGameDriver.js';

const LETTER_SEMITONES = Object.freeze({ C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 });
const SHARP_NAMES = Object.freeze(['C', 'C#', 'D', 'D#', 'E', 'F', 'F#', 'G', 'G#', 'A', 'A#', 'B']);
const ACCIDENTAL_STEPS = Object.freeze({ '': 0, ' dièse': 1, ' bémol': -1 });
const GUITAR = positionsOf('guitare');

// "F dièse 3", "G bémol 3", "E 4" (English letters) → its pitch name, "F#3".
export function pitchOfSpokenName(spoken) {
  const match = /^([A-G])( dièse| bémol)? (\d)$/.exec(spoken);
  if (!match) throw new Error(`not a spoken note name: "${spoken}"`);
  const [, letter, accidental = '', octave] = match;
  const semitone = LETTER_SEMITONES[letter] + ACCIDENTAL_STEPS[accidental];
  const octaveShift = Math.floor(semitone / 12);
  return SHARP_NAMES[semitone - 12 * octaveShift] + (Number(octave) + octaveShift);
}

// A natural pitch name as it is spoken: "G3" → "G 3".
export const spokenNatural = (pitch) => `${pitch.slice(0, -1)} ${pitch.slice(-1)}`;

// "corde 3, case 5" or "corde 1, à vide", at the start of a position's name.
export function placeOfName(name) {
  const match = /^corde (\d), (?:à vide|case (\d+))/.exec(name);
  if (!match) throw new Error(`not a position's name: "${name}"`);
  return { string: Number(match[1]), fret: Number(match[2] ?? 0) };
}

export const pitchAt = ({ string, fret }) => GUITAR.find((p) => p.string === string && p.fret === fret).pitch;

const stepsBetween = (from, to) => Math.abs(to.string - from.string) + Math.abs(to.fret - from.fret);

// The position nearest `from` that answers `questionPitch` with `kind`
// ('correct', 'partial' or 'wrong'); a wrong one on a natural note, whose
// name needs no spelling.
export function nearestAnswer(from, questionPitch, kind) {
  const fits = GUITAR.filter((p) => answerKind(questionPitch, p.pitch) === kind && (kind !== 'wrong' || !p.pitch.includes('#')));
  return fits.reduce((best, each) => (stepsBetween(from, each) < stepsBetween(from, best) ? each : best));
}

// The arrow keys from `from` to `to` in the tablature view: string 1 on top,
// the nut on the left.
export function arrowsTo(from, to) {
  const repeat = (count, key) => Array.from({ length: Math.abs(count) }, () => key);
  return [
    ...repeat(to.string - from.string, to.string > from.string ? 'Down' : 'Up'),
    ...repeat(to.fret - from.fret, to.fret > from.fret ? 'Right' : 'Left'),
  ];
}

// What the reader heard, gathered from its events as they come: the live
// regions' messages in order ([id, text]), and the names of the objects that
// took the focus.
export function listenTo(reader) {
  const heard = [];
  const focused = [];
  let read = 0;

  async function gather() {
    for (const event of await reader.events()) {
      if (event.live) heard.push([event.id, event.text]);
      else if (event.type.endsWith('focused')) focused.push(event.name);
    }
  }

  return {
    gather,
    // The next message not yet read, once it comes.
    async next(what, timeout = 10000) {
      await waitFor(
        async () => {
          await gather();
          return heard.length > read;
        },
        what,
        timeout,
      );
      return heard[read++];
    },
    // Every message since `from` (an index into the messages).
    since: (from) => heard.slice(from),
    get count() {
      return heard.length;
    },
    // The name of the object that took the focus last, once `ok` accepts it.
    async focusedOn(what, ok) {
      return waitFor(
        async () => {
          await gather();
          return focused.length > 0 && ok(focused.at(-1)) && focused.at(-1);
        },
        what,
      );
    },
  };
}
