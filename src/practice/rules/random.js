// The score game's uniform source on [0, 1), as a value the practice state can
// hold: a 32-bit seed goes in, numbers come out, and the seed reached comes
// back, so the same seed replays the same game (Mulberry32). The page seeds
// it afresh at each launch.

export function randomSeed(random = Math.random) {
  return Math.floor(random() * 2 ** 32) >>> 0;
}

// Returns a source `random()` whose `random.seed()` is the seed to continue from.
export function seededRandom(seed) {
  let a = seed >>> 0;
  const random = () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  random.seed = () => a;
  return random;
}
