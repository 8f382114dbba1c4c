// Delayed intents: one per key, replaced by a new delivery under the same
// key, dropped by a cancel, independent across keys.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { createTimers } from '../../../src/runtime/timers.js';

// Timeouts on a clock that moves only when the test says.
function fakeTimeouts() {
  let now = 0;
  let next = 1;
  const pending = new Map();
  return {
    setTimeout: (callback, ms) => {
      pending.set(next, { due: now + ms, callback });
      return next++;
    },
    clearTimeout: (handle) => pending.delete(handle),
    advance(ms) {
      now += ms;
      for (const [handle, { due, callback }] of [...pending].sort((a, b) => a[1].due - b[1].due)) {
        if (due > now) continue;
        pending.delete(handle);
        callback();
      }
    },
    pendingCount: () => pending.size,
  };
}

function setUp() {
  const clock = fakeTimeouts();
  const delivered = [];
  const timers = createTimers({ ...clock, dispatch: (intent) => delivered.push(intent.type) });
  return { clock, delivered, timers };
}

describe('timers', () => {
  it('delivers an intent once its delay has run, not before', () => {
    const { clock, delivered, timers } = setUp();
    timers.deliver({ key: 'step', delayMs: 100, intent: { type: 'firstQuestionStep' } });
    clock.advance(99);
    assert.deepEqual(delivered, []);
    clock.advance(1);
    assert.deepEqual(delivered, ['firstQuestionStep']);
    assert.equal(clock.pendingCount(), 0);
  });

  it('keeps one intent per key: a new delivery replaces the waiting one, a cancel drops it', () => {
    const { clock, delivered, timers } = setUp();
    timers.deliver({ key: 'step', delayMs: 100, intent: { type: 'firstQuestionStep' } });
    timers.deliver({ key: 'step', delayMs: 2000, intent: { type: 'nextQuestionStep' } });
    clock.advance(1000);
    assert.deepEqual(delivered, [], 'the first delivery was replaced');
    clock.advance(1000);
    assert.deepEqual(delivered, ['nextQuestionStep']);

    timers.deliver({ key: 'step', delayMs: 100, intent: { type: 'firstQuestionStep' } });
    timers.cancel({ key: 'step' });
    timers.cancel({ key: 'nothing waits here' });
    clock.advance(5000);
    assert.deepEqual(delivered, ['nextQuestionStep']);
    assert.equal(clock.pendingCount(), 0);
  });

  it('keeps the keys apart: a cancel under one leaves the others waiting', () => {
    const { clock, delivered, timers } = setUp();
    timers.deliver({ key: 'countdown', delayMs: 3000, intent: { type: 'countdownEnded' } });
    timers.deliver({ key: 'typingPause', delayMs: 1000, intent: { type: 'typingPause' } });
    timers.cancel({ key: 'typingPause' });
    clock.advance(3000);
    assert.deepEqual(delivered, ['countdownEnded']);
  });

  it('delivers again under a key whose intent has come', () => {
    const { clock, delivered, timers } = setUp();
    timers.deliver({ key: 'step', delayMs: 10, intent: { type: 'a' } });
    clock.advance(10);
    timers.deliver({ key: 'step', delayMs: 10, intent: { type: 'b' } });
    clock.advance(10);
    assert.deepEqual(delivered, ['a', 'b']);
  });
});
