// An interval short, with an arrow, for the header cell: "3ce M ↑", "M3 ↑".
const ARROWS = Object.freeze({ up: '↑', down: '↓' });

export const intervalShortName = (texts, { semitones, direction }) => `${texts.intervalShort(semitones)} ${ARROWS[direction]}`;
