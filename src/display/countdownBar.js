// The time left for the open question, when the countdown option is on: a
// bar under the header's question cell that CSS empties over the duration
// the state gives. Each question gets a bar of its own, so its emptying
// starts with it.
import { whenSliceChanges } from './whenSliceChanges.js';

export function createCountdownBar(document) {
  const bar = document.getElementById('countdownBar');

  // `startedAt` tells one question's countdown from the next.
  function render({ running, durationMs }) {
    bar.style.display = running ? 'block' : 'none';
    if (!running) {
      bar.replaceChildren();
      return;
    }
    const fill = document.createElement('div');
    fill.className = 'countdown-fill';
    fill.style.animationDuration = `${durationMs}ms`;
    // Without motion, the bar empties a second at a time.
    fill.style.setProperty('--countdown-steps', String(Math.max(1, Math.round(durationMs / 1000))));
    bar.replaceChildren(fill);
  }

  return { render: whenSliceChanges(render) };
}
