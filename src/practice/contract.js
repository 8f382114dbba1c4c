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
 * An instrument of the catalogue (music/instruments.js), and a neck: an
 * instrument in a tuning (its open strings from the highest-numbered string
 * down to string 1, "D2 A2 D3 G3 B3 E4") with a capo on a fret, 0 for none.
 * @typedef {'guitare' | 'guitare7' | 'basse' | 'basse5' | 'basse6' | 'ukulele'} InstrumentId
 * @typedef {'guitare' | 'basse' | 'ukulele'} Family
 * @typedef {{ instrument: InstrumentId, tuning: string, capo: number }} Neck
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
 * question and its latest answer: a position answered, a name given, or the
 * question itself once its countdown ran out ('timeout'). `replay`: drawn
 * with the speaker that sounds the note again. `masked`: the question shows
 * "?" until it ends. `interval`: the question is an interval from `row`,
 * named in `sharpSpelling`.
 * @typedef {{ kind: 'placeholder' } | { kind: 'hidden' }
 *   | { kind: 'note', row: NoteRow, replay: boolean }
 *   | { kind: 'pair', question: { row: NoteRow, replay: boolean, masked: boolean, interval?: Interval, sharpSpelling?: boolean | null },
 *       answer: { row: NoteRow, result: AnswerResult | 'timeout' }
 *         | { spelled: SpelledName, result: AnswerResult } | null }} Header
 */

/**
 * The status line's message; one that names a note keeps the notation and
 * spelling it was written in.
 * @typedef {{ message: 'clickPrompt' | 'questionPrompt' | 'namePrompt' | 'earPrompt' | 'outsidePlayArea' | 'correct' | 'wrongOctave' | 'timeUp' }
 *   | { message: 'intervalPrompt', interval: Interval }
 *   | { message: 'wrongNote' | 'freeNote', row: NoteRow, notation: Notation, sharpSpelling: boolean | null }
 *   | { message: 'wrongName', spelled: SpelledName, notation: Notation }} Status
 */

/**
 * @typedef {'latin' | 'anglo' | 'both'} Notation
 * @typedef {'libre' | 'score' | 'nommer' | 'intervalles' | 'ecoute'} DrillId
 * @typedef {{ semitones: number, direction: 'up' | 'down' }} Interval   semitones 1 (minor second) to 12 (octave)
 */

/**
 * What a question asks: `row`, the position or note it is about, shown in
 * `sharpSpelling`; an interval drill's question also has the `interval` from
 * `row`, the first position of the pitch sought (`sought`) and the spelling
 * the interval gives it (`soughtSpelling`).
 * @typedef {{ row: NoteRow, sharpSpelling: boolean | null, interval?: Interval, sought?: NoteRow, soughtSpelling?: boolean }} Asked
 */

/**
 * An answer given: a position's row, or a name without octave.
 * @typedef {{ row: NoteRow, spelled?: undefined } | { spelled: SpelledName, row?: undefined }} Given
 */

/**
 * One answer of a turn, judged or refused ('outside': a position outside the
 * play area), with the notation names were shown in when it came.
 * @typedef {{ given: Given, result: AnswerResult | 'outside', notation: Notation, at: number }} TurnAnswer
 */

/**
 * One turn of a series. `askedAt`: the clock's time when the question
 * appeared; `replay`: shown with its speaker; `soundedAt`: when its tone last
 * played, or null; `shownFrom`: the header's answer
 * cell shows only answers from this index (the question was shown again);
 * `typed`: a name being typed; `ended`: how the question ended, or null while
 * it waits.
 * @typedef {object} Turn
 * @property {Exclude<DrillId, 'libre'>} drill
 * @property {Asked} asked
 * @property {number} askedAt
 * @property {boolean} replay
 * @property {number | null} soundedAt
 * @property {TurnAnswer[]} answers
 * @property {number} shownFrom
 * @property {string} typed
 * @property {null | 'found' | 'timeUp' | 'stopped'} ended
 */

/**
 * The note free exploration shows, with the notation its status line was
 * written in and whether it was shown with its speaker.
 * @typedef {{ row: NoteRow, sharpSpelling: boolean, replay: boolean, notation: Notation }} Explored
 */

/**
 * One turn's first answer as the session keeps it, in every drill, for the
 * Bilan, the series' score and the export. `string` and `fret`: the position
 * the answer is about (the one answered, or, for a name or no answer, the one
 * sought); `question`: the row sought, shown in `sharpSpelling`; `answered`:
 * the position answered, the name given, or null when the countdown ran out;
 * `milliseconds`: from the question's appearance to the answer; `time`: the
 * time of day of the answer, "HH:MM:SS".
 * @typedef {object} SessionAnswer
 * @property {string} date          the local date of the answer, "YYYY-MM-DD"
 * @property {string} time
 * @property {Exclude<DrillId, 'libre'>} drill
 * @property {InstrumentId} instrument
 * @property {string} tuning
 * @property {number} capo
 * @property {number} string
 * @property {number} fret
 * @property {NoteRow} question
 * @property {boolean | null} sharpSpelling
 * @property {Given | null} answered
 * @property {AnswerResult | 'timeout'} result
 * @property {number} points
 * @property {number} milliseconds
 */

/**
 * How a series' draw leans: the weight of each position, and, when it has
 * one, its rank: the draw keeps the positions of the lowest rank among those
 * it may ask, then draws one in proportion to its weight.
 * @typedef {((row: NoteRow) => number) & { rankOf?: (row: NoteRow) => number }} DrawWeights
 */

/**
 * A series' turn as its score cell shows it: its first answer's result and
 * points, and the note sought, named in `sharpSpelling`.
 * @typedef {{ result: AnswerResult | 'timeout', noteData: NoteRow, points: number, sharpSpelling: boolean | null }} ScoreEntry
 */

/**
 * A practice mode (drills/registry.js). Free exploration asks nothing; a
 * series drill draws questions, judges answers and says what its turns show.
 * @typedef {{ id: 'libre', series: false, takes: 'positions', forcesTones: false }} FreeDrill
 * @typedef {object} SeriesDrill
 * @property {Exclude<DrillId, 'libre'>} id
 * @property {true} series
 * @property {'positions' | 'names'} takes               what answers it takes
 * @property {Status['message']} prompt                  the status line while a question waits
 * @property {Record<string, number>} points             by result
 * @property {(state: State, random: () => number, weightOf: DrawWeights | null) => Asked | null} draw
 * @property {(asked: Asked, given: Given) => AnswerResult} judge
 * @property {(asked: Asked) => NoteRow} sought          the note to find, marked once found
 * @property {(asked: Asked) => boolean | null} answerSpelling  the spelling answers and the note sought are named in
 * @property {(options: { staffAlone: boolean }) => boolean} hidesSought   its name shows "?" until the question ends
 * @property {boolean} hidesStaff                        nothing on the staff until the question ends
 * @property {null | 'untilFound' | 'always'} marksAsked the position asked about stays marked
 * @property {boolean} forcesTones                       tones on throughout
 * @property {(asked: Asked) => number} questionTone     the pitch a question sounds, with tones on
 * @property {(asked: Asked, given: Given) => number} answerTone
 * @property {(state: State) => boolean} stoppable       Escape ends it
 * @typedef {FreeDrill | SeriesDrill} Drill
 */

/**
 * A source of the sound server the microphone may record from, as the shell lists it.
 * @typedef {{ name: string, description: string, isDefault: boolean }} MicrophoneInput
 */

/**
 * @typedef {object} State
 * @property {'fr' | 'en'} language       the texts' language, chosen in the desktop shell
 * @property {DrillId} gameMode             the practice mode in use
 * @property {InstrumentId} instrument      the neck in use: its instrument,
 * @property {string} tuning                its tuning
 * @property {number} capo                  and its capo (0 for none)
 * @property {Partial<Record<Family, Neck>>} leftNecks  the neck each other family was left with this session
 * @property {'tab' | 'objectif'} viewMode
 * @property {boolean} soundMode           tones on
 * @property {boolean} microMode           microphone on
 * @property {Notation} notation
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
 * @property {boolean} spacedReview        option: draws first the positions due in their boxes, then those never seen
 * @property {readonly number[]} intervalsInPlay option: the interval drill's intervals, in semitones (1 to 12)
 * @property {'up' | 'down' | 'both'} intervalDirection  option: the interval drill's intervals above, below or both
 * @property {boolean} helpOpen
 * @property {boolean} optionsOpen         the options panel
 * @property {boolean} neckPanelOpen       the instrument panel
 * @property {boolean} bilanOpen           the session's picture over the page
 * @property {Position} boardFocus         the fingerboard's keyboard place
 * @property {Explored | null} explored    the note free exploration shows
 * @property {Turn | null} turn            the series' turn shown
 * @property {NoteRow | null} lastDrawnNote the previous question, kept across series
 * @property {number} currentTurn          the turn, from 0; once the series is over, the turns played
 * @property {boolean} seriesOver          the end message shows
 * @property {number} seriesStart          the session's first answer of this series
 * @property {{ count: number, sharpSpelling: boolean | null } | null} respelledCells
 *   after a notation change in a series, its first `count` turns are named in this spelling
 * @property {number} randomSeed           the draws of a series continue from it
 * @property {SessionAnswer[]} sessionAnswers every turn's first answer this session, in order
 * @property {readonly (readonly ExportRow[])[]} history  the rows of each session file opened, in the
 *   order opened, each without the rows the history and this session held already
 * @property {boolean} opening             the opening of a session file waits for the shell's answer
 * @property {{ outcome: 'opened' | 'cancelled' | 'failed', message: string, repeated: number, language: 'fr' | 'en' } | null} openResult
 *   `repeated`: the rows of the file opened that were held already
 * @property {boolean} exporting           the export waits for the shell's answer
 * @property {{ outcome: 'saved' | 'cancelled' | 'failed', message: string } | null} exportResult
 * @property {object} detection            the microphone's counting (pitch/detectionTick.js)
 * @property {{ widthPercent: number, colour: string }} meter
 */

/**
 * Everything that can happen to the page. The loop stamps every intent with
 * `at` (the page's monotonic clock, in milliseconds), `date` ("YYYY-MM-DD")
 * and `time` (the time of day, "HH:MM:SS") before the update sees it.
 * @typedef {{ type: 'setMode', mode: DrillId }
 *   | { type: 'firstQuestionStep' } | { type: 'nextQuestionStep' } | { type: 'countdownEnded' }
 *   | { type: 'clickPosition', string: number, fret: number }
 *   | { type: 'moveBoardFocus', direction: 'up' | 'down' | 'left' | 'right' }
 *   | { type: 'hearNote', frequency: number, level: number }
 *   | { type: 'pressNoteKey', pitchClass: number }
 *   | { type: 'typeCharacter', character: string } | { type: 'eraseCharacter' }
 *   | { type: 'commitTyped' } | { type: 'typingPause' }
 *   | { type: 'setInstrument', instrument: 'guitare' | 'basse' }
 *   | { type: 'chooseInstrument', instrument: InstrumentId }
 *   | { type: 'chooseTuning', tuning: string }
 *   | { type: 'retuneString', string: number, step: 1 | -1 }
 *   | { type: 'setCapo', capo: number }
 *   | { type: 'toggleNeckPanel' } | { type: 'closeNeckPanel' }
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
 *   | { type: 'replayNote', row: NoteRow } | { type: 'replayQuestion' }
 *   | { type: 'openHelp' } | { type: 'closeHelp' } | { type: 'escape' }
 *   | { type: 'toggleOptionsPanel' } | { type: 'closeOptions' }
 *   | { type: 'setOption', option: 'staffAlone' | 'leftHanded' | 'targetedReview' | 'spacedReview', on: boolean }
 *   | { type: 'setOption', option: 'seriesLength' | 'countdownSeconds', value: number }
 *   | { type: 'setOption', option: 'intervalDirection', value: 'up' | 'down' | 'both' }
 *   | { type: 'toggleInterval', semitones: number }
 *   | { type: 'openBilan' } | { type: 'closeBilan' } | { type: 'exportAnswers' }
 *   | { type: 'exportFinished', outcome: 'saved' | 'cancelled' | 'failed', message: string }
 *   | { type: 'chooseSessionFile' }
 *   | { type: 'sessionFileOpened', outcome: 'opened' | 'cancelled' | 'failed', rows: ExportRow[], message: string }
 *   | { type: 'setLanguage', language: string }} Intent
 */

/**
 * One answer of the session as the export sends it to the desktop shell, which
 * refuses the whole export if any field is missing, extra or out of its range.
 * @typedef {object} ExportRow
 * @property {string} date          the local date, "YYYY-MM-DD"
 * @property {string} time          time of day, "HH:MM:SS"
 * @property {Exclude<DrillId, 'libre'>} drill
 * @property {InstrumentId} instrument
 * @property {string} tuning        the open strings from the last one to string 1: "E2 A2 D3 G3 B3 E4"
 * @property {number} capo          0 for none, or its fret, 1 to 7
 * @property {number} string        1 to the instrument's count of strings
 * @property {number} fret          0 to 18
 * @property {string} asked         English letter, optional "#" or "b", optional octave digit: "F#3"
 * @property {string} answered      the same, or "" when no answer came
 * @property {AnswerResult | 'timeout'} result
 * @property {0 | 0.5 | 1} points
 * @property {number} milliseconds  an integer, 0 to 86 400 000
 */

/**
 * A message box the update asks for, by name: the effect words it, with the
 * values it comes with, in the language it comes with ('sampleRateTooLow'
 * comes with { sampleRate, lowestSampleRate }; the others with none).
 * @typedef {'noCandidate' | 'microphoneDenied' | 'noMicrophone' | 'noSoundServer' | 'soundServerLost'
 *   | 'sampleRateTooLow'} AlertMessage
 */

/**
 * What the microphone's detector needs of the neck in use, of the
 * sensitivity and of the microphone's settings: the frequencies it searches,
 * in Hz, its window at 44.1 and 48 kHz, in samples, its level gate, the input
 * it records from ('' for the sound server's default) and its tick's period,
 * in milliseconds.
 * @typedef {{ frequencyLimits: { lowest: number, highest: number }, windowLength: number, rmsThreshold: number,
 *   input: string, detectionInterval: number }} DetectorSettings
 */

/**
 * What the effects carry out, in order. The delays wait under three keys: a
 * series' step ('scoreStep'), the pause after a typed name ('typingPause')
 * and a question's countdown ('countdown'). Every press of a series' mode
 * asks for the game sounds to be ready ('prepareGameSounds'); the effect makes
 * them once. The alert, the export and the opening of a session file come with
 * the page's language: the effects word what they say in it, and the shell
 * writes the file's header and result words in it.
 * @typedef {{ type: 'deliver', key: string, delayMs: number, intent: Intent }
 *   | { type: 'cancel', key: string }
 *   | { type: 'initAudio' } | { type: 'resumeOutput', reportFailure: boolean }
 *   | { type: 'playTone', tone: 'target' | 'answer', midi: number }
 *   | { type: 'playGameSound', sound: string, delayMs: number } | { type: 'prepareGameSounds' }
 *   | { type: 'startMicrophone' | 'tuneDetector' } & DetectorSettings
 *   | { type: 'stopMicrophone' } | { type: 'useMicrophoneInput', input: string }
 *   | { type: 'alert', message: AlertMessage, values: object, language: 'fr' | 'en' }
 *   | { type: 'exportSession', rows: ExportRow[], language: 'fr' | 'en' }
 *   | { type: 'openSessionFile', language: 'fr' | 'en' }} Command
 */

/**
 * What every intent handler returns: the new state and the commands for the
 * effects, in the order they are to run.
 * @typedef {{ state: State, commands: Command[] }} Outcome
 */

/**
 * The update's table: one handler for every kind of intent, each handed the
 * intent of its kind, stamped with the clock.
 * @typedef {{ at: number, date: string, time: string }} Stamp
 * @typedef {{ [K in Intent['type']]: (state: State, intent: Extract<Intent, { type: K }> & Stamp) => Outcome }} Handlers
 */

/**
 * The effects' table: one effect for every kind of command, each handed the
 * command of its kind.
 * @typedef {{ [K in Command['type']]: (command: Extract<Command, { type: K }>) => void }} Effects
 */

export {};
