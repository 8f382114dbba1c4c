// The page's loop: each intent stamped with the clock, through the update,
// the views rendered, then the commands in order; an intent raised while one
// is handled waits its turn; a failing effect is logged and the others run.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { createLoop } from '../../../src/runtime/loop.js';

// A clock that moves 5 ms at every reading of its monotonic time.
function steppingClock() {
  let now = 0;
  return { now: () => (now += 5), wallTime: () => ({ date: '2026-06-01', time: '09:15:00' }) };
}

// An update that counts intents and asks for the commands the intent names.
const countingUpdate = (state, intent) => ({ state: { count: state.count + 1, last: intent }, commands: intent.commands ?? [] });

describe('the loop', () => {
  it('renders the launch state at start, then the state after each intent, stamped by the clock', () => {
    const rendered = [];
    const loop = createLoop({
      state: { count: 0 },
      update: countingUpdate,
      render: (state) => rendered.push(state.count),
      effects: {},
      logError: () => assert.fail('nothing fails'),
      clock: steppingClock(),
    });
    loop.start();
    loop.dispatch({ type: 'first' });
    loop.dispatch({ type: 'second' });
    assert.deepEqual(rendered, [0, 1, 2]);
    assert.deepEqual(loop.state().last, { type: 'second', at: 10, date: '2026-06-01', time: '09:15:00' });
  });

  it('runs the commands in order after rendering, and an intent they raise after them', () => {
    const events = [];
    let loop = null;
    const effects = {
      note: ({ text }) => events.push(`effect ${text}`),
      report: () => {
        events.push('effect report');
        loop.dispatch({ type: 'reported', commands: [{ type: 'note', text: 'from the report' }] });
        events.push('report returned');
      },
    };
    loop = createLoop({
      state: { count: 0 },
      update: (state, intent) => {
        events.push(`update ${intent.type}`);
        return countingUpdate(state, intent);
      },
      render: (state) => events.push(`render ${state.count}`),
      effects,
      logError: () => assert.fail('nothing fails'),
      clock: steppingClock(),
    });
    loop.dispatch({ type: 'click', commands: [{ type: 'note', text: 'a' }, { type: 'report' }, { type: 'note', text: 'b' }] });
    assert.deepEqual(events, [
      'update click',
      'render 1',
      'effect a',
      'effect report',
      'report returned',
      'effect b',
      'update reported',
      'render 2',
      'effect from the report',
    ]);
  });

  it('logs a failing or missing effect and still runs the commands after it', () => {
    const logged = [];
    const ran = [];
    const loop = createLoop({
      state: { count: 0 },
      update: countingUpdate,
      render: () => {},
      effects: {
        fail: () => {
          throw new Error('no output');
        },
        note: ({ text }) => ran.push(text),
      },
      logError: (...parts) => logged.push(parts.slice(0, 2).join(' ')),
      clock: steppingClock(),
    });
    loop.dispatch({ type: 'x', commands: [{ type: 'fail' }, { type: 'note', text: 'after a failure' }, { type: 'unknown' }, { type: 'note', text: 'after a missing one' }] });
    assert.deepEqual(ran, ['after a failure', 'after a missing one']);
    assert.deepEqual(logged, ['Erreur commande: fail', 'Erreur commande: unknown']);
    loop.dispatch({ type: 'y' });
    assert.equal(loop.state().count, 2, 'the loop goes on');
  });
});
