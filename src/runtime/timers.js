// Delayed intents: `deliver` hands an intent back after its delay, `cancel`
// drops the one waiting under a key. A key holds one intent at most; a new
// one replaces it.
export function createTimers({ setTimeout, clearTimeout, dispatch }) {
  const waiting = new Map();

  function cancel({ key }) {
    if (!waiting.has(key)) return;
    clearTimeout(waiting.get(key));
    waiting.delete(key);
  }

  function deliver({ key, delayMs, intent }) {
    cancel({ key });
    const handle = setTimeout(() => {
      waiting.delete(key);
      dispatch(intent);
    }, delayMs);
    waiting.set(key, handle);
  }

  return { deliver, cancel };
}
