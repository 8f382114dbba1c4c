// The capture's channels read one by one and handed on as one analyser: each read
// copies the channel that carries the most sound right now.
//
// Mixing a stereo capture down to one channel is not safe here. Under load, WebKit's
// capture can deliver one channel some frames behind the other, for a while or for the
// rest of the session, and the mix of the two then cancels part of every note: 128
// frames (one render quantum) halve an A2 and silence notes near 172 Hz, 196 frames
// silence an A2. An instrument plugged into one input of a two-input interface would
// also lose half its level in a mix. The louder channel carries the whole note in every
// one of these cases, and a mono microphone, whose sound the platform puts on the first
// channel, reads as it is.

export const CAPTURE_CHANNELS = 2;

function energy(samples) {
  let sum = 0;
  for (const sample of samples) sum += sample * sample;
  return sum;
}

// `analysers`: one per channel, all with the same window. Offers what the detection
// reads of an analyser: `fftSize` and `getFloatTimeDomainData(samples)`.
export function createLoudestChannel(analysers) {
  let spare = new Float32Array(0);
  return {
    get fftSize() {
      return analysers[0].fftSize;
    },
    getFloatTimeDomainData(samples) {
      analysers[0].getFloatTimeDomainData(samples);
      let loudest = energy(samples);
      if (spare.length !== samples.length) spare = new Float32Array(samples.length);
      for (const analyser of analysers.slice(1)) {
        analyser.getFloatTimeDomainData(spare);
        const channelEnergy = energy(spare);
        if (channelEnergy > loudest) {
          loudest = channelEnergy;
          samples.set(spare);
        }
      }
    },
  };
}
