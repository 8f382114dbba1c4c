// Where the images of one note go on the staff, from its note row, spelling
// and instrument: pixel positions from the top-left corner of the 190 × 360
// staff area, whose lines lie at 120 to 240.

const LETTER_NUMBERS = Object.freeze({ C: 0, D: 1, E: 2, F: 3, G: 4, A: 5, B: 6 });

// Heights are in pixels from the top of the staff area; one diatonic step is
// 15 px and the middle line's note head sits at 165.
const STAFF_STEP = 15;
const MIDDLE_LINE_HEIGHT = 165;
const HIGHEST_STAFF_HEIGHT = 15;
const OCTAVE_HEIGHT = 7 * STAFF_STEP;
// The diatonic number of the note drawn on the middle line: B3 on the treble
// staff, D2 on the bass staff (both sound an octave below what they show).
const MIDDLE_LINE_DIATONIC = Object.freeze({ guitare: 27, basse: 15 });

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

const HEAD_IMAGE = 'media/head.png';
const SHARP_IMAGE = 'media/alt_sharp.png';
const FLAT_IMAGE = 'media/alt_flat.png';

function staffHeight(englishName, octave, instrument) {
  const diatonic = 7 * octave + LETTER_NUMBERS[englishName[0]];
  return MIDDLE_LINE_HEIGHT - STAFF_STEP * (diatonic - MIDDLE_LINE_DIATONIC[instrument]);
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

// The head's height and ledger lines of each spelling of `row`. Above the
// third ledger line the note is drawn an octave lower under 8va, both
// spellings alike.
export function staffPosition(row, instrument) {
  let flatHeight = staffHeight(row.flatName, row.octave, instrument);
  let sharpHeight = staffHeight(row.sharpName, row.octave, instrument);
  const octava = flatHeight < HIGHEST_STAFF_HEIGHT;
  if (octava) {
    flatHeight += OCTAVE_HEIGHT;
    sharpHeight += OCTAVE_HEIGHT;
  }
  return {
    flatHeight,
    sharpHeight,
    flatLedger: ledgerLines(flatHeight),
    sharpLedger: ledgerLines(sharpHeight),
    octava,
  };
}

// `sharpSpelling` true reads the sharp-side spelling; false or null the flat side.
export function staffPlacement(row, sharpSpelling, instrument) {
  const sharp = sharpSpelling === true;
  const position = staffPosition(row, instrument);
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
    octava: position.octava,
  };
}
