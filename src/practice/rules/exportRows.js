// The session's answers as the export's rows (contract.js ExportRow): notes
// by their English name in the spelling shown, a named answer without octave,
// times in whole milliseconds within the day the shell accepts, and the
// instrument's open strings as the file writes its tuning.
import { noteTableFor } from '../../music/noteRows.js';

const LONGEST_MS = 86_400_000;
// The page plays its instruments in standard tuning, without capo.
const CAPO = 0;

const englishName = (row, sharpSpelling) => (sharpSpelling === true ? row.sharpName : row.flatName);
const rowName = (row, sharpSpelling) => `${englishName(row, sharpSpelling)}${row.octave}`;

function answeredName(answered, sharpSpelling) {
  if (answered === null) return '';
  if (answered.row) return rowName(answered.row, sharpSpelling);
  return answered.spelled.letter + answered.spelled.accidental;
}

const wholeMilliseconds = (ms) => Math.min(LONGEST_MS, Math.max(0, Math.round(ms)));

// "E2 A2 D3 G3 B3 E4": the open strings from the last one to string 1, as
// the note table lists them.
const tuningOf = (instrument) =>
  noteTableFor(instrument)
    .filter((row) => row.fret === 0)
    .map((row) => row.pitchName)
    .join(' ');

/** @returns {import('../contract.js').ExportRow[]} */
export function exportRows(answers) {
  return answers.map((answer) => ({
    date: answer.date,
    time: answer.time,
    drill: answer.drill,
    instrument: answer.instrument,
    tuning: tuningOf(answer.instrument),
    capo: CAPO,
    string: answer.string,
    fret: answer.fret,
    asked: rowName(answer.question, answer.sharpSpelling),
    answered: answeredName(answer.answered, answer.sharpSpelling),
    result: answer.result,
    points: answer.points,
    milliseconds: wholeMilliseconds(answer.milliseconds),
  }));
}
