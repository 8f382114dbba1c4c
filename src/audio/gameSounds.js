// The recorded sounds of the score game. They play outside the tone graph,
// through media players of their own, so they may overlap each other and tones.

const MEDIA_FOLDER = 'media/';
const GAME_SOUND_VOLUME = 0.2;

// `platform` provides:
//   fetch(path)                 the program's own files
//   createObjectURL(blob)       a blob: address for a fetched file
//   createPlayer(url)           a media player (an Audio element) for an address
//   setTimeout(callback, ms)
//   logError(...parts)          the developer log
export function createGameSounds(platform) {
  // WebKitGTK's media pipeline cannot read the program's own URI scheme, while
  // fetch can: each file is fetched once and played from a blob: URL, kept for
  // the life of the page. A failed fetch is forgotten so a later call retries.
  const soundUrls = new Map();

  function loadSoundUrl(soundFile) {
    if (!soundUrls.has(soundFile)) {
      const url = platform.fetch(MEDIA_FOLDER + soundFile).then(async (response) => {
        if (!response.ok) throw new Error(`${response.status} ${MEDIA_FOLDER}${soundFile}`);
        return platform.createObjectURL(await response.blob());
      });
      url.catch(() => soundUrls.delete(soundFile));
      soundUrls.set(soundFile, url);
    }
    return soundUrls.get(soundFile);
  }

  // Each sound file keeps the players it has made and plays an idle one again
  // rather than make another: WebKit keeps a finished player's media pipeline,
  // about 2 MiB, for as long as the page lives, so a new player per sound grows
  // the program by that much at every answer. A second player is made only when
  // the same sound is asked for while the first is still playing. Holding the
  // players also keeps one that is still starting from being collected, which
  // would lose its sound.
  const playersByFile = new Map();

  function idlePlayer(soundFile, url) {
    if (!playersByFile.has(soundFile)) playersByFile.set(soundFile, []);
    const players = playersByFile.get(soundFile);
    const idle = players.find((entry) => !entry.busy);
    if (idle) return idle;
    const entry = { player: platform.createPlayer(url), busy: false };
    entry.player.volume = GAME_SOUND_VOLUME;
    entry.player.onended = () => (entry.busy = false);
    // A player whose media failed is not trusted again.
    entry.player.onerror = () => {
      if (players.includes(entry)) players.splice(players.indexOf(entry), 1);
    };
    players.push(entry);
    return entry;
  }

  async function playSoundFile(soundFile) {
    const entry = idlePlayer(soundFile, await loadSoundUrl(soundFile));
    entry.busy = true;
    entry.player.currentTime = 0;
    try {
      await entry.player.play();
    } catch (error) {
      entry.busy = false;
      throw error;
    }
  }

  // The sound plays after `delayMs` even if the mode or the tones switch
  // changes while it waits.
  function playGameSound({ sound, delayMs }) {
    platform.setTimeout(() => {
      playSoundFile(sound).catch((error) => platform.logError('Erreur lecture son:', error));
    }, delayMs);
  }

  return { playGameSound };
}
