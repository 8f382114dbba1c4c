// The recorded sounds of the series. They play outside the tone graph, in an
// audio context of their own at volume 0.2, each from a new source node, so
// they may overlap each other and the tones.
//
// A media player of WebKitGTK took 0.3 to 1.3 s to sound the first time (a
// media pipeline built, then prerolled) and still 50 to 100 ms from play() to
// its first sample once warm; each kept about 2 MiB for the life of the page.
// A decoded buffer starts within the output's own latency, about 15 ms.
//
// The four files are decoded once the page has shown its first frame, in a
// context that plays nothing: decoding them when a series mode was pressed left
// an answer given at once waiting for the decoder, whose first use loads it
// (up to 0.4 s on a loaded machine for the first game sound). The output is
// made when a series mode is pressed, in a few milliseconds, well before its
// first answer can come.

const MEDIA_FOLDER = 'media/';
const GAME_SOUND_FILES = Object.freeze(['good.mp3', 'octav.mp3', 'false.mp3', 'coda.mp3']);
const GAME_SOUND_VOLUME = 0.2;
const OUTPUT_OPTIONS = Object.freeze({ latencyHint: 'interactive' });
// -100 dB of full scale, far below hearing at volume 0.2.
const SILENCE = 1e-5;

function ignoreFailure() {}

// How long a sound is heard: up to its last sample above SILENCE in any
// channel. The files end in up to 1.8 s of silence. While a source plays, even
// silence, the platform keeps the output's buffer full, about 60 ms, and a
// sound started meanwhile waits behind it; once no source plays, the output
// drains and the next sound starts within about 15 ms.
function audibleSeconds(buffer) {
  let last = 0;
  for (let channel = 0; channel < buffer.numberOfChannels; channel++) {
    const samples = buffer.getChannelData(channel);
    for (let i = samples.length - 1; i > last; i--) {
      if (Math.abs(samples[i]) > SILENCE) {
        last = i;
        break;
      }
    }
  }
  return (last + 1) / buffer.sampleRate;
}

// `platform` provides:
//   fetch(path)                   the program's own files
//   createAudioContext(options)   a Web Audio context
//   createDecodingContext()       a context that decodes and plays nothing (an
//                                 OfflineAudioContext)
//   afterFirstFrame(run)          runs `run` once the page has shown its first frame
//   logError(...parts)            the developer log
export function createGameSounds(platform) {
  let sounds = null;
  let decoder = null;
  const buffers = new Map();

  // Each file is fetched from the store and decoded once; a failure is
  // forgotten so that a later call tries again.
  function decodedSound(soundFile) {
    if (!buffers.has(soundFile)) {
      decoder ??= platform.createDecodingContext();
      const buffer = platform.fetch(MEDIA_FOLDER + soundFile).then(async (response) => {
        if (!response.ok) throw new Error(`${response.status} ${MEDIA_FOLDER}${soundFile}`);
        const decoded = await decoder.decodeAudioData(await response.arrayBuffer());
        return { decoded, heardFor: audibleSeconds(decoded) };
      });
      buffer.catch(() => buffers.delete(soundFile));
      buffers.set(soundFile, buffer);
    }
    return buffers.get(soundFile);
  }

  // Every file not yet decoded or on its way. A failure here is reported when
  // its sound is asked for.
  function decodeGameSounds() {
    for (const soundFile of GAME_SOUND_FILES) decodedSound(soundFile).catch(ignoreFailure);
  }

  // The output once, and the files if they are not decoded yet.
  function prepareGameSounds() {
    if (!sounds) {
      const context = platform.createAudioContext(OUTPUT_OPTIONS);
      const output = context.createGain();
      output.gain.value = GAME_SOUND_VOLUME;
      output.connect(context.destination);
      sounds = { context, output };
    }
    decodeGameSounds();
  }

  // Started at `when` on the context's clock, or at once if that has passed.
  async function playSoundFile(soundFile, when) {
    const { decoded, heardFor } = await decodedSound(soundFile);
    if (sounds.context.state === 'suspended') await sounds.context.resume();
    const source = sounds.context.createBufferSource();
    source.buffer = decoded;
    source.connect(sounds.output);
    source.start(when, 0, heardFor);
  }

  // The delay, decided by the update, is kept on the sounds' own clock from
  // its reading now, rather than by a timer: a timer of 0 ms fires only once
  // the page has drawn the answer, 20 to 40 ms here, while a decoded sound
  // placed now starts as soon as the output can play it. It plays after the
  // delay even if the mode or the tones switch changes meanwhile.
  function playGameSound({ sound, delayMs }) {
    if (!sounds) prepareGameSounds();
    const when = sounds.context.currentTime + delayMs / 1000;
    playSoundFile(sound, when).catch((error) => platform.logError('Erreur lecture son:', error));
  }

  platform.afterFirstFrame(decodeGameSounds);
  return { prepareGameSounds, playGameSound };
}
