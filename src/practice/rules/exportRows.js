// The session's answers as the export's rows (contract.js ExportRow): notes
// by their English name in the spelling shown, a named answer without octave,
// times in whole milliseconds within the day the shell accepts, and the neck
// each answer was given on.

const LONGEST_MS = 86_400_000;

const englishName = (row, sharpSpelling) => (sharpSpelling === true ? row.sharpName : row.flatName);
const rowName = (row, sharpSpelling) => `${englishName(row, sharpSpelling)}${row.octave}`;

function answeredName(answered, sharpSpelling) {
  if (answered === null) return '';
  if (answered.row) return rowName(answered.row, sharpSpelling);
  return answered.spelled.letter + answered.spelled.accidental;
}

const wholeMilliseconds = (ms) => Math.min(LONGEST_MS, Math.max(0, Math.round(ms)));

/** @returns {import('../contract.js').ExportRow[]} */
export function exportRows(answers) {
  return answers.map((answer) => ({
    date: answer.date,
    time: answer.time,
    drill: answer.drill,
    instrument: answer.instrument,
    tuning: answer.tuning,
    capo: answer.capo,
    string: answer.string,
    fret: answer.fret,
    asked: rowName(answer.question, answer.sharpSpelling),
    answered: answeredName(answer.answered, answer.sharpSpelling),
    result: answer.result,
    points: answer.points,
    milliseconds: wholeMilliseconds(answer.milliseconds),
  }));
}
