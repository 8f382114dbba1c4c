// The countdown of a question, when the option is on: a delay armed as the
// question appears, cancelled by the answer that ends it and by every mode
// press. Running out, it hands back `countdownEnded` (timeUp.js).
import { cancel, deliver } from './commands.js';

const COUNTDOWN = 'countdown';

export const cancelCountdown = () => cancel(COUNTDOWN);

// The commands a question just drawn needs: none with the option off.
export function armCountdown(state) {
  if (state.countdownSeconds <= 0) return [];
  return [deliver(COUNTDOWN, state.countdownSeconds * 1000, { type: 'countdownEnded' })];
}
