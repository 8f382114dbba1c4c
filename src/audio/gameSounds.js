// The recorded sounds of the score game. They play outside the tone graph,
// each through its own media player, so they may overlap each other and tones.
import { state } from '../practice/state.js';

const MEDIA_FOLDER = 'media/';
const GAME_SOUND_VOLUME = 0.2;
// With tones on, the answer tone sounds first and the game sound after it.
const DELAY_AFTER_TONE_MS = 1000;

// WebKitGTK's media pipeline cannot read the program's own URI scheme, while
// fetch can: each file is fetched once and played from a blob: URL, kept for
// the life of the page. A failed fetch is forgotten so a later call retries.
const soundUrls = new Map();

function loadSoundUrl(soundFile) {
  if (!soundUrls.has(soundFile)) {
    const url = fetch(MEDIA_FOLDER + soundFile).then(async (response) => {
      if (!response.ok) throw new Error(`${response.status} ${MEDIA_FOLDER}${soundFile}`);
      return URL.createObjectURL(await response.blob());
    });
    url.catch(() => soundUrls.delete(soundFile));
    soundUrls.set(soundFile, url);
  }
  return soundUrls.get(soundFile);
}

// A player that nothing refers to may be collected while its media pipeline
// is still starting, and its sound is then lost: each is held until it ends
// or fails.
const playersInUse = new Set();

async function playSoundFile(soundFile) {
  const player = new Audio(await loadSoundUrl(soundFile));
  player.volume = GAME_SOUND_VOLUME;
  playersInUse.add(player);
  const release = () => playersInUse.delete(player);
  player.onended = release;
  player.onerror = release;
  try {
    await player.play();
  } catch (error) {
    release();
    throw error;
  }
}

// The mode test and the delay are settled at the call: the sound still plays
// if the mode or the tones switch changes while it waits.
export function playGameSound(soundFile) {
  if (state.gameMode !== 'score') return;
  const delay = state.soundMode ? DELAY_AFTER_TONE_MS : 0;
  setTimeout(() => {
    playSoundFile(soundFile).catch((error) => console.error('Erreur lecture son:', error));
  }, delay);
}
