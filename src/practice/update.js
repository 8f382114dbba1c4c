// The page's one update: every intent (a click, a slider, a key, a note the
// microphone heard, a delay that ran out) goes through `update`, which returns
// the next state and the commands for the effects. It reads nothing else and
// changes nothing: no page, no timers, no audio.
import { closeBilan, exportAnswers, exportFinished, openBilan } from './bilan.js';
import { escape } from './escape.js';
import { chooseSessionFile, sessionFileOpened } from './learnerFile.js';
import { setLanguage } from './language.js';
import {
  closeHelp,
  microphoneFailed,
  openHelp,
  replayNote,
  replayQuestion,
  setSensitivity,
  toggleMicro,
  toggleSound,
} from './switches.js';
import {
  chooseInstrument,
  chooseTuning,
  closeNeckPanel,
  retuneString,
  setCapo,
  setInstrument,
  toggleNeckPanel,
} from './neckChoice.js';
import { clickPosition, hearNote, moveBoardFocus } from './positions.js';
import { chooseMicrophoneInput, listMicrophoneInputs, toggleQuickDetection } from './microphoneInput.js';
import { setMode } from './modes.js';
import { closeOptions, setOption, toggleInterval, toggleOptionsPanel } from './options.js';
import { done } from './outcome.js';
import { firstQuestionStep, nextQuestionStep } from './questionSteps.js';
import { countdownEnded } from './timeUp.js';
import { commitTyped, eraseCharacter, pressNoteKey, typeCharacter } from './typing.js';
import {
  applyPreset,
  movePlayArea,
  resetRange,
  setNotation,
  setView,
  toggleAlteration,
} from './settings.js';

/** @type {import('./contract.js').Handlers} */
export const HANDLERS = Object.freeze({
  setMode,
  firstQuestionStep,
  nextQuestionStep,
  countdownEnded,
  clickPosition,
  moveBoardFocus,
  hearNote,
  pressNoteKey,
  typeCharacter,
  eraseCharacter,
  commitTyped,
  typingPause: commitTyped,
  setInstrument,
  chooseInstrument,
  chooseTuning,
  retuneString,
  setCapo,
  toggleNeckPanel,
  closeNeckPanel,
  setView,
  setNotation,
  toggleAlteration,
  movePlayArea,
  resetRange,
  applyPreset,
  toggleSound,
  toggleMicro,
  microphoneFailed,
  setSensitivity,
  listMicrophoneInputs,
  chooseMicrophoneInput,
  toggleQuickDetection,
  replayNote,
  replayQuestion,
  openHelp,
  closeHelp,
  toggleOptionsPanel,
  closeOptions,
  setOption,
  toggleInterval,
  openBilan,
  closeBilan,
  exportAnswers,
  exportFinished,
  chooseSessionFile,
  sessionFileOpened,
  escape,
  setLanguage,
});

/**
 * @param {import('./contract.js').State} state
 * @param {import('./contract.js').Intent} intent
 * @returns {{ state: import('./contract.js').State, commands: import('./contract.js').Command[] }}
 */
export function update(state, intent) {
  const handler = Object.hasOwn(HANDLERS, intent.type) ? HANDLERS[intent.type] : null;
  return handler ? handler(state, /** @type {any} */ (intent)) : done(state);
}
