// The page's contract, written once: the state, the intents that change it and
// the commands the update hands to the effects. It holds types only.

/**
 * A note table's row: one position of the neck (music/noteTables.js).
 * @typedef {object} NoteRow
 * @property {number} string        1 is the highest-pitched string
 * @property {number} fret          0 (open) to 18
 * @property {number} midi          MIDI note number; 60 is C4
 * @property {number} pitchClass    semitones above C, 0 to 11
 * @property {number} octave        scientific pitch notation
 * @property {string} pitchName     "F#3": never a flat
 * @property {string} flatName      "Gb"
 * @property {string} sharpName     "F#"
 * @property {string} flatNameLatin  "sol♭"
 * @property {string} sharpNameLatin "fa♯"
 */

/**
 * @typedef {{ low: number, high: number }} Range   bounds included
 * @typedef {{ strings: Range, frets: Range }} PlayArea
 * @typedef {'correct' | 'partial' | 'wrong'} AnswerResult   a name is only 'correct' or 'wrong'
 * @typedef {{ string: number, fret: number, mark: 'active' | 'partial' | 'wrong' | 'asked' }} Mark
 * @typedef {{ string: number, fret: number }} Position
 */

/**
 * A note name without octave, as the user gives it (music/spelledNames.js).
 * @typedef {{ letter: 'C' | 'D' | 'E' | 'F' | 'G' | 'A' | 'B', accidental: '' | '#' | 'b' }} SpelledName
 */

/**
 * What the header shows: "?" in free exploration ('placeholder'), nothing in
 * a series between questions ('hidden'), the free-exploration note, or a
 * question and its latest answer: a position answered in the score game, a
 * name given in the drill, or the question itself once its countdown ran out
 * ('timeout'). `replay`: drawn with the speaker that sounds the note again.
 * `masked`: the question shows "?" until it ends.
 * @typedef {{ kind: 'placeholder' } | { kind: 'hidden' }
 *   | { kind: 'note', row: NoteRow, replay: boolean }
 *   | { kind: 'pair', question: { row: NoteRow, replay: boolean, masked: boolean },
 *       answer: { row: NoteRow, result: AnswerResult | 'timeout' }
 *         | { spelled: SpelledName, result: AnswerResult } | null }} Header
 */

/**
 * The status line's message; one that names a note keeps the notation and
 * spelling it was written in.
 * @typedef {{ message: 'clickPrompt' | 'questionPrompt' | 'namePrompt' | 'outsidePlayArea' | 'correct' | 'wrongOctave' | 'timeUp' }
 *   | { message: 'wrongNote' | 'freeNote', row: NoteRow, notation: string, sharpSpelling: boolean | null }
 *   | { message: 'wrongName', spelled: SpelledName, notation: string }} Status
 */

/**
 * One turn's first answer. `sharpSpelling` is the spelling its cell names the
 * question in: the question's own, until a notation change gives every cell
 * the spelling of the moment. 'timeout': the countdown ran out first.
 * @typedef {{ result: AnswerResult | 'timeout', noteData: NoteRow, points: number, sharpSpelling: boolean | null }} ScoreEntry
 */

/**
 * One turn's first answer as the session keeps it, in both drills, for the
 * Bilan and the export. `string` and `fret`: the position the answer is about
 * (in the score game the one answered, in the drill the one asked, and the
 * question's when its countdown ran out); `question`: the row asked, shown in
 * `sharpSpelling`; `answered`: the position answered, the name given, or null
 * when the countdown ran out; `milliseconds`: from the question's appearance
 * to the answer; `time`: the time of day of the answer, "HH:MM:SS".
 * @typedef {object} SessionAnswer
 * @property {string} time
 * @property {'score' | 'nommer'} drill
 * @property {'guitare' | 'basse'} instrument
 * @property {number} string
 * @property {number} fret
 * @property {NoteRow} question
 * @property {boolean | null} sharpSpelling
 * @property {{ row: NoteRow } | { spelled: SpelledName } | null} answered
 * @property {AnswerResult | 'timeout'} result
 * @property {number} points
 * @property {number} milliseconds
 */

/**
 * A source of the sound server the microphone may record from, as the shell lists it.
 * @typedef {{ name: string, description: string, isDefault: boolean }} MicrophoneInput
 */

/**
 * @typedef {object} State
 * @property {'libre' | 'score' | 'nommer'} gameMode   'nommer': the drill "name the note"
 * @property {'guitare' | 'basse'} instrument
 * @property {'tab' | 'objectif'} viewMode
 * @property {boolean} soundMode           tones on
 * @property {boolean} microMode           microphone on
 * @property {'latin' | 'anglo' | 'both'} notation
 * @property {{ includeSharp: boolean, includeFlat: boolean }} accidentals
 * @property {PlayArea} playArea
 * @property {number} presetId             0: none, or set by hand
 * @property {number} sensitivity          1 to 100
 * @property {MicrophoneInput[]} microphoneInputs the inputs the shell lists, the default first
 * @property {string} microphoneInput      the input chosen, '' for the sound server's default
 * @property {boolean} quickDetection      option: "Détection rapide", a shorter tick and fewer ticks in a row
 * @property {boolean} staffAlone          option: the score game's question on the staff alone
 * @property {boolean} leftHanded          option: the neck mirrored left to right
 * @property {number} seriesLength         option: turns in a series, 10 or 20; 0 for a series without end
 * @property {number} countdownSeconds     option: seconds per question, 0 for no countdown
 * @property {boolean} targetedReview      option: draws lean toward positions missed or slow this session
 * @property {boolean} helpOpen
 * @property {boolean} optionsOpen         the options panel
 * @property {boolean} bilanOpen           the session's picture over the page
 * @property {Position} boardFocus         the fingerboard's keyboard place
 * @property {boolean} questionOpen        a question of a series waits for its answer
 * @property {NoteRow | null} currentNote  the question (in the drill, the marked position), or the free-exploration note
 * @property {boolean | null} sharpSpelling the spelling of the note shown: true sharp, else flat
 * @property {NoteRow | null} lastDrawnNote the previous question, kept across games
 * @property {number} currentTurn          the turn, from 0; once the series is over, the turns played
 * @property {boolean} seriesOver          the end message shows
 * @property {ScoreEntry[]} scoreData      the series' turns
 * @property {number | null} questionShownAt the clock's time (`at`) when the question appeared
 * @property {number} randomSeed           the draws of a series continue from it
 * @property {string} typedAnswer          a name being typed in the drill, as typed
 * @property {SessionAnswer[]} sessionAnswers every turn's first answer this session, in order
 * @property {boolean} exporting           the export waits for the shell's answer
 * @property {{ outcome: 'saved' | 'cancelled' | 'failed', message: string } | null} exportResult
 * @property {Header} header
 * @property {{ question: { row: NoteRow, sharpSpelling: boolean | null } | null,
 *   answer: { row: NoteRow, sharpSpelling: boolean | null, result: AnswerResult } | null }} staff
 * @property {Status} status
 * @property {Mark[]} marks
 * @property {object} detection            the microphone's counting (pitch/detectionTick.js)
 * @property {{ widthPercent: number, colour: string }} meter
 */

/**
 * Everything that can happen to the page. The loop stamps every intent with
 * `at` (the page's monotonic clock, in milliseconds) and `time` (the time of
 * day, "HH:MM:SS") before the update sees it.
 * @typedef {{ type: 'setMode', mode: 'libre' | 'score' | 'nommer' }
 *   | { type: 'firstQuestionStep' } | { type: 'nextQuestionStep' } | { type: 'countdownEnded' }
 *   | { type: 'clickPosition', string: number, fret: number }
 *   | { type: 'moveBoardFocus', direction: 'up' | 'down' | 'left' | 'right' }
 *   | { type: 'hearNote', frequency: number, level: number }
 *   | { type: 'pressNoteKey', pitchClass: number }
 *   | { type: 'typeCharacter', character: string } | { type: 'eraseCharacter' }
 *   | { type: 'commitTyped' } | { type: 'typingPause' }
 *   | { type: 'setInstrument', instrument: 'guitare' | 'basse' }
 *   | { type: 'setView', viewMode: 'tab' | 'objectif' }
 *   | { type: 'setNotation', notation: 'latin' | 'anglo' | 'both' }
 *   | { type: 'toggleAlteration', kind: 'sharp' | 'flat' }
 *   | { type: 'movePlayArea', range: 'strings' | 'frets', high: number, low: number }
 *   | { type: 'resetRange', range: 'strings' | 'frets' }
 *   | { type: 'applyPreset', id: number }
 *   | { type: 'toggleSound' } | { type: 'toggleMicro' }
 *   | { type: 'microphoneFailed', reason: string }
 *   | { type: 'setSensitivity', sensitivity: number }
 *   | { type: 'listMicrophoneInputs', inputs: MicrophoneInput[] }
 *   | { type: 'chooseMicrophoneInput', input: string } | { type: 'toggleQuickDetection' }
 *   | { type: 'replayNote', row: NoteRow }
 *   | { type: 'openHelp' } | { type: 'closeHelp' } | { type: 'escape' }
 *   | { type: 'toggleOptionsPanel' } | { type: 'closeOptions' }
 *   | { type: 'setOption', option: 'staffAlone' | 'leftHanded' | 'targetedReview', on: boolean }
 *   | { type: 'setOption', option: 'seriesLength' | 'countdownSeconds', value: number }
 *   | { type: 'openBilan' } | { type: 'closeBilan' } | { type: 'exportAnswers' }
 *   | { type: 'exportFinished', outcome: 'saved' | 'cancelled' | 'failed', message: string }} Intent
 */

/**
 * One answer of the session as the export sends it to the desktop shell, which
 * refuses the whole export if any field is missing, extra or out of its range.
 * @typedef {object} ExportRow
 * @property {string} time          time of day, "HH:MM:SS"
 * @property {'score' | 'nommer'} drill
 * @property {'guitare' | 'basse'} instrument
 * @property {number} string        1 to 6; 1 to 4 on the bass
 * @property {number} fret          0 to 18
 * @property {string} asked         English letter, optional "#" or "b", optional octave digit: "F#3"
 * @property {string} answered      the same, or "" when no answer came
 * @property {AnswerResult | 'timeout'} result
 * @property {0 | 0.5 | 1} points
 * @property {number} milliseconds  an integer, 0 to 86 400 000
 */

/**
 * What the effects carry out, in order. The delays wait under three keys: a
 * series' step ('scoreStep'), the pause after a typed name ('typingPause')
 * and a question's countdown ('countdown'). Every press of a series' mode
 * asks for the game sounds to be ready ('prepareGameSounds'); the effect makes
 * them once.
 * @typedef {{ type: 'deliver', key: string, delayMs: number, intent: Intent }
 *   | { type: 'cancel', key: string }
 *   | { type: 'initAudio' } | { type: 'resumeOutput', reportFailure: boolean }
 *   | { type: 'playTone', tone: 'target' | 'answer', midi: number }
 *   | { type: 'playGameSound', sound: string, delayMs: number } | { type: 'prepareGameSounds' }
 *   | { type: 'startMicrophone' | 'tuneDetector', instrument: string, rmsThreshold: number,
 *       input: string, quick: boolean }
 *   | { type: 'stopMicrophone' } | { type: 'useMicrophoneInput', input: string }
 *   | { type: 'alert', message: string }
 *   | { type: 'exportSession', rows: ExportRow[] }} Command
 */

export {};
