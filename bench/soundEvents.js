// Finding the sounds the bench made in its recordings, and checking that a sound was heard
// from its beginning.

// The first sample at or after index `from` whose magnitude reaches `threshold`, or -1 if
// none does before `to`.
export function firstSoundFrom(samples, from, threshold, to = samples.length) {
  for (let i = Math.max(0, from); i < Math.min(to, samples.length); i++) {
    if (Math.abs(samples[i]) >= threshold) return i;
  }
  return -1;
}

function rms(samples, start, length) {
  let sum = 0;
  for (let i = start; i < start + length; i++) sum += (samples[i] ?? 0) ** 2;
  return Math.sqrt(sum / length);
}

// How well `heard` from index `heardStart` matches `reference` from `referenceStart` over
// `length` samples: the best normalised correlation within ±`slack` samples, and the level
// of what was heard against the reference's, in dB. A sound heard from its beginning
// correlates near 1 at the level expected; one whose start was lost begins elsewhere in its
// own envelope and matches neither.
export function compareStart(heard, heardStart, reference, referenceStart, length, slack = 88) {
  let best = -1;
  const referenceLevel = rms(reference, referenceStart, length);
  for (let shift = -slack; shift <= slack; shift++) {
    let dot = 0;
    let energy = 0;
    for (let i = 0; i < length; i++) {
      const x = heard[heardStart + shift + i] ?? 0;
      dot += x * (reference[referenceStart + i] ?? 0);
      energy += x * x;
    }
    const norm = Math.sqrt(energy) * referenceLevel * Math.sqrt(length);
    if (norm > 0) best = Math.max(best, dot / norm);
  }
  const levelDb = 20 * Math.log10(rms(heard, heardStart, length) / referenceLevel);
  return { correlation: best, levelDb };
}
