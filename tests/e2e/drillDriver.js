// Plays the drill "name the note" in the real window for the end-to-end
// tests: finds the marked position of each turn and its pitch, names it as a
// user would (typed, or on the note keys), and reads back what the page shows.
import { waitFor } from './harness.js';
import { positionsOf } from './scoreGameDriver.js';

const SHARP_NAMES = Object.freeze(['C', 'C#', 'D', 'D#', 'E', 'F', 'F#', 'G', 'G#', 'A', 'A#', 'B']);
const FLAT_NAMES = Object.freeze(['C', 'Db', 'D', 'Eb', 'E', 'F', 'Gb', 'G', 'Ab', 'A', 'Bb', 'B']);
const SYLLABLES = Object.freeze({ C: 'do', D: 'ré', E: 'mi', F: 'fa', G: 'sol', A: 'la', B: 'si' });

// The message that ends a series of the drill whose button is named `button`.
export const seriesEndMessage = (button, total, turns) =>
  `Score final: <br>${total} / ${turns}<br>Cliquez sur <strong>${button}</strong> pour rejouer`;

export const END_MESSAGE = (total, turns) => seriesEndMessage('Nommer la note', total, turns);

// A position as the watch of the score game lists it: "string/fret".
export const at = ({ string, fret }) => `${string}/${fret}`;

// The positions the board marks with `mark` in what readGame read, as "string/fret", sorted.
export const marked = (game, mark) =>
  game.marks
    .filter((entry) => entry.split(' ').slice(1).includes(mark))
    .map((entry) => entry.split(' ')[0])
    .sort();

// The name a wrong answer's status line gives ("Ce n'est pas F(3) ... insistez !"), or null.
export const wrongNoteName = (status) => /^Ce n'est pas (.+) \.\.\. insistez !$/.exec(status)?.[1] ?? null;

export const pitchClassOf = (pitch) => SHARP_NAMES.indexOf(pitch.replace(/[0-9]/g, ''));

// A name of `pitchClass` to type: on the sharp or the flat side, in letters
// or as a syllable ("ré", or "re" without its accent).
export function typedName(pitchClass, { flat = false, latin = false, accents = true } = {}) {
  const name = (flat ? FLAT_NAMES : SHARP_NAMES)[pitchClass];
  if (!latin) return name;
  const syllable = SYLLABLES[name[0]];
  return (accents ? syllable : syllable.normalize('NFD').replace(/[\u0300-\u036f]/g, '')) + name.slice(1);
}

// The position marked for turn `turn` once its score cell pulses, with its pitch name.
export async function askedPosition(driver, turn) {
  const asked = await waitFor(
    () =>
      driver.executeScript((n) => {
        const cell = document.getElementById(`cell-${n}`);
        const marked = document.querySelectorAll('#fretboard .fret-button.asked');
        if (cell.className !== 'score-cell pulse-target' || marked.length !== 1) return null;
        return { string: Number(marked[0].dataset.string), fret: Number(marked[0].dataset.fret) };
      }, turn),
    `the position asked at turn ${turn + 1}`,
  );
  const { pitch } = positionsOf('guitare').find((p) => p.string === asked.string && p.fret === asked.fret);
  return { ...asked, pitch };
}

// What the drill shows besides the score game's own: the note keys and the
// answer cell while a name is typed.
export function readDrill(driver) {
  return driver.executeScript(() => {
    const byId = (id) => document.getElementById(id);
    return {
      keys: [...byId('noteKeys').children].map((key) => key.textContent),
      keysShown: getComputedStyle(byId('noteKeys')).display !== 'none',
      answer: byId('headerAnswer').textContent,
      answerClass: byId('headerAnswer').className,
      asked: [...document.querySelectorAll('#fretboard .fret-button.asked')].map(
        (button) => `${button.dataset.string}/${button.dataset.fret}`,
      ),
    };
  });
}
