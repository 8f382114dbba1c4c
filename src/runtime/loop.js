// The page's loop: an intent goes through the update, the views draw the new
// state, and the effects carry out the commands, in their order. An intent
// raised while one is being handled (a command that reports back at once)
// waits its turn, so each runs to its end before the next. A command whose
// effect fails is logged and the others still run: a lost sound must not
// lose the next question with it. Every intent is stamped with the clock as it
// is handled (`at`, monotonic milliseconds; `date`, "YYYY-MM-DD", and `time`,
// "HH:MM:SS", local), so the update reads time from its intents alone.
export function createLoop({ state, update, render, effects, logError, clock }) {
  let current = state;
  const waiting = [];
  let handling = false;

  function handle(intent) {
    const outcome = update(current, { ...intent, at: clock.now(), ...clock.wallTime() });
    current = outcome.state;
    render(current);
    for (const command of outcome.commands) {
      try {
        effects[command.type](command);
      } catch (error) {
        logError('Erreur commande:', command.type, error);
      }
    }
  }

  function dispatch(intent) {
    waiting.push(intent);
    if (handling) return;
    handling = true;
    try {
      while (waiting.length > 0) handle(waiting.shift());
    } finally {
      handling = false;
    }
  }

  // The page as the state at launch says.
  function start() {
    render(current);
  }

  return { dispatch, start, state: () => current };
}
