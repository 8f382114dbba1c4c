// The play area: the strings and frets in which questions are drawn, answers
// count and marks are set, as { low, high } ranges, bounds included.

export function isInPlayArea({ strings, frets }, string, fret) {
  return string >= strings.low && string <= strings.high && fret >= frets.low && fret <= frets.high;
}
