// The score game's pending step: the first question 100 ms after Score, or the
// next question 2000 ms after a correct answer. At most one waits at a time,
// and every press of a mode button cancels it before anything else.

let pendingTimer = null;

export function armPendingStep(delayMs, step) {
  cancelPendingStep();
  pendingTimer = setTimeout(() => {
    pendingTimer = null;
    step();
  }, delayMs);
}

export function cancelPendingStep() {
  if (pendingTimer !== null) clearTimeout(pendingTimer);
  pendingTimer = null;
}

export function hasPendingStep() {
  return pendingTimer !== null;
}
