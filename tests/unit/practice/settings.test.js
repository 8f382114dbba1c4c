// The settings through the update: the play area and presets, the instrument
// change, the locks of the score game, and the one road a position takes
// whether clicked or heard.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { createSession } from './session.js';

const WHOLE_GUITAR = { strings: { low: 1, high: 6 }, frets: { low: 0, high: 18 } };

const marksOf = (state) => state.marks.map(({ string, fret, mark }) => `${string}/${fret} ${mark}`).sort();

describe('the play area', () => {
  it('moves the upper bound along when the lower one passes it, and leaves the preset', () => {
    const session = createSession();
    session.send({ type: 'applyPreset', id: 9 }); // Notes naturelles en I: strings 1 to 6, frets 0 to 3
    assert.equal(session.state.presetId, 9);
    assert.deepEqual(session.state.playArea, { strings: { low: 1, high: 6 }, frets: { low: 0, high: 3 } });
    session.send({ type: 'movePlayArea', range: 'frets', high: 3, low: 7 });
    assert.deepEqual(session.state.playArea, { strings: { low: 1, high: 6 }, frets: { low: 7, high: 7 } });
    assert.equal(session.state.presetId, 0);
  });

  it('takes a preset whole: area and switches, and a switch by hand leaves it', () => {
    const session = createSession();
    session.send({ type: 'applyPreset', id: 3 }); // Notes naturelles sur (6) et (5)
    assert.deepEqual(session.state.playArea, { strings: { low: 5, high: 6 }, frets: { low: 0, high: 12 } });
    assert.deepEqual(session.state.accidentals, { includeSharp: false, includeFlat: false });
    session.send({ type: 'toggleAlteration', kind: 'flat' });
    assert.deepEqual(session.state.accidentals, { includeSharp: false, includeFlat: true });
    assert.equal(session.state.presetId, 0);
  });

  it('an unknown preset changes nothing but the choice', () => {
    const session = createSession();
    session.send({ type: 'movePlayArea', range: 'frets', high: 9, low: 4 });
    const before = session.state;
    session.send({ type: 'applyPreset', id: 42 });
    assert.deepEqual(session.state, { ...before, presetId: 0 });
  });

  it('opens the strings to the new instrument and keeps the frets', () => {
    const session = createSession();
    session.send({ type: 'movePlayArea', range: 'frets', high: 9, low: 4 });
    session.send({ type: 'movePlayArea', range: 'strings', high: 3, low: 2 });
    const { commands } = session.send({ type: 'setInstrument', instrument: 'basse' });
    assert.deepEqual(session.state.playArea, { strings: { low: 1, high: 4 }, frets: { low: 4, high: 9 } });
    const bassDetector = { frequencyLimits: { lowest: 40, highest: 350 }, windowLength: 4096, rmsThreshold: 0.0505 };
    assert.deepEqual(commands, [{ type: 'tuneDetector', ...bassDetector }]);
    session.send({ type: 'resetRange', range: 'frets' });
    assert.deepEqual(session.state.playArea, { strings: { low: 1, high: 4 }, frets: { low: 0, high: 18 } });
  });

  it('clears what free exploration showed when the area, the instrument or the view changes', () => {
    const changes = [
      { type: 'movePlayArea', range: 'strings', high: 6, low: 2 },
      { type: 'resetRange', range: 'frets' },
      { type: 'applyPreset', id: 1 },
      { type: 'setInstrument', instrument: 'guitare' },
      { type: 'setView', viewMode: 'objectif' },
    ];
    for (const change of changes) {
      const session = createSession();
      session.send({ type: 'clickPosition', string: 5, fret: 7 });
      assert.equal(session.state.header.kind, 'note');
      session.send(change);
      assert.deepEqual(
        [session.state.header, session.state.marks, session.state.currentNote, session.state.staff.question],
        [{ kind: 'placeholder' }, [], null, null],
        change.type,
      );
    }
  });
});

describe('the score game locks the settings', () => {
  const LOCKED = [
    { type: 'setInstrument', instrument: 'basse' },
    { type: 'setView', viewMode: 'objectif' },
    { type: 'toggleAlteration', kind: 'sharp' },
    { type: 'movePlayArea', range: 'frets', high: 3, low: 1 },
    { type: 'resetRange', range: 'strings' },
    { type: 'applyPreset', id: 2 },
  ];
  for (const intent of LOCKED) {
    it(`${intent.type} changes nothing during a game`, () => {
      const session = createSession();
      session.send({ type: 'movePlayArea', range: 'strings', high: 4, low: 3 });
      session.send({ type: 'setMode', mode: 'score' });
      session.advance(100);
      const before = session.state;
      const { commands } = session.send(intent);
      assert.equal(session.state, before);
      assert.deepEqual(commands, []);
    });
  }

  it('leaves the notation, tones, microphone and help free', () => {
    const session = createSession();
    session.send({ type: 'setMode', mode: 'score' });
    for (const intent of [{ type: 'setNotation', notation: 'latin' }, { type: 'toggleSound' }, { type: 'toggleMicro' }, { type: 'openHelp' }]) {
      session.send(intent);
    }
    const { notation, soundMode, microMode, helpOpen } = session.state;
    assert.deepEqual({ notation, soundMode, microMode, helpOpen }, { notation: 'latin', soundMode: true, microMode: true, helpOpen: true });
  });
});

describe('a chosen position', () => {
  it('in free exploration is named and marked inside the play area only', () => {
    const session = createSession();
    session.send({ type: 'movePlayArea', range: 'strings', high: 6, low: 5 });
    session.send({ type: 'clickPosition', string: 6, fret: 5 }); // A2, also on string 5 open and string 3 fret 14
    assert.equal(session.state.status.message, 'freeNote');
    assert.equal(session.state.status.row.pitchName, 'A2');
    assert.deepEqual(marksOf(session.state), ['5/0 active', '5/12 partial', '6/17 partial', '6/5 active']);
  });

  it('goes the same way clicked or heard; only a click resumes the output', () => {
    const A2 = 110;
    const answered = ['click', 'microphone'].map((way) => {
      const session = createSession({ seed: 3 });
      session.send({ type: 'movePlayArea', range: 'strings', high: 6, low: 6 });
      session.send({ type: 'setMode', mode: 'score' });
      session.advance(100);
      const question = session.state.currentNote;
      if (way === 'click') session.send({ type: 'clickPosition', string: 6, fret: 5 });
      else for (let tick = 0; tick < 4; tick++) session.send({ type: 'hearNote', frequency: A2, level: 0.06 });
      const { currentNote, scoreData, status, marks, header, staff } = session.state;
      return { question, answer: { currentNote, scoreData, status, marks, header, staff }, log: session.log.map((c) => c.type) };
    });
    assert.equal(answered[0].question, answered[1].question, 'the same seed asks the same question');
    assert.deepEqual(answered[0].answer, answered[1].answer);
    assert.equal(answered[0].answer.scoreData.length, 1, 'the answer was judged');
    assert.deepEqual(
      [answered[0].log, answered[1].log],
      [
        ['prepareGameSounds', 'resumeOutput', 'playGameSound'],
        ['prepareGameSounds', 'playGameSound'],
      ],
    );
  });

  it('is ignored in the score game while no question waits', () => {
    const session = createSession();
    session.send({ type: 'setMode', mode: 'score' });
    const before = session.state;
    session.send({ type: 'clickPosition', string: 6, fret: 0 });
    assert.deepEqual(session.state, before);
    assert.deepEqual(session.log.map((c) => c.type), ['prepareGameSounds', 'resumeOutput']);
  });

  it('names a position without a row nothing', () => {
    const session = createSession();
    const before = session.state;
    session.send({ type: 'clickPosition', string: 7, fret: 0 });
    assert.deepEqual(session.state, before);
  });
});

describe('the launch state', () => {
  it('holds every default and shows nothing', () => {
    const { state } = createSession();
    assert.deepEqual(
      {
        gameMode: state.gameMode,
        instrument: state.instrument,
        viewMode: state.viewMode,
        notation: state.notation,
        accidentals: state.accidentals,
        playArea: state.playArea,
        soundMode: state.soundMode,
        microMode: state.microMode,
        sensitivity: state.sensitivity,
        header: state.header,
        status: state.status,
      },
      {
        gameMode: 'libre',
        instrument: 'guitare',
        viewMode: 'tab',
        notation: 'anglo',
        accidentals: { includeSharp: true, includeFlat: true },
        playArea: WHOLE_GUITAR,
        soundMode: false,
        microMode: false,
        sensitivity: 50,
        header: { kind: 'placeholder' },
        status: { message: 'clickPrompt' },
      },
    );
  });
});
