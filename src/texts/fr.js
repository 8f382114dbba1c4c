// The page's texts in French, the language it starts in and the one its markup is written
// in. Every text a user reads or hears has its key here and in every other catalog (en.js):
// a string, or a function of the values it names. Views and effects read them as
// `texts.key`, with the texts of the state's language (catalog.js); the markup names the
// keys of its own texts in its data-text attributes.
import { decimal, listed } from './wording.js';

const NBSP = '\u00a0';

// By semitones, from the minor second (1) to the octave (12): the name with its article,
// without it, and short for the header cell.
const INTERVALS = Object.freeze([
  null,
  ['la seconde mineure', 'seconde mineure', '2de m'],
  ['la seconde majeure', 'seconde majeure', '2de M'],
  ['la tierce mineure', 'tierce mineure', '3ce m'],
  ['la tierce majeure', 'tierce majeure', '3ce M'],
  ['la quarte juste', 'quarte juste', '4te j'],
  ['le triton', 'triton', 'triton'],
  ['la quinte juste', 'quinte juste', '5te j'],
  ['la sixte mineure', 'sixte mineure', '6te m'],
  ['la sixte majeure', 'sixte majeure', '6te M'],
  ['la septième mineure', 'septième mineure', '7e m'],
  ['la septième majeure', 'septième majeure', '7e M'],
  ["l'octave", 'octave', '8ve'],
]);
const DIRECTIONS = Object.freeze({ up: 'au-dessus', down: 'en dessous' });

// The instruments by their ids: in the instrument list, and in a sentence with the article.
const INSTRUMENTS = Object.freeze({
  guitare: ['Guitare 6 cordes', 'la guitare'],
  guitare7: ['Guitare 7 cordes', 'la guitare 7 cordes'],
  basse: ['Basse 4 cordes', 'la basse'],
  basse5: ['Basse 5 cordes', 'la basse 5 cordes'],
  basse6: ['Basse 6 cordes', 'la basse 6 cordes'],
  ukulele: ['Ukulélé', "l'ukulélé"],
});
// The named tunings by their ids; "instrument.id" where one instrument names it its own way.
const TUNINGS = Object.freeze({
  standard: 'Standard',
  'ukulele.standard': 'Standard (sol aigu)',
  dropD: 'Drop D',
  dStandard: 'Ré standard (un ton plus bas)',
  ebStandard: 'Mi♭ standard (un demi-ton plus bas)',
  dropC: 'Drop C',
  dadgad: 'DADGAD',
  openG: 'Open G (sol ouvert)',
  openD: 'Open D (ré ouvert)',
  openE: 'Open E (mi ouvert)',
  dropA: 'Drop A',
  lowG: 'Sol grave',
});

const ACCESS_FAILED = "Impossible d'accéder au microphone.";
const SOUND_SERVER = 'serveur de son (PulseAudio ou PipeWire)';
const hertz = (rate) => `${rate.toLocaleString('fr-FR')}${NBSP}Hz`;
const seconds = (milliseconds) => `${decimal(milliseconds / 1000, ',', 1)}${NBSP}s`;
const labelled = (label, value) => `${label}${NBSP}: ${value}`;

export const FR = Object.freeze({
  // The user guide in this language, in the help panel.
  guide: 'help.html',

  // The header's buttons.
  freeMode: 'Libre',
  sound: 'Son',
  microphone: 'Micro',
  help: 'Aide',

  // The drills, on their buttons and in the texts that send the user back to them.
  drillScore: 'Score',
  drillNameTheNote: 'Nommer la note',
  drillIntervals: 'Intervalles',
  drillEarTraining: 'Écoute',

  // The fingerboard and its positions, as a screen reader names them.
  fretboardName: (instrument) => `Manche de ${INSTRUMENTS[instrument][1]}`,
  stringPlace: (string) => `corde ${string}`,
  fretPlace: (fret) => (fret === 0 ? 'à vide' : `case ${fret}`),
  positionPlace: (string, fret) => `${string}, ${fret}`,
  positionAsked: (place) => `${place}, question`,
  positionUnderCapo: (place) => `${place}, sous le capodastre`,
  positionWithNote: (place, note, mark) => `${place} : ${note}, ${mark}`,
  markRight: 'juste',
  markUnison: 'unisson',
  markOctave: 'octave',
  markWrong: 'fausse',
  markFast: 'juste en moins de 3 secondes',
  markSlow: 'juste en 3 secondes ou plus',
  markMissed: 'manquée',

  // Note names spoken: "fa dièse 3", and a note key's two names "do dièse ou ré bémol".
  sharpSpoken: 'dièse',
  flatSpoken: 'bémol',
  either: (first, second) => `${first} ou ${second}`,

  // The play area and the presets.
  noteKeys: 'Touches de notes',
  strings: 'Cordes',
  allStrings: 'Toutes les cordes',
  lowestString: 'Corde la plus grave',
  highestString: 'Corde la plus aiguë',
  frets: 'Cases',
  allFrets: 'Toutes les cases',
  lastFret: 'Dernière case',
  firstFret: 'Première case',
  rangeTo: 'à',
  presetList: "Pré-sélections d'aire de jeu",
  noPreset: 'Pré-sélections',
  presetNaturalsOn: (strings) => `Notes naturelles sur ${listed(strings.map((string) => `(${string})`), 'et')}`,
  presetNaturalsIn: (position) => `Notes naturelles en ${position}`,

  // The notation, the accidentals, the instrument and the view.
  latinNotation: 'Notation latine',
  latinNotationPicture: 'do',
  bothNotations: 'Notation latine et anglaise',
  bothNotationsPicture: 'do/C',
  englishNotation: 'Notation anglaise',
  englishNotationPicture: 'C',
  naturals: 'Naturelles',
  sharps: 'Dièses',
  flats: 'Bémols',
  guitar: 'Guitare',
  bass: 'Basse',
  tabView: 'Vue tablature',
  tabViewPicture: 'Vue Tab',
  facingView: 'Vue objective',
  facingViewPicture: 'Vue Manche',

  // The instrument panel, and the capo on the fingerboard.
  instrument: 'Instrument',
  instrumentLabel: (instrument) => INSTRUMENTS[instrument][0],
  tuning: 'Accord',
  tuningLabel: (instrument, tuning) => TUNINGS[`${instrument}.${tuning}`] ?? TUNINGS[tuning],
  customTuning: 'Personnalisé',
  openStrings: 'Cordes à vide',
  raiseString: (string) => `Monter la corde ${string} d'un demi-ton`,
  lowerString: (string) => `Baisser la corde ${string} d'un demi-ton`,
  retuneHint: "Une flèche monte ou baisse la corde d'un demi-ton.",
  capo: 'Capodastre',
  noCapo: 'Aucun',
  capoFret: (fret) => `Case ${fret}`,
  capoHint: 'Les cases sous le capodastre sont hors jeu.',
  capoPicture: (fret) => `Capodastre en case ${fret}`,
  neckLocked: `Verrouillé pendant une série${NBSP}: revenez au mode Libre pour le changer.`,

  // The options panel.
  options: 'Options',
  close: 'Fermer',
  closeOptions: 'Fermer les options',
  staffOnly: 'Portée seule',
  staffOnlyHint: `Mode Score${NBSP}: la question ne s'affiche que sur la portée.`,
  leftHandedView: 'Vue gaucher',
  leftHandedHint: 'Le manche en miroir, tel que le voit un gaucher.',
  seriesLength: 'Longueur de la série',
  tenQuestions: '10 questions',
  twentyQuestions: '20 questions',
  endless: 'Sans fin',
  endlessHint: `Sans fin${NBSP}: Échap ou un bouton de mode arrête la série.`,
  countdown: 'Compte à rebours',
  noCountdown: 'Aucun',
  threeSeconds: `3${NBSP}s par note`,
  fiveSeconds: `5${NBSP}s par note`,
  eightSeconds: `8${NBSP}s par note`,
  countdownHint: "Le temps écoulé, la réponse s'affiche et la question compte 0.",
  targetedReview: 'Révision ciblée',
  targetedReviewHint: 'Les cases manquées ou lentes de la séance reviennent plus souvent.',
  spacedReview: 'Révision espacée',
  spacedReviewHint: "Avec une séance ouverte, les cases dues reviennent d'abord, puis celles jamais vues.",
  intervalsAsked: 'Intervalles demandés',
  intervalDirection: 'Sens',
  intervalsUp: 'au-dessus',
  intervalsDown: 'en dessous',
  intervalsBoth: 'les deux',
  optionsLocked: `Verrouillées pendant une série${NBSP}: revenez au mode Libre pour les changer.`,

  // Intervals: "la tierce majeure au-dessus", "3ce M", "tierce majeure".
  intervalInFull: ({ semitones, direction }) => `${INTERVALS[semitones][0]} ${DIRECTIONS[direction]}`,
  intervalShort: (semitones) => INTERVALS[semitones][2],
  intervalChoice: (semitones) => INTERVALS[semitones][1],

  // The status line; a wrong note's name comes as markup.
  clickPrompt: 'Cliquez sur le manche...',
  questionPrompt: 'Cliquez / trouvez sur le manche',
  namePrompt: 'Nommez la note marquée',
  earPrompt: 'Écoutez, puis trouvez la note sur le manche',
  intervalPrompt: (interval) => `Trouvez ${interval}`,
  outsidePlayArea: "⚠ Cette case n'est pas dans la zone de jeu !",
  correct: '✓ Correct !',
  wrongOctave: 'Mauvaise Octave ... insistez !',
  wrongNote: (name) => `Ce n'est pas <b>${name} </b>... insistez !`,
  timeUp: 'Temps écoulé !',

  // What the live region says.
  askFind: (note) => `Trouvez ${note}`,
  askName: (place) => `Nommez la note marquée : ${place}`,
  askInterval: (interval, note, place) => `Trouvez ${interval} de ${note}, ${place}`,
  askEar: 'Écoutez, puis trouvez la note sur le manche',
  saidCorrect: 'Correct',
  saidWrongOctave: 'Mauvaise octave',
  saidOutside: "Cette case n'est pas dans la zone de jeu",
  saidWrong: (name) => `Ce n'est pas ${name}`,
  saidTimeUp: (note) => `Temps écoulé : c'était ${note}`,
  saidSeriesEnd: (total, turns) => `Série terminée : ${decimal(total, ',')} sur ${turns}.`,
  saidSeriesTimes: (mean, slowestName, slowest) => `Temps moyen ${mean} ; la plus lente, ${slowestName}, ${slowest}.`,

  // Answer times and counts.
  seconds,
  wholeSeconds: (count) => `${count}${NBSP}s`,
  labelled,
  answeredIn: (time) => `Réponse en ${time}`,
  notAnsweredIn: (time) => `Pas de réponse en ${time}`,
  answerCount: (count) => `${count}${NBSP}réponse${count > 1 ? 's' : ''}`,
  positionAnswers: (name, count, latest) => labelled(name, `${count}${NBSP}; ${latest}`),
  latestFast: (time) => `la dernière juste en ${time}`,
  latestSlow: (time) => `la dernière juste, mais en ${time}`,
  latestWrong: 'la dernière fausse',
  latestPartial: 'la dernière à la mauvaise octave',
  latestTimeout: 'la dernière sans réponse à temps',
  askedFor: (missed, name) => `${missed}, pour ${name}`,

  // The end of a series, over the staff.
  finalScore: (total, turns, drill) => `Score final: <br>${total} / ${turns}<br>Cliquez sur <strong>${drill}</strong> pour rejouer`,
  meanTime: 'Temps moyen',
  slowest: 'le plus lent',
  slowestOn: (time, name) => `${time} sur ${name}`,

  // The Bilan.
  bilan: 'Bilan',
  bilanHeading: 'Bilan de la séance',
  bilanEmpty: "Aucune réponse pour l'instant.",
  bilanHint: `Sur le manche, chaque case jouée a la couleur de sa dernière réponse${NBSP}:`,
  legendFast: `juste du premier coup, en moins de 3${NBSP}s`,
  legendSlow: `juste, mais en 3${NBSP}s ou plus`,
  legendMissed: 'fausse, mauvaise octave ou temps écoulé',
  answers: 'Réponses',
  rightFirstTime: 'Justes du premier coup',
  percent: (share) => `${Math.round(share * 100)}${NBSP}%`,
  // Answers on other necks: on the one named, or on several.
  answersElsewhere: (count, neck) => `Et ${count} sur ${neck === null ? "d'autres manches" : `le manche de ${neck}`}.`,
  // A neck in a sentence: "la basse 5 cordes", "la guitare en Drop D".
  instrumentInSentence: (instrument) => INSTRUMENTS[instrument][1],
  neckInTuning: (instrument, tuning) => `${instrument} en ${tuning}`,
  standardTuning: 'accord standard',
  customTuningInSentence: 'accord personnalisé',
  answerTimes: 'Temps de réponse',
  plotName: 'Temps de réponse de la séance',
  plotAxis: "réponses, dans l'ordre de la séance",
  exportAnswers: 'Exporter…',
  exporting: 'Enregistrement en cours…',
  exportUnavailable: "Impossible d'enregistrer le fichier : l'export demande WebKitGTK 2.40 ou plus récent.",
  exportNoAnswer: "Impossible d'enregistrer le fichier : le programme n'a pas répondu.",
  openUnavailable: "Impossible d'ouvrir une séance : l'ouverture demande WebKitGTK 2.40 ou plus récent.",
  openNoAnswer: "Impossible d'ouvrir une séance : le programme n'a pas répondu.",

  // The learner's file: its opening, and the Bilan over its history.
  openSessionFile: 'Ouvrir une séance…',
  opening: 'Ouverture en cours…',
  openCancelled: 'Ouverture annulée.',
  // After the shell's "Séance ouverte : … (12 réponses)".
  alreadyHeld: (count) => `, dont ${count} déjà dans l'historique, compté${count > 1 ? 'es' : 'e'} une fois.`,
  sessions: 'Séances',
  positionsSeen: 'Positions vues',
  medianTime: 'Temps médian',
  slowestPositions: 'Les plus lentes',
  slowPosition: (name, string, time) => `${name} sur la corde ${string} (${time})`,
  thisSession: 'Cette séance',
  noAnswerYet: "aucune réponse pour l'instant.",
  sessionFigures: (count, mean, share) => `${count}, temps moyen ${mean}, ${share} justes du premier coup.`,
  sessionsPlotName: 'Temps de réponse médian de chaque séance',
  sessionsPlotAxis: 'une marque par séance, la médiane de ses temps',
  // A session's mark under the pointer; its day under the plot, "07/03" for "2025-03-07".
  sessionMark: (date, current, count, median, share) =>
    `${date}${current ? ' (cette séance)' : ''}${NBSP}: ${count}, temps médian ${median}, ${share} justes du premier coup`,
  shortDay: (date) => `${date.slice(8, 10)}/${date.slice(5, 7)}`,

  // The microphone's panel.
  microphoneSettings: 'Réglage micro',
  sensitivity: 'Sensibilité :',
  levelGood: 'Niveau bon',
  levelMedium: 'Niveau moyen',
  levelHigh: 'Niveau fort',
  microphoneInput: 'Entrée',
  // The sound server's default input, by the description the server gives it.
  defaultInput: (description) => `${description} (par défaut)`,
  // Where the server's default is not one of the inputs (a monitor, say).
  defaultInputOnly: 'Entrée par défaut',
  quickDetection: 'Détection rapide',

  // The help panel and the footer.
  userGuide: "Guide d'utilisation",
  closeGuide: 'Fermer le guide',
  copyright: '© 2026 Toquelin – tous droits réservés',

  // Alerts.
  noCandidate: 'Aucune note ne correspond à ces critères',
  microphoneDenied: `${ACCESS_FAILED} Vérifiez les autorisations.`,
  noMicrophone: `${ACCESS_FAILED} Aucun microphone n'a été trouvé.`,
  noSoundServer: `${ACCESS_FAILED} Aucun ${SOUND_SERVER} ne répond.`,
  soundServerLost:
    `Le microphone s'est arrêté${NBSP}: le ${SOUND_SERVER} a été perdu. ` +
    'Rallumez le microphone une fois le serveur de son relancé.',
  sampleRateTooLow: (rate, lowest) =>
    `Impossible d'utiliser le microphone. La fréquence d'échantillonnage de l'appareil (${hertz(rate)}) ` +
    `est trop basse. Il faut au moins ${hertz(lowest)}.`,
});
