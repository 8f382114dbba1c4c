// Where the images of one note go on the staff, from its note row, spelling
// and instrument: pixel positions from the top-left corner of the 190 × 360
// staff area, whose lines lie at 120 to 240.

import { instrumentOf } from '../music/instruments.js';

const LETTER_NUMBERS = Object.freeze({ C: 0, D: 1, E: 2, F: 3, G: 4, A: 5, B: 6 });

// Heights are in pixels from the top of the staff area; one diatonic step is
// 15 px and the middle line's note head sits at 165.
const STAFF_STEP = 15;
const MIDDLE_LINE_HEIGHT = 165;
// The highest and lowest heads, on the third ledger line above the staff and
// in the space under the third ledger line below it.
const HIGHEST_STAFF_HEIGHT = 15;
// The highest head an 8va or 15ma sign leaves room for: one ledger line
// above the staff. A head higher up would lie under the sign's lettering.
const HIGHEST_HEAD_UNDER_SIGN = 60;
const LOWEST_STAFF_HEIGHT = 330;
const OCTAVE_HEIGHT = 7 * STAFF_STEP;
// The clef by family, as the diatonic number of the note drawn on the middle
// line: B3 on the guitar's treble clef and D2 on the bass clef, both marked
// with an 8 below (they sound an octave below what they show); B4 on the
// ukulele's treble clef, which sounds as written.
const MIDDLE_LINE_DIATONIC = Object.freeze({ guitare: 27, basse: 15, ukulele: 34 });

const HEAD_LEFT = 120;
// 20 px left of the head, 15 px higher, so the sharp's centre and the flat's
// bowl meet the head's centre.
const ALTERATION_LEFT = 100;
const ALTERATION_RAISE = 15;
const LEDGER_LEFT = 105;
// Ledger-line images are placed at a fixed top: their lines are drawn at the
// rows of the staff positions they serve.
const LEDGER_IMAGES = Object.freeze({
  below: Object.freeze({ filePrefix: 'media/ligne_inf', top: 240 }),
  above: Object.freeze({ filePrefix: 'media/ligne_sup', top: 0 }),
});

// The signs of a note drawn octaves away from where it is written, by the
// octaves it is drawn lower (negative: higher): 8va and 15ma at the top of the
// staff area, over its highest heads, and 8vb at its foot, under the lowest
// (a head at 300, the lowest an 8vb note takes, ends at 330).
const OCTAVE_SIGNS = Object.freeze({
  1: Object.freeze({ src: 'media/octave.png', left: 70, top: 0 }),
  2: Object.freeze({ src: 'media/octave-15ma.png', left: 70, top: 0 }),
  [-1]: Object.freeze({ src: 'media/octave-8vb.png', left: 70, top: 289 }),
});

const HEAD_IMAGE = 'media/head.png';
const SHARP_IMAGE = 'media/alt_sharp.png';
const FLAT_IMAGE = 'media/alt_flat.png';

function staffHeight(englishName, octave, instrument) {
  const diatonic = 7 * octave + LETTER_NUMBERS[englishName[0]];
  const middleLine = MIDDLE_LINE_DIATONIC[instrumentOf(instrument).family];
  return MIDDLE_LINE_HEIGHT - STAFF_STEP * (diatonic - middleLine);
}

// How many octaves lower than written the spellings at these heights are
// drawn, so that both fit between the highest and the lowest head: positive
// above the third ledger line over the staff (judged by the flat side, the
// higher), and then far enough to clear the sign over them; negative below
// the third ledger line under it (by the sharp side). The default necks'
// highest notes land one octave lower, between 60 and 105; the six-string
// bass's E4 to G#4 two, under 15ma, rather than under the 8va's lettering.
function octavesDrawnLower(flatHeight, sharpHeight) {
  if (flatHeight < HIGHEST_STAFF_HEIGHT) return Math.ceil((HIGHEST_HEAD_UNDER_SIGN - flatHeight) / OCTAVE_HEIGHT);
  if (sharpHeight > LOWEST_STAFF_HEIGHT) return -Math.ceil((sharpHeight - LOWEST_STAFF_HEIGHT) / OCTAVE_HEIGHT);
  return 0;
}

// The ledger lines a head at `height` needs: { side: 'above' | 'below', count }
// (one to three), or null on the staff.
function ledgerLines(height) {
  if (height <= 15) return { side: 'above', count: 3 };
  if (height <= 45) return { side: 'above', count: 2 };
  if (height <= 75) return { side: 'above', count: 1 };
  if (height <= 240) return null;
  if (height <= 270) return { side: 'below', count: 1 };
  if (height <= 300) return { side: 'below', count: 2 };
  return { side: 'below', count: 3 };
}

// The head's height and ledger lines of each spelling of `row` on the clef of
// `instrument`'s family, and `octava`, the octaves both are drawn lower than
// written: 1 above the third ledger line over the staff (under 8va), 2 for
// the highest notes of the six-string bass (15ma), -1 below the third ledger
// line under it (8vb: below E2 on the guitar's staff), 0 otherwise.
// Two notes drawn side by side take `octava` both, when given: the octaves the
// pair is drawn lower, under one sign.
export function staffPosition(row, instrument, octava = null) {
  const writtenFlat = staffHeight(row.flatName, row.octave, instrument);
  const writtenSharp = staffHeight(row.sharpName, row.octave, instrument);
  if (octava === null) return staffPosition(row, instrument, octavesDrawnLower(writtenFlat, writtenSharp));
  const flatHeight = writtenFlat + octava * OCTAVE_HEIGHT;
  const sharpHeight = writtenSharp + octava * OCTAVE_HEIGHT;
  return {
    flatHeight,
    sharpHeight,
    flatLedger: ledgerLines(flatHeight),
    sharpLedger: ledgerLines(sharpHeight),
    octava,
  };
}

// The octaves two notes side by side are drawn lower, under one sign: those
// of the one that needs a sign, the farther of the two if both do.
export function sharedOctava(rows, instrument) {
  const own = rows.map((row) => staffPosition(row, instrument).octava);
  return own.reduce((kept, octava) => (Math.abs(octava) > Math.abs(kept) ? octava : kept), 0);
}

// `sharpSpelling` true reads the sharp-side spelling; false or null the flat
// side. `octava` is the octave sign's picture and place, or null. `sharedOctaves`:
// the octaves a pair drawn side by side is drawn lower (sharedOctava), or null.
export function staffPlacement(row, sharpSpelling, instrument, sharedOctaves = null) {
  const sharp = sharpSpelling === true;
  const position = staffPosition(row, instrument, sharedOctaves);
  const height = sharp ? position.sharpHeight : position.flatHeight;
  const ledger = sharp ? position.sharpLedger : position.flatLedger;
  const englishName = sharp ? row.sharpName : row.flatName;
  const isFlat = englishName.includes('b');
  const isAltered = isFlat || englishName.includes('#');
  return {
    head: { src: HEAD_IMAGE, left: HEAD_LEFT, top: height },
    alteration: isAltered
      ? { src: isFlat ? FLAT_IMAGE : SHARP_IMAGE, left: ALTERATION_LEFT, top: height - ALTERATION_RAISE }
      : null,
    ledgerLines: ledger
      ? {
          src: `${LEDGER_IMAGES[ledger.side].filePrefix}${ledger.count}.png`,
          left: LEDGER_LEFT,
          top: LEDGER_IMAGES[ledger.side].top,
        }
      : null,
    octava: position.octava === 0 ? null : OCTAVE_SIGNS[position.octava],
  };
}

// The sign of an answer's result stands just right of its head, centred on
// it: the head's picture is 51 px wide, its oval ends at 44 and the ledger
// lines at 53, the sign's own margin clearing their last pixel; the head's
// centre lies 15 px below its top. The sign's box is 18 px wide and its line
// 22 px high (staff.css): it ends at the staff area's right edge.
const MARK_GAP = 52;
const HEAD_CENTRE_DROP = 15;
const MARK_LINE_HEIGHT = 22;

// Where the sign of an answer's result goes, beside a head placed at `head`.
export const answerMarkPlacement = (head) => ({
  left: head.left + MARK_GAP,
  top: head.top + HEAD_CENTRE_DROP - MARK_LINE_HEIGHT / 2,
});
