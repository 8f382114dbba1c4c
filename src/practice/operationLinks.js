// Entry points that the controls and the grid call in the score game and the
// microphone capture. Those parts live in their own modules and are plugged in
// here by the page's entry module, so that the controls do not import them and
// a missing connection fails loudly instead of doing nothing.

const linked = {
  startGame: null,
  checkAnswer: null,
  startMicrophone: null,
  stopMicrophone: null,
};

export function connectScoreGame({ startGame, checkAnswer }) {
  Object.assign(linked, { startGame, checkAnswer });
}

export function connectMicrophone({ startMicrophone, stopMicrophone }) {
  Object.assign(linked, { startMicrophone, stopMicrophone });
}

function call(name, ...args) {
  const operation = linked[name];
  if (!operation) throw new Error(`Opération non branchée : ${name}`);
  return operation(...args);
}

export const startGame = () => call('startGame');
export const checkAnswer = (string, fret) => call('checkAnswer', string, fret);
export const startMicrophone = () => call('startMicrophone');
export const stopMicrophone = () => call('stopMicrophone');
