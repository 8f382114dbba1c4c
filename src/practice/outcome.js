// The value every intent handler returns: the new state and the commands for
// the effects, in the order they are to run.

export const done = (state, ...commands) => ({ state, commands });

// Runs `step` on the state `outcome` reached and keeps both lists of commands.
export function andThen(outcome, step) {
  const next = step(outcome.state);
  return { state: next.state, commands: [...outcome.commands, ...next.commands] };
}
