// The game sounds are made ready by the press of a series' mode, a command of
// the update, so that the first answer's sound does not wait for its file:
// never at launch, never for free exploration, always before the first sound.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { createSession } from './session.js';

const types = (commands) => commands.map((command) => command.type);

describe('the game sounds made ready', () => {
  it('not at launch: the page starts without asking for them', () => {
    const session = createSession();
    assert.deepEqual(session.log, []);
  });

  const PRESSES = [
    { presses: ['libre'], asked: [false] },
    { presses: ['score'], asked: [true] },
    { presses: ['nommer'], asked: [true] },
    // A restart of the open series, and a series after free exploration, ask again;
    // the effect makes them only once.
    { presses: ['score', 'score'], asked: [true, true] },
    { presses: ['nommer', 'libre', 'score'], asked: [true, false, true] },
  ];
  for (const { presses, asked } of PRESSES) {
    it(`at the press of ${presses.join(', then ')}: ${asked.join(', ')}`, () => {
      const session = createSession();
      const seen = presses.map((mode) => {
        const { commands } = session.send({ type: 'setMode', mode });
        session.advance(100);
        return types(commands).filter((type) => type === 'prepareGameSounds').length === 1;
      });
      assert.deepEqual(seen, asked);
    });
  }

  // The first answer of each series, right: a click on the question's position, or its note key.
  const ANSWERS = {
    score: ({ currentNote }) => ({ type: 'clickPosition', string: currentNote.string, fret: currentNote.fret }),
    nommer: ({ currentNote }) => ({ type: 'pressNoteKey', pitchClass: currentNote.pitchClass }),
  };
  for (const [mode, answer] of Object.entries(ANSWERS)) {
    it(`in ${mode}: asked by the press itself, before the first answer's sound`, () => {
      const session = createSession({ seed: 5 });
      assert.ok(types(session.send({ type: 'setMode', mode }).commands).includes('prepareGameSounds'));
      session.advance(100);
      session.send(answer(session.state));
      const logged = types(session.log);
      assert.ok(logged.includes('playGameSound'), logged.join(', '));
      assert.ok(logged.indexOf('prepareGameSounds') < logged.indexOf('playGameSound'));
    });
  }
});
