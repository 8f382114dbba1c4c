// What the update asks of the effects, as plain data (see contract.js). A
// delay is a command too: `deliver` hands an intent back after `delayMs`, and
// a later `cancel` with the same key drops it if it has not come yet.

export const deliver = (key, delayMs, intent) => ({ type: 'deliver', key, delayMs, intent });
export const cancel = (key) => ({ type: 'cancel', key });

export const initAudio = () => ({ type: 'initAudio' });
// `reportFailure` logs a resume that fails; a click's resume fails quietly.
export const resumeOutput = (reportFailure) => ({ type: 'resumeOutput', reportFailure });
export const playTone = (tone, row) => ({ type: 'playTone', tone, midi: row.midi });
export const playGameSound = (sound, delayMs) => ({ type: 'playGameSound', sound, delayMs });
// The game sounds made ready (their output made, their files decoded) before
// a series' first answer can ask for one.
export const prepareGameSounds = () => ({ type: 'prepareGameSounds' });

export const startMicrophone = (detector) => ({ type: 'startMicrophone', ...detector });
export const stopMicrophone = () => ({ type: 'stopMicrophone' });
export const tuneDetector = (detector) => ({ type: 'tuneDetector', ...detector });

// A message box: `message` names it and `values` are what it says besides; the
// effect words it in `language`. The update never writes a text of its own.
export const alert = (language, message, values = {}) => ({ type: 'alert', message, values, language });

// A tone of a pitch that no position stands for, by its MIDI number.
export const playPitch = (tone, midi) => ({ type: 'playTone', tone, midi });

// The learner's answers, handed to the desktop shell to save as CSV, its
// header and result words in `language`.
export const exportSession = (rows, language) => ({ type: 'exportSession', rows, language });
// The desktop shell asked to let the user choose a session file and read it;
// its words (and the page's own, should it not answer) in `language`.
export const openSessionFile = (language) => ({ type: 'openSessionFile', language });
