// One session of the latency bench: the real window, started through WebDriver with the test
// sound server, used as a player would from its launch on. It writes what it saw; the
// bench (bench/latency.mjs) reads it back.
//
//   node bench/latencySession.mjs CONFIG.json   (the binary from TOQUELIN_BINARY)
//
// In order: a score game whose first question is answered as soon as it shows (the first
// game sound of the session), then one answered by clicking, tones off (the game sounds);
// then free exploration with the tones on, a position clicked again
// and again (the first click comes soon after switching them on); then the microphone, on
// the guitar and on the bass, with the recorded plucks played into it one by one. The test
// microphone and the loudspeaker sink's monitor are recorded throughout, and the header
// cell that names a heard note is watched on the screen.
import { spawn } from 'node:child_process';
import { readFile, writeFile } from 'node:fs/promises';
import { loadavg } from 'node:os';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

import { withAudioServer } from '../tests/e2e/audioServer.js';
import { MAIN_TITLE, findWindows, waitFor, windowGeometry, withApp } from '../tests/e2e/harness.js';
import { clickPosition } from '../tests/e2e/pageHelpers.js';
import { openQuestion, positionFor, waitForPage } from '../tests/e2e/scoreGameDriver.js';
import { installProbe, pageClockOffset, takeProbe } from './latencyProbe.js';
import { saveRecording, startRecorder } from './soundRecorder.js';

const config = JSON.parse(await readFile(process.argv[2], 'utf8'));
const wallClockMs = () => performance.timeOrigin + performance.now();
// A monotonic time in ns (region-watch's clock) on the wall clock of wallClockMs.
const monotonicToWallMs = (ns) => wallClockMs() - Number(process.hrtime.bigint() - BigInt(ns)) / 1e6;

// A player reads the question before answering.
const ANSWER_AFTER_MS = 1000;
// The answers of the turns in a row; a wrong or partial first answer is followed by the right
// one once its sound has died away.
const TURN_ANSWERS = ['correct', 'wrong', 'partial'];
const ANSWER_SOUNDS = { correct: 'good.mp3', wrong: 'false.mp3', partial: 'octav.mp3' };
const SOUND_DIES_MS = 1300;
// The end-of-game sound comes 2 s after the last answer and lasts 3 s.
const GAME_END_MS = 5500;
const FIRST_TONE_AFTER_MS = 600;
const TONE_CLICKS = 12;
const TONE_EVERY_MS = 1000;
const TONE_POSITION = { string: 5, fret: 0 };
// Silence after each pluck, which the page needs before it names the next.
const GAP_MS = 1000;

function startRegionWatch(display, { x, y, width, height }) {
  const watch = spawn(config.regionWatch, [x, y, width, height].map(String), {
    env: { ...process.env, DISPLAY: display },
    stdio: ['pipe', 'pipe', 'inherit'],
  });
  let text = '';
  watch.stdout.on('data', (chunk) => (text += chunk));
  const ended = new Promise((resolve) => watch.once('exit', resolve));
  return {
    ready: () => waitFor(() => text.startsWith('ready\n') || watch.exitCode !== null, 'region-watch', 5000),
    async stop() {
      watch.stdin.end('stop\n');
      await ended;
      return text
        .split('\n')
        .slice(1)
        .filter(Boolean)
        .map((line) => line.split(' ').map(monotonicToWallMs));
    },
  };
}

// Where the free-exploration header cell is on the screen: the view fills the bottom of the
// window under the menu bar.
async function headerRegion(driver, display) {
  const [windowId] = await findWindows(display, MAIN_TITLE);
  const window = await windowGeometry(display, windowId);
  const { rect, viewHeight } = await driver.executeScript(() => {
    const box = document.getElementById('headerSingle').getBoundingClientRect();
    return { rect: { x: box.x, y: box.y, width: box.width, height: box.height }, viewHeight: innerHeight };
  });
  return {
    x: Math.round(window.x + rect.x),
    y: Math.round(window.y + window.height - viewHeight + rect.y),
    width: Math.round(rect.width),
    height: Math.round(rect.height),
  };
}

const click = (driver, id) => driver.findElement({ id }).click();

// A score game answered by clicking, tones off: every game sound of the session, the first
// included.
async function playScoreGame(driver, result) {
  await click(driver, 'modeScore');
  for (let turn = 0; turn < 10; turn++) {
    const pitch = await openQuestion(driver, turn);
    await sleep(ANSWER_AFTER_MS);
    const kind = TURN_ANSWERS[turn % TURN_ANSWERS.length];
    if (kind !== 'correct') {
      const miss = positionFor(pitch, kind);
      await clickPosition(driver, miss.string, miss.fret);
      result.answerSounds.push(ANSWER_SOUNDS[kind]);
      await sleep(SOUND_DIES_MS);
    }
    const right = positionFor(pitch, 'correct');
    await clickPosition(driver, right.string, right.fret);
    result.answerSounds.push(ANSWER_SOUNDS.correct);
  }
  await sleep(GAME_END_MS);
  await click(driver, 'modeLibre');
}

// A score game whose first question is answered the moment it shows, then left: the first
// game sound of the session, asked for before a player could have read the question.
async function answerAtOnce(driver, result) {
  await click(driver, 'modeScore');
  const pitch = await openQuestion(driver, 0);
  const right = positionFor(pitch, 'correct');
  await clickPosition(driver, right.string, right.fret);
  result.atOnceSound = result.answerSounds.length;
  result.answerSounds.push(ANSWER_SOUNDS.correct);
  await sleep(SOUND_DIES_MS);
  await click(driver, 'modeLibre');
}

// Tones: switched on, then one position clicked again and again.
async function clickForTones(driver) {
  await click(driver, 'modeSound');
  await sleep(FIRST_TONE_AFTER_MS);
  for (let i = 0; i < TONE_CLICKS; i++) {
    await clickPosition(driver, TONE_POSITION.string, TONE_POSITION.fret);
    await sleep(TONE_EVERY_MS);
  }
  await click(driver, 'modeSound');
}

// Each pluck is played at the standard pace, then again with "Détection rapide" where the
// program has it.
async function playPlucks(driver, audio, instrument, result) {
  const hasQuick = await driver.executeScript(() => document.getElementById('quickDetection') !== null);
  for (const pace of hasQuick ? ['standard', 'quick'] : ['standard']) {
    if (pace === 'quick') await click(driver, 'quickDetection');
    for (const pluck of config.plucks.filter((p) => p.instrument === instrument)) {
      const playedAt = wallClockMs();
      await audio.play(pluck.file);
      result.plucks.push({ ...pluck, pace, playedAt });
      await sleep(GAP_MS);
    }
    if (pace === 'quick') await click(driver, 'quickDetection');
  }
}

// The microphone, one instrument after the other, the plucks played into it one by one
// while the header cell that names them is watched on the screen.
async function playIntoMicrophone(driver, audio, display, result) {
  let watch = null;
  for (const instrument of ['guitare', 'basse']) {
    if (instrument === 'basse') await click(driver, 'instBasse');
    await click(driver, 'modeMicro');
    await audio.waitForCapture(`the capture (${instrument})`);
    // As a player does, one note first to hear that the microphone works: the capture can
    // take a second to deliver once it is open.
    const namesBefore = await driver.executeScript(() => window.latencyProbe.names.length);
    await waitFor(
      async () => {
        await audio.play(config.primers[instrument]);
        await sleep(GAP_MS);
        return driver.executeScript((count) => window.latencyProbe.names.length > count, namesBefore);
      },
      'the first note heard',
      20000,
    );
    if (!watch) {
      result.region = await headerRegion(driver, display);
      watch = startRegionWatch(display, result.region);
      await watch.ready();
    }
    await playPlucks(driver, audio, instrument, result);
    await click(driver, 'modeMicro');
    await waitFor(async () => (await audio.captureStreams()).length === 0, 'the capture closed');
  }
  result.screen = await watch.stop();
}

await withAudioServer(async (audio) => {
  // The recorders' sound client keeps its files in the session's folder, not the user's home.
  const clientEnv = { ...process.env, PULSE_SERVER: audio.env.PULSE_SERVER, HOME: config.out };
  // The room's monitor, which the test microphone remaps: its recording streams stay the page's alone.
  const microphone = startRecorder(clientEnv, 'toquelin_room.monitor');
  const speaker = startRecorder(clientEnv, 'toquelin_speaker.monitor');
  await Promise.all([microphone.started(), speaker.started()]);
  const result = { loads: [loadavg()[0]], plucks: [], answerSounds: [], region: null, screen: [] };

  await withApp(
    async (driver, app) => {
      await waitForPage(driver);
      await installProbe(driver);
      result.pageClock = await pageClockOffset(driver);
      const runs = (part) => config.parts.includes(part);
      if (runs('game')) {
        await answerAtOnce(driver, result);
        await playScoreGame(driver, result);
      }
      if (runs('tones')) await clickForTones(driver);
      if (runs('microphone')) await playIntoMicrophone(driver, audio, app.display, result);
      result.probe = await takeProbe(driver);
      result.loads.push(loadavg()[0]);
    },
    { env: audio.env },
  );
  await saveRecording(await microphone.stop(), path.join(config.out, 'microphone'));
  await saveRecording(await speaker.stop(), path.join(config.out, 'speaker'));
  await writeFile(path.join(config.out, 'session.json'), JSON.stringify(result));
});
