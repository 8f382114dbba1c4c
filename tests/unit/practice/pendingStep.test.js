import { test } from 'node:test';
import assert from 'node:assert/strict';
import { armPendingStep, cancelPendingStep, hasPendingStep } from '../../../src/practice/pendingStep.js';

test('at most one step waits; arming again replaces it', (t) => {
  t.mock.timers.enable({ apis: ['setTimeout'] });
  const ran = [];
  armPendingStep(2000, () => ran.push('next question'));
  armPendingStep(100, () => ran.push('first question'));
  t.mock.timers.tick(100);
  assert.deepEqual(ran, ['first question']);
  assert.equal(hasPendingStep(), false);
  t.mock.timers.tick(2000);
  assert.deepEqual(ran, ['first question']);
});

test('a cancelled step never runs, and cancelling with none pending is harmless', (t) => {
  t.mock.timers.enable({ apis: ['setTimeout'] });
  const ran = [];
  cancelPendingStep();
  armPendingStep(100, () => ran.push('step'));
  assert.equal(hasPendingStep(), true);
  t.mock.timers.tick(99);
  cancelPendingStep();
  t.mock.timers.tick(1000);
  assert.deepEqual(ran, []);
  assert.equal(hasPendingStep(), false);
});
