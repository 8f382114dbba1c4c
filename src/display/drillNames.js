// Each drill as its button names it, for the texts that send the user back to it.
export function drillName(texts, gameMode) {
  const names = {
    score: texts.drillScore,
    nommer: texts.drillNameTheNote,
    intervalles: texts.drillIntervals,
    ecoute: texts.drillEarTraining,
  };
  return names[gameMode];
}
