// Turns what one latency session saw (bench/latencySession.mjs) into timed events, all on the
// bench's wall clock, in ms:
//
// - a pluck: its onset in the source (the test microphone's recording), the first analyser
//   read that held it, the detection tick that named it, the header's change in the page,
//   the next frame, and the change on the screen;
// - a tone: the click, the oscillators' start, and the tone's first sample on the
//   loudspeaker's monitor;
// - a game sound: the click, the player's start, and the sound's first audible sample on the
//   monitor, with how its beginning compares with the file's own.
import { pitchOfDisplayedName } from '../tests/e2e/scoreGameDriver.js';
import { compareStart, firstSoundFrom } from './soundEvents.js';

// A pluck's first sample, in the microphone's recording (and in the files).
export const PLUCK_THRESHOLD = 1e-3;
// A tone's first sample on the monitor: 3 steps of the 16-bit sink, in silence.
const TONE_THRESHOLD = 1e-4;
// A sound is audible from -50 dB of full scale; the game sounds play at volume 0.2.
export const AUDIBLE = 10 ** (-50 / 20);
export const GAME_SOUND_VOLUME = 0.2;
// How much of a game sound's beginning is compared with the file.
const GAME_SOUND_ATTACK_MS = 100;
const ROUTE_WAIT_MS = 2500;
// Longer than any capture delay seen.
const CAPTURE_WAIT_MS = 400;

const msToSamples = (ms, rate) => Math.round((ms / 1000) * rate);

function tickStartBefore(reads, at) {
  let index = reads.findLastIndex(([time]) => time <= at);
  if (index < 0) return null;
  // The reads of one tick follow each other within a millisecond or two.
  while (index > 0 && reads[index][0] - reads[index - 1][0] < 3) index--;
  return reads[index][0];
}

// How old the newest sample in the analyser was when the first read holding the onset took
// it: the onset sits `index` samples into a window of `length` that ends with the newest.
function captureAge(reads, onset) {
  const first = reads.find(([time, index]) => time > onset && time < onset + CAPTURE_WAIT_MS && index >= 0);
  if (!first || first[1] === 0) return null;
  const [time, index, length, rate] = first;
  return time - (onset + ((length - 1 - index) / rate) * 1000);
}

export function analysePlucks(session, microphone, onsetDelayMs) {
  const offset = session.pageClock.offsetMs;
  const { probe } = session;
  const reads = probe.reads.map(([time, ...rest]) => [time + offset, ...rest]);
  const names = probe.names.map((name) => ({
    ...name,
    at: name.at + offset,
    frame: name.frame === null ? null : name.frame + offset,
    frameDone: name.frameDone === null ? null : name.frameDone + offset,
  }));
  return session.plucks.map((pluck) => {
    const from = microphone.indexAt(pluck.playedAt - 20);
    const first = firstSoundFrom(microphone.samples, from, PLUCK_THRESHOLD, from + msToSamples(3000, microphone.rate));
    const event = { ...pluck, outcome: 'missed' };
    if (first < 0) return { ...event, outcome: 'not heard in the source' };
    const onset = microphone.timeOf(first) - onsetDelayMs(pluck.file);
    event.onset = onset;
    event.captureAge = captureAge(reads, onset);
    const name = names.find(({ at, text }) => at > onset && at < onset + ROUTE_WAIT_MS && text !== '?');
    if (!name) return event;
    const heard = pitchOfDisplayedName(name.text.replace(/\s+$/, ''));
    event.outcome = heard === pluck.pitch ? 'right' : `named ${heard}`;
    event.tick = tickStartBefore(reads, name.at);
    event.named = name.at;
    event.frame = name.frame;
    event.frameDone = name.frameDone;
    const change = session.screen.find(([after, before]) => before >= name.at && after <= name.at + 1000);
    event.screen = change ? (Math.max(change[0], name.at) + change[1]) / 2 : null;
    event.screenError = change ? (change[1] - Math.max(change[0], name.at)) / 2 : null;
    return event;
  });
}

// The clicks of the score game and of the tones, told apart by the controls around them.
function clickGroups(clicks) {
  const groups = { answers: [], tones: [] };
  let group = null;
  for (const click of clicks) {
    const what = click[2];
    if (what === 'modeScore') group = 'answers';
    else if (what === 'modeLibre') group = null;
    else if (what === 'modeSound') group = group === 'tones' ? null : 'tones';
    else if (group && what.includes('/')) groups[group].push(click);
  }
  return groups;
}

// A tone lasts until 0.6 s after its start time on the audio clock, with its envelope
// still audible there; a tone whose start came after that time begins partway through its
// attack, and is heard that much shorter.
const TONE_MS = 600;

function audibleLength(samples, first, threshold, within) {
  let last = first;
  for (let i = first; i < Math.min(first + within, samples.length); i++) {
    if (Math.abs(samples[i]) >= threshold) last = i;
  }
  return last + 1 - first;
}

export function analyseTones(session, speaker) {
  const offset = session.pageClock.offsetMs;
  const tones = session.probe.tones.map(([time, ...rest]) => [time + offset, ...rest]);
  return clickGroups(session.probe.clicks).tones.map(([eventTime, handlerTime]) => {
    const click = eventTime + offset;
    const from = speaker.indexAt(click);
    const first = firstSoundFrom(speaker.samples, from, TONE_THRESHOLD, from + msToSamples(1000, speaker.rate));
    const start = tones.find(([time]) => time >= handlerTime + offset - 1);
    const event = { click, handled: handlerTime + offset, started: start?.[0] ?? null };
    if (first < 0) return event;
    event.heard = speaker.timeOf(first);
    const length = audibleLength(speaker.samples, first, TONE_THRESHOLD, msToSamples(TONE_MS + 100, speaker.rate));
    event.attackLostMs = Math.max(0, TONE_MS - (length / speaker.rate) * 1000);
    return event;
  });
}

// `references`: per game-sound file, { samples, firstAudible } decoded at the monitor's rate.
export function analyseGameSounds(session, speaker, references) {
  const offset = session.pageClock.offsetMs;
  const plays = session.probe.plays.map(([time, what]) => [time + offset, what]);
  const answers = clickGroups(session.probe.clicks).answers;
  return answers.map(([eventTime, handlerTime], index) => {
    const file = session.answerSounds[index];
    const reference = references[file];
    const click = eventTime + offset;
    const from = speaker.indexAt(click);
    const threshold = AUDIBLE * GAME_SOUND_VOLUME;
    const first = firstSoundFrom(speaker.samples, from, threshold, from + msToSamples(3000, speaker.rate));
    const play = plays.find(([time]) => time >= handlerTime + offset - 1);
    const event = { file, click, started: play?.[0] ?? null };
    if (first < 0) return event;
    event.heard = speaker.timeOf(first);
    // The sound's own first audible sample comes this long after its start.
    event.fromStart = event.heard - click - (reference.firstAudible / speaker.rate) * 1000;
    const scaled = reference.samples.map((x) => x * GAME_SOUND_VOLUME);
    event.attack = compareStart(
      speaker.samples, first, scaled, reference.firstAudible, msToSamples(GAME_SOUND_ATTACK_MS, speaker.rate),
    );
    return event;
  });
}
