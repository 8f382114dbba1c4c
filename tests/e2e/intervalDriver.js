// Reads the interval drill's question in the real window as a user would: the
// marked position, and the interval written in the header ("E(3) 3ce M ↑") and
// on the status line ("Trouvez la tierce majeure au-dessus"); works out the
// note it leads to.
import { askedPosition } from './drillDriver.js';
import { midiOf, pitchOfDisplayedName, pitchOfMidi } from './scoreGameDriver.js';

// By semitones: the interval as the status line names it, and as the header does.
const INTERVAL_NAMES = Object.freeze({
  1: ['la seconde mineure', '2de m'],
  2: ['la seconde majeure', '2de M'],
  3: ['la tierce mineure', '3ce m'],
  4: ['la tierce majeure', '3ce M'],
  5: ['la quarte juste', '4te j'],
  6: ['le triton', 'triton'],
  7: ['la quinte juste', '5te j'],
  8: ['la sixte mineure', '6te m'],
  9: ['la sixte majeure', '6te M'],
  10: ['la septième mineure', '7e m'],
  11: ['la septième majeure', '7e M'],
  12: ["l'octave", '8ve'],
});
const DIRECTIONS = Object.freeze({ '↑': { direction: 'up', words: 'au-dessus', sign: 1 }, '↓': { direction: 'down', words: 'en dessous', sign: -1 } });

function readQuestionTexts(driver) {
  return driver.executeScript(() => ({
    header: document.getElementById('headerQuestion').textContent,
    status: document.getElementById('gameStatus').textContent,
  }));
}

// The question of turn `turn` once its cell pulses: the marked position and its
// pitch, the interval ({ semitones, direction }) and the pitch it leads to
// (`sought`). Throws if the header, the status line and the mark disagree.
export async function intervalQuestion(driver, turn) {
  const asked = await askedPosition(driver, turn);
  const { header, status } = await readQuestionTexts(driver);
  const match = /^(\S+\(\d\)) (.+) ([↑↓])$/.exec(header.trim());
  if (!match) throw new Error(`not an interval question: "${header}"`);
  const [, startName, shortName, arrow] = match;
  if (pitchOfDisplayedName(startName) !== asked.pitch) {
    throw new Error(`the header starts from ${startName}, the mark is on ${asked.pitch}`);
  }
  const semitones = Number(Object.keys(INTERVAL_NAMES).find((size) => INTERVAL_NAMES[size][1] === shortName));
  if (!semitones) throw new Error(`no interval is written "${shortName}"`);
  const { direction, words, sign } = DIRECTIONS[arrow];
  const expectedStatus = `Trouvez ${INTERVAL_NAMES[semitones][0]} ${words}`;
  if (status !== expectedStatus) throw new Error(`the header asks "${header}", the status line "${status}"`);
  const sought = pitchOfMidi(midiOf(asked.pitch) + sign * semitones);
  return { ...asked, interval: { semitones, direction }, sought };
}
