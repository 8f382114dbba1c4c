// The message boxes the update asks for, by name and with what they say besides, worded in
// the language that comes with them.
import { textsOf } from '../texts/catalog.js';

/** @param {{ message: string, values: object, language: string }} command */
export function alertText({ message, values, language }) {
  const texts = textsOf(language);
  const messages = {
    noCandidate: () => texts.noCandidate,
    microphoneDenied: () => texts.microphoneDenied,
    noMicrophone: () => texts.noMicrophone,
    noSoundServer: () => texts.noSoundServer,
    soundServerLost: () => texts.soundServerLost,
    sampleRateTooLow: ({ sampleRate, lowestSampleRate }) => texts.sampleRateTooLow(sampleRate, lowestSampleRate),
  };
  return messages[message](values);
}

// `showAlert(text)`: the page's modal message box.
export function createAlerts({ showAlert }) {
  return { alert: (command) => showAlert(alertText(command)) };
}
