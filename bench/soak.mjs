// A long practice session in the real window with the test microphone: free exploration
// with the microphone and the tones on, fed by a looping sequence of plucked guitar and
// bass notes, and a score game answered by playing every few minutes. Not part of CI.
//
//   node bench/soak.mjs [minutes]   (default 30; run it through bench/soak)
//
// Every 30 s it records the proportional set size of the program's process tree, the
// notes routed against the notes played, and what the program wrote on stderr. At the
// end it reports the memory growth after the first 5 minutes, the notes routed right,
// wrong and missed, and the capture dropouts.
import { readFileSync, readdirSync } from 'node:fs';
import { setTimeout as sleep } from 'node:timers/promises';

import { pitchToFrequency } from '../src/music/noteNames.js';
import { withAudioServer } from '../tests/e2e/audioServer.js';
import { waitFor, withApp } from '../tests/e2e/harness.js';
import { openQuestion, pitchOfDisplayedName } from '../tests/e2e/scoreGameDriver.js';

const MINUTES = Number(process.argv[2] ?? 30);
if (!(MINUTES > 0)) {
  console.error('usage: node bench/soak.mjs [minutes]');
  process.exit(2);
}
const SAMPLE_EVERY_MS = 30000;
const WARM_UP_MS = 5 * 60000;
const SCORE_GAME_EVERY_MS = 4 * 60000;
// Free exploration alternates between the instruments, one pass of its sequence each.
const SEQUENCES = {
  guitare: ['E2', 'A2', 'D3', 'G3', 'B3', 'E4', 'C3', 'F3', 'A3', 'C4', 'G4', 'D4'],
  basse: ['E1', 'A1', 'D2', 'G2', 'C2', 'F2', 'B1', 'E2'],
};
const NOTE_SECONDS = 1.5;
const PLUCK_PEAK = 0.5;
// After a pluck, the silence the page needs before the same note may answer again.
const GAP_MS = 1000;
// A note still not routed this long after its pluck ended counts as missed.
const ROUTE_WAIT_MS = 2500;
// The part of a pluck that is loud enough that a silent analyser window inside it can only
// be the capture dropping out.
const NOTE_BODY_MS = 800;

const started = Date.now();
const elapsedMinutes = (t = Date.now()) => ((t - started) / 60000).toFixed(1);

// The program and its WebKit processes: every process launched with this run's home,
// apart from the WebDriver server that launched them.
function programPids(home) {
  const marker = `HOME=${home}\0`;
  const pids = [];
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      if (readFileSync(`/proc/${name}/comm`, 'utf8').trim() === 'WebKitWebDriver') continue;
      if (`\0${readFileSync(`/proc/${name}/environ`, 'utf8')}`.includes(`\0${marker}`)) pids.push(name);
    } catch {
      // Ended while we looked.
    }
  }
  return pids;
}

// The PSS of each of those processes by name (the web processes added up), in KiB.
function pssByProcessKiB(home) {
  const byName = {};
  for (const pid of programPids(home)) {
    try {
      const match = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8').match(/^Pss:\s+(\d+)/m);
      const name = readFileSync(`/proc/${pid}/comm`, 'utf8').trim();
      if (match) byName[name] = (byName[name] ?? 0) + Number(match[1]);
    } catch {
      // Ended while we looked.
    }
  }
  return byName;
}

// Least-squares slope of (minute, MiB), in MiB per 10 minutes.
function growthPer10Minutes(points) {
  const n = points.length;
  if (n < 2) return NaN;
  const mx = points.reduce((s, [x]) => s + x, 0) / n;
  const my = points.reduce((s, [, y]) => s + y, 0) / n;
  const sxy = points.reduce((s, [x, y]) => s + (x - mx) * (y - my), 0);
  const sxx = points.reduce((s, [x]) => s + (x - mx) ** 2, 0);
  return (sxy / sxx) * 10;
}

// Installed once: every name the header is given (each routed note in free exploration),
// and every 20 ms, with wall-clock times, the level the page's detection reads: the RMS of
// the loudest channel of the shell's newest window, or of the current capture's analysers
// (one per channel) where the page records through the platform.
function installWatch(driver) {
  return driver.executeScript(() => {
    const soak = { routed: [], levels: [], context: null, analysers: [] };
    window.soak = soak;
    const now = () => performance.timeOrigin + performance.now();
    const header = document.getElementById('headerSingle');
    new MutationObserver(() => soak.routed.push([now(), header.textContent])).observe(header, {
      childList: true,
      characterData: true,
      subtree: true,
    });
    const createAnalyser = AudioContext.prototype.createAnalyser;
    AudioContext.prototype.createAnalyser = function kept() {
      const analyser = createAnalyser.call(this);
      if (soak.context !== this) [soak.context, soak.analysers] = [this, []];
      soak.analysers.push(analyser);
      return analyser;
    };
    let samples = new Float32Array(0);
    const rms = (analyser) => {
      if (samples.length !== analyser.fftSize) samples = new Float32Array(analyser.fftSize);
      analyser.getFloatTimeDomainData(samples);
      let sum = 0;
      for (const x of samples) sum += x * x;
      return Math.sqrt(sum / samples.length);
    };
    // The program's own capture: its newest window, read from the shell as the detection
    // reads it, the loudest channel.
    const shell = window.webkit?.messageHandlers?.microphoneCapture;
    const shellLevel = async () => {
      const reply = await shell.postMessage({ kind: 'read', frames: 2048 });
      if (reply?.outcome !== 'samples') return null;
      const binary = atob(reply.samples);
      const bytes = new Uint8Array(binary.length);
      for (let i = 0; i < bytes.length; i++) bytes[i] = binary.charCodeAt(i);
      const planar = new Float32Array(bytes.buffer);
      const channels = Number(reply.channels);
      const frames = planar.length / channels;
      return Math.max(...Array.from({ length: channels }, (_, c) => rms({ fftSize: frames, getFloatTimeDomainData: (out) => out.set(planar.subarray(c * frames, (c + 1) * frames)) })));
    };
    setInterval(async () => {
      if (shell) {
        const at = now();
        const level = await shellLevel();
        if (level !== null) soak.levels.push([at, level]);
        return;
      }
      if (soak.analysers.length === 0 || soak.context.state !== 'running') return;
      soak.levels.push([now(), Math.max(...soak.analysers.map(rms))]);
    }, 20);
  });
}

const takeWatch = (driver) =>
  driver.executeScript(() => {
    const { routed, levels } = window.soak;
    window.soak.routed = [];
    window.soak.levels = [];
    return { routed, levels };
  });

const click = (driver, id) => driver.findElement({ id }).click();
const tonesOn = (driver) =>
  driver.executeScript(() => document.getElementById('soundIcon').getAttribute('src') === 'media/son-on.png');

const tally = { right: 0, wrong: 0, missed: 0, extra: 0, dropouts: 0, wrongNotes: [], missedNotes: [] };
const stderrSeen = [];
const memory = [];

// A silent analyser window in the loud part of a heard pluck.
function dropoutsIn(levels, played) {
  let count = 0;
  for (const { pitch, start } of played) {
    const heard = levels.find(([t, rms]) => t >= start && rms > 0.01);
    if (!heard) continue;
    const body = levels.filter(([t]) => t >= heard[0] && t <= heard[0] + NOTE_BODY_MS);
    const silent = body.filter(([, rms]) => rms === 0);
    if (silent.length === 0) continue;
    count += 1;
    const offsets = silent.map(([t]) => Math.round(t - heard[0]));
    console.log(`${elapsedMinutes(start)} min: dropout in ${pitch}, silent reads at ${offsets.join(', ')} ms`);
  }
  return count;
}

// Each played note against the first name routed after its pluck and before the next one.
function judge(played, routed) {
  played.forEach(({ pitch, start }, index) => {
    const next = played[index + 1]?.start ?? Infinity;
    const names = routed.filter(([t, text]) => t >= start && t < next && text !== '?').map(([, text]) => text);
    if (names.length === 0) {
      tally.missed += 1;
      tally.missedNotes.push(`${elapsedMinutes(start)} min ${pitch}`);
      return;
    }
    const heard = pitchOfDisplayedName(names[0]);
    if (heard === pitch) tally.right += 1;
    else {
      tally.wrong += 1;
      tally.wrongNotes.push(`${elapsedMinutes(start)} min ${pitch} as ${heard}`);
    }
    if (names.length > 1) {
      tally.extra += names.length - 1;
      console.log(`${elapsedMinutes(start)} min: ${pitch} answered ${names.length} times: ${names.join(', ')}`);
    }
  });
}

await withAudioServer(async (audio) => {
  const plucks = new Map();
  const pluckOf = async (pitch) => {
    if (!plucks.has(pitch)) {
      plucks.set(pitch, await audio.pluckedNote(pitchToFrequency(pitch), { seconds: NOTE_SECONDS, peak: PLUCK_PEAK }));
    }
    return plucks.get(pitch);
  };

  await withApp(
    async (driver, app) => {
      const home = app.home.dirs.HOME;
      await waitFor(() => driver.executeScript(() => document.readyState === 'complete'), 'the page');
      await installWatch(driver);
      if (!(await tonesOn(driver))) await click(driver, 'modeSound');
      if (!(await tonesOn(driver))) throw new Error('the tones did not switch on');

      const primer = await audio.steadyTone(110, { seconds: 0.6, amplitude: 0.14 });
      const heardSomething = () =>
        driver.executeScript(() => window.soak.levels.some(([, level]) => level > 0.01));

      // Switching on waits until what the microphone hears reaches the page, as a player
      // would before playing: the platform can take more than a second after opening the
      // stream, and a first note played into that may come through broken.
      async function microphone(on) {
        await click(driver, 'modeMicro');
        const count = on ? 1 : 0;
        await waitFor(async () => (await audio.captureStreams()).length === count, `capture streams: ${count}`, 15000);
        if (!on) return;
        await takeWatch(driver);
        const playing = audio.play(primer);
        await waitFor(heardSomething, 'the capture delivering', 15000);
        await playing;
        await sleep(GAP_MS);
        await takeWatch(driver);
      }

      async function useInstrument(instrument) {
        // The analysis window follows the instrument only from the next start.
        await microphone(false);
        await click(driver, instrument === 'basse' ? 'instBasse' : 'instGuitare');
        await microphone(true);
      }

      async function playSequence(instrument) {
        const played = [];
        for (const pitch of SEQUENCES[instrument]) {
          const start = Date.now();
          await audio.play(await pluckOf(pitch));
          played.push({ pitch, start });
          await sleep(GAP_MS);
        }
        await sleep(ROUTE_WAIT_MS - GAP_MS);
        const { routed, levels } = await takeWatch(driver);
        judge(played, routed);
        tally.dropouts += dropoutsIn(levels, played);
      }

      // Ten questions, each answered by playing its note once.
      async function playScoreGame() {
        await click(driver, 'modeScore');
        const played = [];
        for (let turn = 0; turn < 10; turn++) {
          const pitch = await openQuestion(driver, turn);
          const start = Date.now();
          await audio.play(await pluckOf(pitch));
          const answer = await waitFor(
            () =>
              driver.executeScript((n) => {
                const cell = document.getElementById(`cell-${n}`).className;
                return ['correct', 'partial', 'wrong'].find((result) => cell === `score-cell ${result}`);
              }, turn),
            `the answer of turn ${turn + 1}`,
            ROUTE_WAIT_MS + NOTE_SECONDS * 1000,
          ).catch(() => null);
          played.push({ pitch, start });
          if (answer === null) {
            tally.missed += 1;
            tally.missedNotes.push(`${elapsedMinutes(start)} min ${pitch} (score game)`);
            // The turn stays open: this game ends here.
            break;
          }
          if (answer === 'correct') tally.right += 1;
          else {
            tally.wrong += 1;
            tally.wrongNotes.push(`${elapsedMinutes(start)} min ${pitch} (score game): ${answer}`);
            // Only the right note closes a turn: this game ends here.
            break;
          }
        }
        const { levels } = await takeWatch(driver);
        tally.dropouts += dropoutsIn(levels, played);
        await click(driver, 'modeLibre');
      }

      function sample() {
        const byName = pssByProcessKiB(home);
        const kib = Object.values(byName).reduce((sum, value) => sum + value, 0);
        const minute = (Date.now() - started) / 60000;
        memory.push([minute, kib / 1024, byName]);
        const errors = app.errors();
        const fresh = errors.slice(stderrSeen.join('').length);
        if (fresh) stderrSeen.push(fresh);
        const notes = `${tally.right} right, ${tally.wrong} wrong, ${tally.missed} missed, ${tally.dropouts} dropouts`;
        const parts = Object.entries(byName).map(([name, part]) => `${name} ${(part / 1024).toFixed(1)}`);
        console.log(`${minute.toFixed(1)} min: PSS ${(kib / 1024).toFixed(1)} MiB (${parts.join(', ')}); ${notes}`);
        if (fresh) console.log(`  stderr: ${fresh.trim().split('\n').join('\n  stderr: ')}`);
      }

      sample();
      const sampler = setInterval(sample, SAMPLE_EVERY_MS);
      await microphone(true);
      const deadline = started + MINUTES * 60000;
      let nextGame = Date.now() + SCORE_GAME_EVERY_MS / 2;
      let instrument = 'guitare';
      while (Date.now() < deadline) {
        if (Date.now() >= nextGame) {
          if (instrument !== 'guitare') await useInstrument((instrument = 'guitare'));
          await playScoreGame();
          nextGame += SCORE_GAME_EVERY_MS;
        } else {
          await playSequence(instrument);
          await useInstrument((instrument = instrument === 'guitare' ? 'basse' : 'guitare'));
        }
        // A capture that ended on its own is a dropout the page cannot hide.
        if ((await audio.captureStreams()).length !== 1) {
          tally.dropouts += 1;
          console.log(`${elapsedMinutes()} min: the capture stream is gone`);
          await microphone(true);
        }
      }
      clearInterval(sampler);
      sample();
    },
    { env: audio.env },
  );
});

const settled = memory.filter(([minute]) => minute >= WARM_UP_MS / 60000);
const growth = growthPer10Minutes(settled);
console.log('');
console.log(`duration: ${elapsedMinutes()} min, ${memory.length} samples`);
console.log(
  `PSS: first ${memory[0][1].toFixed(1)} MiB, at 5 min ${settled[0]?.[1].toFixed(1) ?? '-'} MiB, ` +
    `last ${memory.at(-1)[1].toFixed(1)} MiB, max ${Math.max(...memory.map(([, m]) => m)).toFixed(1)} MiB`,
);
console.log(`growth after the first 5 minutes: ${growth.toFixed(2)} MiB per 10 minutes`);
for (const name of Object.keys(memory.at(-1)[2])) {
  const part = settled.map(([minute, , byName]) => [minute, (byName[name] ?? 0) / 1024]);
  console.log(`  ${name}: ${growthPer10Minutes(part).toFixed(2)} MiB per 10 minutes`);
}
console.log(
  `notes: ${tally.right} right, ${tally.wrong} wrong, ${tally.missed} missed` +
    ` (${tally.extra} extra answers in free exploration)`,
);
for (const note of tally.wrongNotes) console.log(`  wrong: ${note}`);
for (const note of tally.missedNotes) console.log(`  missed: ${note}`);
console.log(`capture dropouts: ${tally.dropouts}`);
console.log(`stderr: ${stderrSeen.length === 0 ? 'nothing' : `${stderrSeen.join('').split('\n').length} lines`}`);
process.exit(0);
