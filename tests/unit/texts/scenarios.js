// States of a session that, between them, bring every text of the page on screen: the
// launch, free exploration, each drill's question and answers, a countdown run out, the end
// of a series, the options, the instrument panel, the capo, the Bilan with answers on other
// necks and its export, a session file opened and the Bilan over its history, spaced
// review, the help and the microphone panel with its inputs.
// Each is reached through the update from the launch with a seeded source and a fake clock.
import { DRILLS } from '../../../src/practice/drills/registry.js';
import { noteTable } from '../../../src/practice/neck.js';
import { isInPlayArea } from '../../../src/music/playArea.js';
import { exportRows } from '../../../src/practice/rules/exportRows.js';
import { createSessionExport } from '../../../src/runtime/sessionExport.js';
import { fileRow } from '../practice/fileRows.js';
import { createSession } from '../practice/session.js';

// A position of the play area that the open question of a drill taking positions judges
// `kind` ('correct', 'partial' or 'wrong').
function positionJudged(session, kind) {
  const { turn, playArea } = session.held;
  const drill = DRILLS[turn.drill];
  return noteTable(session.held).find(
    (row) => isInPlayArea(playArea, row.string, row.fret) && drill.judge(turn.asked, { row }) === kind,
  );
}

function answer(session, kind, afterMs = 1500) {
  session.advance(afterMs);
  const row = positionJudged(session, kind);
  session.send({ type: 'clickPosition', string: row.string, fret: row.fret });
}

function startSeries(session, mode) {
  session.send({ type: 'setMode', mode });
  session.advance(100);
}

// A whole score series, each question found after a wrong answer, then an octave, then
// the right one, a little slower each time.
function playScoreSeries(session) {
  startSeries(session, 'score');
  for (let turn = 0; turn < 10; turn++) {
    answer(session, turn % 3 === 0 ? 'wrong' : 'correct', 900 + 400 * turn);
    if (session.held.turn.ended !== 'found') answer(session, 'correct', 300);
    session.advance(2000);
  }
}

// The session's last export carried out where no shell takes it, as in a
// browser or an older WebKit: the effect's answer goes back to the session.
function exportWithoutShell(session) {
  const command = session.log.findLast((each) => each.type === 'exportSession');
  createSessionExport({ webkit: undefined, dispatch: session.send, logError: () => {} }).exportSession(command);
}

// One score question found at once, and back to free exploration.
function oneAnswer(session) {
  startSeries(session, 'score');
  answer(session, 'correct');
  session.advance(2000);
  session.send({ type: 'setMode', mode: 'libre' });
}

// A session file chosen in the open dialog, answered as the shell answers, in the page's
// language.
function openFile(session, rows) {
  session.send({ type: 'chooseSessionFile' });
  const file = '/home/lea/toquelin.csv';
  const message =
    session.held.language === 'fr' ? `Séance ouverte : ${file} (${rows.length} réponses)` : `Session opened: ${file} (${rows.length} answers)`;
  session.send({ type: 'sessionFileOpened', outcome: 'opened', rows, message });
}

// Two earlier days on the guitar, one slow answer and one missed among them, and one on
// the bass.
const EARLIER_ROWS = Object.freeze([
  fileRow({ date: '2026-05-28', string: 6, fret: 3 }),
  fileRow({ date: '2026-05-28', time: '10:00:06', string: 5, fret: 2, milliseconds: 4100 }),
  fileRow({ date: '2026-05-30', string: 4, fret: 2, result: 'wrong', milliseconds: 2300 }),
  fileRow({ date: '2026-05-30', time: '10:00:09', string: 6, fret: 3, milliseconds: 900 }),
]);
const BASS_ROW = fileRow({ date: '2026-05-30', string: 4, fret: 0, instrument: 'basse', tuning: 'E1 A1 D2 G2' });

const SEVEN_STRING_DROP_A = 'A1 E2 A2 D3 G3 B3 E4';
const DROP_D = 'D2 A2 D3 G3 B3 E4';

// The pitch class of a note key that names the open question's note wrongly.
const wrongKey = (session) => (session.held.turn.asked.row.pitchClass + 1) % 12;

export const SCENARIOS = Object.freeze({
  launch: () => {},
  'free note in both notations': (session) => {
    session.send({ type: 'setNotation', notation: 'both' });
    session.send({ type: 'clickPosition', string: 6, fret: 3 });
  },
  'free note on an open string, tones on': (session) => {
    session.send({ type: 'toggleSound' });
    session.send({ type: 'clickPosition', string: 5, fret: 0 });
  },
  'score: a wrong answer, then the octave': (session) => {
    startSeries(session, 'score');
    answer(session, 'wrong');
    answer(session, 'partial');
  },
  'score: found, with tones': (session) => {
    session.send({ type: 'toggleSound' });
    startSeries(session, 'score');
    answer(session, 'correct');
  },
  'score: outside the play area': (session) => {
    session.send({ type: 'movePlayArea', range: 'frets', low: 0, high: 5 });
    startSeries(session, 'score');
    session.send({ type: 'clickPosition', string: 1, fret: 12 });
  },
  'score: staff only, options open and locked': (session) => {
    session.send({ type: 'setOption', option: 'staffAlone', on: true });
    startSeries(session, 'score');
    session.send({ type: 'toggleOptionsPanel' });
  },
  'score: countdown run out': (session) => {
    session.send({ type: 'setOption', option: 'countdownSeconds', value: 3 });
    startSeries(session, 'score');
    session.advance(3000);
  },
  'score: the series over': (session) => playScoreSeries(session),
  'bilan: after a series, seen from the bass': (session) => {
    playScoreSeries(session);
    session.send({ type: 'setMode', mode: 'libre' });
    session.send({ type: 'setInstrument', instrument: 'basse' });
    session.send({ type: 'openBilan' });
  },
  'bilan: a series with misses, in Latin, exporting': (session) => {
    playScoreSeries(session);
    session.send({ type: 'setNotation', notation: 'latin' });
    session.send({ type: 'openBilan' });
    session.send({ type: 'exportAnswers' });
  },
  'bilan: the export refused by an old engine': (session) => {
    session.send({ type: 'setInstrument', instrument: 'basse' });
    startSeries(session, 'score');
    answer(session, 'correct');
    session.advance(2000);
    session.send({ type: 'setMode', mode: 'libre' });
    session.send({ type: 'openBilan' });
    session.send({ type: 'exportAnswers' });
    exportWithoutShell(session);
  },
  'bilan: no answer yet': (session) => session.send({ type: 'openBilan' }),
  'nommer: a wrong key, then a name being typed': (session) => {
    startSeries(session, 'nommer');
    session.advance(1200);
    session.send({ type: 'pressNoteKey', pitchClass: wrongKey(session) });
    session.send({ type: 'typeCharacter', character: 'c' });
  },
  'nommer: flats only, in Latin, stopped by Escape': (session) => {
    session.send({ type: 'toggleAlteration', kind: 'sharp' });
    session.send({ type: 'setNotation', notation: 'latin' });
    startSeries(session, 'nommer');
    session.advance(1200);
    session.send({ type: 'pressNoteKey', pitchClass: wrongKey(session) });
    session.send({ type: 'escape' });
  },
  'intervalles: a question, both directions': (session) => {
    session.send({ type: 'setOption', option: 'intervalDirection', value: 'both' });
    startSeries(session, 'intervalles');
  },
  'intervalles: a wrong answer': (session) => {
    startSeries(session, 'intervalles');
    answer(session, 'wrong');
  },
  'ecoute: a question': (session) => startSeries(session, 'ecoute'),
  'ecoute: the octave, then found': (session) => {
    startSeries(session, 'ecoute');
    answer(session, 'partial');
    answer(session, 'correct');
  },
  'instrument panel: a seven-string guitar in Drop A, a capo on fret 3': (session) => {
    session.send({ type: 'chooseInstrument', instrument: 'guitare7' });
    session.send({ type: 'chooseTuning', tuning: SEVEN_STRING_DROP_A });
    session.send({ type: 'setCapo', capo: 3 });
    session.send({ type: 'toggleNeckPanel' });
  },
  'instrument panel: the ukulele in a custom tuning, in Latin': (session) => {
    session.send({ type: 'setNotation', notation: 'latin' });
    session.send({ type: 'chooseInstrument', instrument: 'ukulele' });
    session.send({ type: 'retuneString', string: 1, step: 1 });
    session.send({ type: 'toggleNeckPanel' });
  },
  'instrument panel: locked by a series under a capo': (session) => {
    session.send({ type: 'setCapo', capo: 2 });
    startSeries(session, 'score');
    session.send({ type: 'toggleNeckPanel' });
  },
  'bilan: answers in standard tuning, seen in Drop D': (session) => {
    oneAnswer(session);
    session.send({ type: 'chooseTuning', tuning: DROP_D });
    session.send({ type: 'openBilan' });
  },
  'bilan: answers on a retuned ukulele, seen from the guitar': (session) => {
    session.send({ type: 'chooseInstrument', instrument: 'ukulele' });
    session.send({ type: 'retuneString', string: 1, step: 1 });
    oneAnswer(session);
    session.send({ type: 'chooseInstrument', instrument: 'guitare' });
    session.send({ type: 'openBilan' });
  },
  'bilan: answers on two other necks': (session) => {
    session.send({ type: 'chooseInstrument', instrument: 'basse5' });
    oneAnswer(session);
    session.send({ type: 'chooseInstrument', instrument: 'guitare7' });
    oneAnswer(session);
    session.send({ type: 'chooseInstrument', instrument: 'guitare' });
    session.send({ type: 'openBilan' });
  },
  'bilan: a history opened, with rows held already and some on the bass': (session) => {
    oneAnswer(session);
    session.send({ type: 'openBilan' });
    openFile(session, [...EARLIER_ROWS, ...exportRows(session.held.sessionAnswers), BASS_ROW]);
  },
  'bilan: a history on the bass alone, this session without answers, the next opening cancelled': (session) => {
    session.send({ type: 'openBilan' });
    openFile(session, [BASS_ROW]);
    session.send({ type: 'chooseSessionFile' });
    session.send({ type: 'sessionFileOpened', outcome: 'cancelled', rows: [], message: '' });
  },
  'bilan: a session file being opened': (session) => {
    session.send({ type: 'openBilan' });
    session.send({ type: 'chooseSessionFile' });
  },
  'spaced review on: a series asked from a history, the options locked': (session) => {
    session.send({ type: 'setOption', option: 'spacedReview', on: true });
    session.send({ type: 'openBilan' });
    openFile(session, EARLIER_ROWS);
    session.send({ type: 'closeBilan' });
    startSeries(session, 'nommer');
    session.send({ type: 'toggleOptionsPanel' });
  },
  'help open': (session) => session.send({ type: 'openHelp' }),
  'microphone on, the bass in the facing view': (session) => {
    session.send({ type: 'setInstrument', instrument: 'basse' });
    session.send({ type: 'setView', viewMode: 'objectif' });
    session.send({ type: 'toggleMicro' });
  },
  // The inputs' descriptions are the sound server's own, the same in either language.
  'microphone settings: two inputs, the second chosen, quick detection on': (session) => {
    session.send({ type: 'toggleMicro' });
    session.send({
      type: 'listMicrophoneInputs',
      inputs: [
        { name: 'alsa_input.pci-0000_00_1f.3.analog-stereo', description: 'Built-in Audio Analog Stereo', isDefault: true },
        { name: 'alsa_input.usb-Focusrite_Scarlett_2i2', description: 'Scarlett 2i2 USB', isDefault: false },
      ],
    });
    session.send({ type: 'chooseMicrophoneInput', input: 'alsa_input.usb-Focusrite_Scarlett_2i2' });
    session.send({ type: 'toggleQuickDetection' });
  },
});

// The state a scenario reaches, in `language`.
export function scenarioState(scenario, language) {
  const session = createSession();
  session.send({ type: 'setLanguage', language });
  scenario(session);
  return session.held;
}
