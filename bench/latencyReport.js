// The latency bench's report, as Markdown: per program, the plucks per instrument and
// register with the floor and the stages of the platform's share, the notes one by one,
// the tones and game sounds with the first of each session apart, and how well the clocks
// were tied.
import { phasesMs } from './detectFloor.js';

// A sound's beginning was heard whole when it matches the reference this well.
const WHOLE_CORRELATION = 0.9;
const WHOLE_LEVEL_DB = 1.5;

function quantile(values, q) {
  const sorted = values.filter((v) => v !== null && v !== undefined && Number.isFinite(v)).sort((a, b) => a - b);
  if (sorted.length === 0) return NaN;
  const at = (sorted.length - 1) * q;
  const below = Math.floor(at);
  return sorted[below] + (sorted[Math.min(below + 1, sorted.length - 1)] - sorted[below]) * (at - below);
}

const ms = (value) => (Number.isFinite(value) ? `${value.toFixed(0)} ms` : '–');
const mid = (values) => quantile(values, 0.5);
const p90 = (values) => quantile(values, 0.9);
const list = (values) => values.map((v) => (Number.isFinite(v) ? v.toFixed(0) : '–')).join(', ');
// Less than a sample period of 44100 Hz lost, or a game sound that matches its file.
const TONE_LOSS_MS = 0.5;
const TONE_MS_TEXT = '600 ms';
const wholeAttack = ({ attack, attackLostMs }) =>
  attackLostMs !== undefined
    ? attackLostMs < TONE_LOSS_MS
    : attack !== undefined && attack.correlation >= WHOLE_CORRELATION && Math.abs(attack.levelDb) <= WHOLE_LEVEL_DB;

function pluckRows(plucks, floorOf) {
  const named = plucks.filter((p) => p.outcome === 'right' && p.screen !== null);
  const e2e = named.map((p) => p.screen - p.onset);
  const floor = plucks.flatMap((p) => floorOf(p)).filter((v) => v !== null);
  return {
    count: `${named.length} / ${plucks.length}`,
    median: mid(e2e),
    p90: p90(e2e),
    floor: mid(floor),
    share: mid(e2e) - mid(floor),
    captureAge: mid(plucks.map((p) => p.captureAge)),
    tick: mid(named.map((p) => p.named - p.tick)),
    render: mid(named.map((p) => p.screen - p.named)),
    frame: mid(named.map((p) => p.frame - p.named)),
  };
}

// A pluck's instrument, and the pace it was named at.
const played = (pluck) => (pluck.pace === 'quick' ? `${pluck.instrument}, Détection rapide` : pluck.instrument);

function pluckTable(plucks, floorOf) {
  const groups = new Map();
  for (const pluck of plucks) {
    for (const key of [`${played(pluck)} | ${pluck.register}`, `${played(pluck)} | all`]) {
      if (!groups.has(key)) groups.set(key, []);
      groups.get(key).push(pluck);
    }
  }
  const lines = [...groups.keys()].sort().map((key) => {
    const r = pluckRows(groups.get(key), floorOf);
    return `| ${key} | ${r.count} | ${ms(r.median)} | ${ms(r.p90)} | ${ms(r.floor)} | **${ms(r.share)}** | ${ms(r.captureAge)} | ${ms(r.tick)} | ${ms(r.frame)} | ${ms(r.render)} |`;
  });
  return `| instrument | register | named right / played | pluck to name, median | 90th percentile | floor (\`detect\`), median | platform's share | analyser's newest sample, age at the first read holding the onset | tick to header | header to next frame | header to screen |
|---|---|---|---|---|---|---|---|---|---|---|
${lines.join('\n')}`;
}

function noteTable(plucks, floorOf) {
  const pitches = [...new Set(plucks.map((p) => `${played(p)} ${p.pitch}`))];
  const lines = pitches.map((key) => {
    const these = plucks.filter((p) => `${played(p)} ${p.pitch}` === key);
    const r = pluckRows(these, floorOf);
    const missed = these.filter((p) => p.outcome !== 'right').map((p) => p.outcome);
    return `| ${key} | ${r.count} | ${ms(r.median)} | ${ms(r.p90)} | ${ms(r.floor)} | ${ms(r.share)} | ${missed.join(', ')} |`;
  });
  return `| note | named right / played | pluck to name, median | 90th percentile | floor | platform's share | not named right |
|---|---|---|---|---|---|---|
${lines.join('\n')}`;
}

// A stage's length, or nothing where the probe did not see its start.
const since = (later, earlier) => (later === null || earlier === null ? null : later - earlier);

function outputTable(sessions) {
  const tones = sessions.map((s) => s.tones.filter((t) => t.heard !== undefined));
  const firstTones = tones.map((t) => t[0]).filter(Boolean);
  const laterTones = tones.flatMap((t) => t.slice(1));
  const toneDelay = (t) => t.heard - t.click;
  // The session's first, answered as soon as its question showed; the first of the next
  // series; and the others.
  const sounds = sessions.map((s) => s.gameSounds.map((g, index) => ({ ...g, atOnce: index === s.atOnceSound })));
  const heardSounds = sounds.map((g) => g.filter((each) => each.heard !== undefined));
  const atOnceSounds = heardSounds.flatMap((g) => g.filter((each) => each.atOnce));
  const firstSounds = heardSounds.map((g) => g.find((each) => !each.atOnce)).filter(Boolean);
  const laterSounds = heardSounds.flatMap((g) => g.filter((each) => !each.atOnce && !firstSounds.includes(each)));
  const whole = (events) => `${events.filter(wholeAttack).length} of ${events.length}`;
  const heardCount = (all, heard) => `${heard.flat().length} of ${all.flat().length} heard`;
  return `| | first of each session (a game sound: of its second series) | the others: median | 90th percentile | beginning heard whole | click to the page's handler, median | handler to start asked, median | start asked to heard, median |
|---|---|---|---|---|---|---|---|
| click to tone (${heardCount(sessions.map((s) => s.tones), tones)}) | ${list(firstTones.map(toneDelay))} ms | ${ms(mid(laterTones.map(toneDelay)))} | ${ms(p90(laterTones.map(toneDelay)))} | first ${whole(firstTones)}, others ${whole(laterTones)} | ${ms(mid(tones.flat().map((t) => t.handled - t.click)))} | ${ms(mid(tones.flat().map((t) => since(t.started, t.handled))))} | ${ms(mid(tones.flat().map((t) => since(t.heard, t.started))))} |
| answer to game sound, after the sound's own first audible sample (${heardCount(sounds, heardSounds)}; the session's first, answered as soon as its question showed: ${list(atOnceSounds.map((g) => g.fromStart))} ms) | ${list(firstSounds.map((g) => g.fromStart))} ms | ${ms(mid(laterSounds.map((g) => g.fromStart)))} | ${ms(p90(laterSounds.map((g) => g.fromStart)))} | first ${whole(firstSounds)}, at once ${whole(atOnceSounds)}, others ${whole(laterSounds)} | | ${ms(mid(heardSounds.flat().map((g) => since(g.started, g.click))))} (first: ${list(firstSounds.map((g) => since(g.started, g.click)))}; at once: ${list(atOnceSounds.map((g) => since(g.started, g.click)))}) | ${ms(mid(heardSounds.flat().map((g) => since(g.heard, g.started))))} |

Beginnings: a tone is heard whole when it lasts its full ${TONE_MS_TEXT} (it stops at a fixed time on the audio clock, so a late start shortens it by what its attack lost; lost where not whole: ${
    [...firstTones, ...laterTones].filter((e) => !wholeAttack(e)).map((e) => e.attackLostMs.toFixed(1)).join(', ') || 'nothing'
  } ms); a game sound when its first 100 ms correlate with the file's (decoded by sox, at volume 0.2) at ${WHOLE_CORRELATION} or more at a level within ${WHOLE_LEVEL_DB} dB (not whole: ${
    [...firstSounds, ...atOnceSounds, ...laterSounds]
      .filter((e) => !wholeAttack(e))
      .map((e) => `${e.file} at ${e.attack ? `${e.attack.correlation.toFixed(2)}, ${e.attack.levelDb.toFixed(1)} dB` : 'none'}`)
      .join('; ') || 'none'
  }).`;
}

function clockNotes(sessions) {
  const pageErrors = sessions.map((s) => s.pageClock.errorMs);
  const screenErrors = sessions.flatMap((s) => s.plucks.map((p) => p.screenError));
  const spread = (key) => sessions.flatMap((s) => s[key]);
  return `Clocks: the page's clock tied to the bench's within ±${Math.max(...pageErrors).toFixed(1)} ms (half the shortest of 15 round trips); the room's and the monitor's recordings placed by lines under their quickest chunks, each second's quickest within ${p90(spread('microphoneTie')).toFixed(1)} and ${p90(spread('speakerTie')).toFixed(1)} ms of its line (90th percentile; the sinks' clocks ran up to ${Math.max(...sessions.flatMap((s) => s.drift)).toFixed(0)} parts per million off the wall clock); a change on the screen seen within ±${mid(screenErrors).toFixed(1)} ms (median). Load average at the start and end of each session: ${sessions.map((s) => s.loads.join('–')).join(', ')}.`;
}

export function latencyReport({ programs, sessions, floors, plucks }) {
  const floorOf = (pluck) => floors.get(`${pluck.file} ${pluck.pace}`);
  const sections = programs.map((name, index) => {
    const all = sessions[index].flatMap((s) => s.plucks);
    const pluckTables = all.length ? `${pluckTable(all, floorOf)}\n\n${noteTable(all, floorOf)}\n\n` : '';
    return `## ${name} (${sessions[index].length} sessions)

${pluckTables}${outputTable(sessions[index])}

${clockNotes(sessions[index])}`;
  });
  const floorNote = floors.size
    ? `The floor is \`detect\` over the same files, the pluck moved by ${phasesMs('guitare', false).join(', ')} ms against its ticks (${phasesMs('guitare', true).map((phase) => phase.toFixed(0)).join(', ')} ms with \`--quick\` for "Détection rapide"); ${plucks.length} files. Times from the pluck's first sample in the source (the test microphone) to the first screen capture showing its name.\n\n`
    : '';
  return `${floorNote}${sections.join('\n\n')}
`;
}
