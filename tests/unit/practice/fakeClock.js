// A fake clock behind the global setTimeout and clearTimeout: time moves only
// when the test advances it, and the timers still waiting can be counted.
export function installFakeClock() {
  const realSetTimeout = globalThis.setTimeout;
  const realClearTimeout = globalThis.clearTimeout;
  const waiting = new Map();
  let now = 0;
  let nextId = 1;

  globalThis.setTimeout = (callback, delay = 0, ...args) => {
    const id = nextId++;
    waiting.set(id, { due: now + Math.max(0, delay), callback, args });
    return id;
  };
  globalThis.clearTimeout = (id) => {
    waiting.delete(id);
  };

  function nextDue(until) {
    let found = null;
    for (const [id, timer] of waiting) {
      if (timer.due > until) continue;
      if (!found || timer.due < found.timer.due) found = { id, timer };
    }
    return found;
  }

  return {
    now: () => now,
    // Timers armed and neither run nor cleared yet.
    waitingCount: () => waiting.size,
    // Runs every timer due within `ms`, in order, including timers that those
    // timers arm.
    advance(ms) {
      const until = now + ms;
      for (let due = nextDue(until); due; due = nextDue(until)) {
        waiting.delete(due.id);
        now = due.timer.due;
        due.timer.callback(...due.timer.args);
      }
      now = until;
    },
    uninstall() {
      globalThis.setTimeout = realSetTimeout;
      globalThis.clearTimeout = realClearTimeout;
    },
  };
}
