// Where the images of one note go on the staff, from its note row and
// spelling: pixel positions from the top-left corner of the 190 × 360 staff
// area, whose lines lie at 120 to 240.
import {
  COL_LIGNE_SUPPLEMENT1,
  COL_LIGNE_SUPPLEMENT2,
  COL_NOM1,
  COL_NOM2,
  COL_OCTAVA,
  COL_PLACE_PORTEE1,
  COL_PLACE_PORTEE2,
} from '../music/noteTables.js';

const HEAD_LEFT = 120;
// 20 px left of the head, 15 px higher, so the sharp's centre and the flat's
// bowl meet the head's centre.
const ALTERATION_LEFT = 100;
const ALTERATION_RAISE = 15;
const LEDGER_LEFT = 105;
// Ledger-line images are placed at a fixed top: their lines are drawn at the
// rows of the staff positions they serve.
const LEDGER_TOP = Object.freeze({ i: 240, s: 0 });
const LEDGER_FILE_PREFIX = Object.freeze({ i: 'media/ligne_inf', s: 'media/ligne_sup' });

const HEAD_IMAGE = 'media/head.png';
const SHARP_IMAGE = 'media/alt_sharp.png';
const FLAT_IMAGE = 'media/alt_flat.png';

// `sharpSide` true reads the sharp-side columns; false or null the flat side.
export function staffPlacement(row, sharpSide) {
  const sharp = sharpSide === true;
  const height = row[sharp ? COL_PLACE_PORTEE2 : COL_PLACE_PORTEE1];
  const ledgerCode = row[sharp ? COL_LIGNE_SUPPLEMENT2 : COL_LIGNE_SUPPLEMENT1];
  const englishName = row[sharp ? COL_NOM2 : COL_NOM1];
  const isFlat = englishName.includes('b');
  const isAltered = isFlat || englishName.includes('#');
  return {
    head: { src: HEAD_IMAGE, left: HEAD_LEFT, top: height },
    alteration: isAltered
      ? { src: isFlat ? FLAT_IMAGE : SHARP_IMAGE, left: ALTERATION_LEFT, top: height - ALTERATION_RAISE }
      : null,
    ledgerLines: ledgerCode
      ? {
          src: `${LEDGER_FILE_PREFIX[ledgerCode[0]]}${ledgerCode[1]}.png`,
          left: LEDGER_LEFT,
          top: LEDGER_TOP[ledgerCode[0]],
        }
      : null,
    octava: row[COL_OCTAVA] === 1,
  };
}
