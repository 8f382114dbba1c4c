// The twelve note keys of the drill "name the note", C to B. A white key
// names its letter; a black key is spelled as the accidental switches ask the
// questions: sharps only, with a sharp; flats only, with a flat; both or
// neither, with both spellings.
import { isBlackKey, spellingOf } from '../../music/spelledNames.js';

const PITCH_CLASSES = Array.from({ length: 12 }, (_, pitchClass) => pitchClass);

function spellingsOf(pitchClass, { includeSharp, includeFlat }) {
  if (!isBlackKey(pitchClass)) return [spellingOf(pitchClass, true)];
  if (includeSharp && !includeFlat) return [spellingOf(pitchClass, true)];
  if (includeFlat && !includeSharp) return [spellingOf(pitchClass, false)];
  return [spellingOf(pitchClass, true), spellingOf(pitchClass, false)];
}

function keysFor(switches) {
  return Object.freeze(
    PITCH_CLASSES.map((pitchClass) => Object.freeze({ pitchClass, spellings: Object.freeze(spellingsOf(pitchClass, switches)) })),
  );
}

// One frozen list per pair of switches, so the same switches give the same
// value and a view can tell them unchanged by identity.
const KEYS = new Map(
  [false, true].flatMap((includeSharp) =>
    [false, true].map((includeFlat) => [`${includeSharp}/${includeFlat}`, keysFor({ includeSharp, includeFlat })]),
  ),
);

export function noteKeys({ includeSharp, includeFlat }) {
  return KEYS.get(`${Boolean(includeSharp)}/${Boolean(includeFlat)}`);
}

// The name a key press gives: the key's own spelling, or, for a key spelled
// both ways, the spelling the question is shown in (flat for a natural one).
export function keyAnswer(pitchClass, switches, sharpSpelling) {
  const { spellings } = noteKeys(switches)[pitchClass];
  return spellings.length === 1 ? spellings[0] : spellingOf(pitchClass, sharpSpelling === true);
}
