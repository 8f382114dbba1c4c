// The ear drill ("Écoute") through the update with a seeded random source:
// the tones it forces on and gives back, the hidden question and its replay,
// the judging of an answer by click or by a note heard, and the microphone
// not taking the question's own tone for an answer.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { midiToFrequency } from '../../../src/music/noteNames.js';
import { viewSlices } from '../../../src/practice/slices.js';
import { createSession, describeCommand } from './session.js';
import { FRETBOARD_NOTES } from '../../../src/music/noteTables.js';

const GUITAR = FRETBOARD_NOTES;

function drill({ seed = 7, soundMode = false } = {}) {
  const session = createSession({ seed });
  if (soundMode) session.send({ type: 'toggleSound' });
  session.send({ type: 'setMode', mode: 'ecoute' });
  session.advance(100);
  return session;
}

const logged = (session) => session.log.map(describeCommand);
const click = (session, row) => session.send({ type: 'clickPosition', string: row.string, fret: row.fret });
const hidden = (session) => session.state.currentNote;

// A position answering the hidden note with `kind`.
function answering(session, kind) {
  const question = hidden(session);
  const match = {
    correct: (row) => row.midi === question.midi && (row.string !== question.string || row.fret !== question.fret),
    partial: (row) => row.midi !== question.midi && row.pitchClass === question.pitchClass,
    wrong: (row) => row.pitchClass !== question.pitchClass,
  }[kind];
  return GUITAR.find(match);
}

// Four ticks of one frequency: a steady note.
function hear(session, midi) {
  for (let tick = 0; tick < 4; tick++) session.send({ type: 'hearNote', frequency: midiToFrequency(midi), level: 0.1 });
}

describe('the question', () => {
  it('plays at once with the tones forced on, and hides its name and its staff', () => {
    const session = drill();
    const question = hidden(session);
    assert.deepEqual(logged(session), ['initAudio', 'resumeOutput', 'prepareGameSounds', `target tone ${question.midi}`]);
    assert.deepEqual(session.state.header, { kind: 'pair', question: { row: question, replay: true, masked: true }, answer: null });
    assert.deepEqual(session.state.staff, { question: null, answer: null });
    assert.deepEqual(session.state.marks, []);
    assert.equal(session.state.status.message, 'earPrompt');
    const slices = viewSlices(session.held);
    assert.equal(slices.controlPanel.soundMode, true, 'the tones switch shows on');
    assert.equal(slices.scoreTable.maskedTurn, 0);
    assert.equal(slices.keyboard.replays, true);
  });

  it('sounds again by the speaker or R; the tones switch changes nothing until the drill is left', () => {
    const session = drill();
    const question = hidden(session);
    session.send({ type: 'replayQuestion' });
    session.send({ type: 'replayNote', row: question });
    assert.deepEqual(logged(session).slice(-2), [`target tone ${question.midi}`, `target tone ${question.midi}`]);
    const before = session.held;
    session.send({ type: 'toggleSound' });
    assert.equal(session.held, before, 'forced on');
    assert.equal(viewSlices(session.held).controlPanel.soundForced, true, 'the switch held');
    session.send({ type: 'setMode', mode: 'libre' });
    const { soundMode, soundForced } = viewSlices(session.held).controlPanel;
    assert.deepEqual([soundMode, soundForced], [false, false], 'the switch as it was, free again');
  });

  it('with tones already on, needs no output made at the press', () => {
    const session = drill({ soundMode: true });
    const pressed = logged(session).slice(logged(session).lastIndexOf('resumeOutput') + 1);
    assert.ok(!pressed.includes('initAudio'));
  });
});

describe('an answer', () => {
  it('scores any position of the pitch 1, the note in another octave 0.5, and shows the name once found', () => {
    for (const [kind, points] of [['correct', 1], ['partial', 0.5], ['wrong', 0]]) {
      const session = drill({ seed: 17 });
      const question = hidden(session);
      const answer = answering(session, kind);
      click(session, answer);
      assert.deepEqual(logged(session).slice(-2), [`answer tone ${answer.midi}`, `sound ${{ correct: 'good', partial: 'octav', wrong: 'false' }[kind]}.mp3 after 1000`]);
      assert.deepEqual(session.state.scoreData.map((entry) => entry.points), [points]);
      const found = kind === 'correct';
      assert.equal(session.state.header.question.masked, !found, `${kind}: the name hides until found`);
      assert.deepEqual(session.state.staff.question, found ? { row: question, sharpSpelling: session.state.sharpSpelling } : null);
    }
  });

  it('takes a note played into the microphone, but not the question\'s own tone heard back', () => {
    const session = drill({ seed: 23 });
    const question = hidden(session);
    session.advance(400);
    hear(session, question.midi);
    assert.equal(session.state.questionOpen, true, 'its own tone, 400 ms after it started');
    assert.deepEqual(session.state.scoreData, []);
    session.advance(700);
    hear(session, question.midi + 1);
    assert.deepEqual(session.state.scoreData.map((entry) => entry.result), ['wrong'], 'a note played after the tone');
    session.send({ type: 'replayQuestion' });
    hear(session, question.midi);
    assert.equal(session.state.questionOpen, true, 'the replayed tone');
    session.advance(1000);
    hear(session, question.midi);
    assert.equal(session.state.questionOpen, false, 'the right note, played once the tone is over');
  });
});
