/*
 * Reads a session file back into rows, in either of two formats, and refuses the whole file at its
 * first fault. The bytes are checked as a whole, then the opening lines settle the format and the
 * language, which select a table of column readers. Each later line goes through that table from
 * left to right into a fresh row. Throughout, an empty string means success and any other text is
 * the reason for a refusal, to which the line number is added on the way out.
 */
#include "session_file.h"

#include <array>
#include <optional>
#include <span>
#include <utility>

#include "csv_lines.h"
#include "session_csv.h"

namespace toquelin {
namespace {

// Must match the start of the name suggestedCsvName builds.
constexpr std::string_view SUGGESTED_NAME_PREFIX = "toquelin-seance-";
constexpr std::size_t LONGEST_SHOWN_VALUE = 24;  // characters of a value a refusal quotes

// A value of the file as a refusal quotes it: its first characters, controls as '?'.
std::string shown(std::string_view value) {
  std::string text;
  std::size_t characters = 0;
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx. They are not counted,
    // so "é" is one character and the cut never falls inside one.
    const bool continuation = (byte & 0xC0) == 0x80;
    // A value of 24 characters is shown whole; the first byte of a 25th ends the text with an
    // ellipsis.
    if (!continuation && ++characters > LONGEST_SHOWN_VALUE) return text + "…";
    text += byte < 0x20 || byte == 0x7F ? '?' : c;
  }
  return text;
}

// A whole number without sign or leading zero, at most `high`.
std::optional<int> countIn(std::string_view text, int high) {
  // Nine digits at most keep the sum below within an int: 999999999 fits in 32 bits. "0" passes,
  // "07" does not.
  if (text.empty() || text.size() > 9 || (text[0] == '0' && text.size() > 1)) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > high) return std::nullopt;
  return value;
}

// A column's reader: the value into `row`, or why not.
using ReadColumn = std::string (*)(std::string_view text, SessionRow& row, Language language);

std::string fault(Text reason, std::string_view text) { return say(reason, {shown(text)}); }

std::string readDate(std::string_view text, SessionRow& row, Language) {
  if (!isDate(text)) return fault(Text::BadDate, text);
  row.date = text;
  return {};
}

std::string readTime(std::string_view text, SessionRow& row, Language) {
  if (!isTimeOfDay(text)) return fault(Text::BadTime, text);
  row.time = text;
  return {};
}

std::string readDrill(std::string_view text, SessionRow& row, Language) {
  const std::optional<Drill> drill = drillOfCode(text);
  if (!drill) return fault(Text::BadDrill, text);
  row.drill = *drill;
  return {};
}

// The first format knew two drills.
std::string readFirstDrill(std::string_view text, SessionRow& row, Language) {
  const std::optional<Drill> drill = drillOfCode(text);
  // An unknown code gives an empty optional, which differs from both drills and so is refused here
  // too.
  if (drill != Drill::Score && drill != Drill::Nommer) return fault(Text::BadDrill, text);
  row.drill = *drill;
  return {};
}

std::string readInstrument(std::string_view text, SessionRow& row, Language) {
  const std::optional<Instrument> instrument = instrumentOfCode(text);
  if (!instrument) return fault(Text::BadInstrument, text);
  row.instrument = *instrument;
  return {};
}

// The first format knew two instruments, in standard tuning without capo.
std::string readFirstInstrument(std::string_view text, SessionRow& row, Language) {
  const std::optional<Instrument> instrument = instrumentOfCode(text);
  if (instrument != Instrument::Guitare && instrument != Instrument::Basse) {
    return fault(Text::BadInstrument, text);
  }
  row.instrument = *instrument;
  // This format has no column for the tuning or the capo, so they are filled in from the
  // instrument.
  row.tuning = standardTuning(row.instrument);
  row.capo = 0;
  return {};
}

// After the instrument, whose count of strings it must have.
std::string readTuning(std::string_view text, SessionRow& row, Language) {
  const std::optional<int> notes = tuningNoteCount(text);
  if (!notes) return fault(Text::BadTuning, text);
  // Relies on row.instrument being set already: a tuning of four notes is refused for an
  // instrument of six strings.
  if (*notes != stringCount(row.instrument)) {
    return say(Text::TuningCount, {shown(text), std::to_string(stringCount(row.instrument)),
                                   say(instrumentName(row.instrument))});
  }
  row.tuning = text;
  return {};
}

std::string readCapo(std::string_view text, SessionRow& row, Language) {
  const std::optional<int> capo = countIn(text, HIGHEST_CAPO);
  if (!capo) return fault(Text::BadCapo, text);
  row.capo = *capo;
  return {};
}

// After the instrument, within whose strings it must be.
std::string readString(std::string_view text, SessionRow& row, Language) {
  const std::optional<int> string = countIn(text, stringCount(row.instrument));
  // countIn only bounds the number from above and accepts 0, but strings are numbered from 1.
  if (!string || *string == 0) {
    return say(Text::BadString, {shown(text), say(instrumentName(row.instrument))});
  }
  row.string = *string;
  return {};
}

std::string readFret(std::string_view text, SessionRow& row, Language) {
  const std::optional<int> fret = countIn(text, HIGHEST_FRET);
  if (!fret) return fault(Text::BadFret, text);
  row.fret = *fret;
  return {};
}

std::string readAsked(std::string_view text, SessionRow& row, Language) {
  if (!isNoteName(text)) return fault(Text::BadAsked, text);
  row.asked = text;
  return {};
}

std::string readAnswered(std::string_view text, SessionRow& row, Language) {
  // An empty field is valid here, unlike in the asked column: the row then has no answered note.
  if (!text.empty() && !isNoteName(text)) return fault(Text::BadAnswered, text);
  row.answered = text;
  return {};
}

std::string readResultWord(std::string_view text, SessionRow& row, Language language) {
  // The word is looked up in the header's language alone, so a file with a French header and
  // English result words is refused.
  const std::optional<RowResult> result = resultOfWord(text, language);
  if (!result) return fault(Text::BadResult, text);
  row.result = *result;
  return {};
}

// The first format wrote the page's own codes.
std::string readResultCode(std::string_view text, SessionRow& row, Language) {
  const std::optional<RowResult> result = resultOfCode(text);
  if (!result) return fault(Text::BadResult, text);
  row.result = *result;
  return {};
}

std::string readPoints(std::string_view text, SessionRow& row, Language) {
  const std::optional<int> half = halfPointsOfText(text);
  if (!half) return fault(Text::BadPoints, text);
  row.halfPoints = *half;
  return {};
}

std::string readMilliseconds(std::string_view text, SessionRow& row, Language) {
  const std::optional<int> milliseconds = countIn(text, LONGEST_MILLISECONDS);
  if (!milliseconds) return fault(Text::BadMilliseconds, text);
  row.milliseconds = *milliseconds;
  return {};
}

// The order is that of the header written by session_csv.cpp. The instrument has to stay before
// the tuning and the string, whose readers check against it.
constexpr std::array<ReadColumn, 13> SECOND_FORMAT = {
    readDate, readTime,  readDrill,    readInstrument, readTuning, readCapo,        readString,
    readFret, readAsked, readAnswered, readResultWord, readPoints, readMilliseconds};

// The order of FIRST_FORMAT_HEADER, again with the instrument before the string.
constexpr std::array<ReadColumn, 10> FIRST_FORMAT = {
    readTime,  readFirstDrill, readFirstInstrument, readString, readFret,
    readAsked, readAnswered,   readResultCode,      readPoints, readMilliseconds};

// What a spreadsheet would run rather than show.
bool looksLikeFormula(std::string_view field) {
  // Only the first character counts: "A-2" passes, "-2" does not.
  return !field.empty() && std::string_view("=+-@\t").find(field[0]) != std::string_view::npos;
}

std::string readRow(const std::vector<std::string>& fields, std::span<const ReadColumn> columns,
                    Language language, SessionRow& row) {
  // Checked first because the loop indexes both lists with the same counter.
  if (fields.size() != columns.size()) {
    return say(Text::FieldCount, {std::to_string(fields.size()), std::to_string(columns.size())});
  }
  for (std::size_t i = 0; i < columns.size(); ++i) {
    // Comes before the column's own reader, so such a field is reported as a formula rather than
    // as a bad date or number.
    if (looksLikeFormula(fields[i])) return fault(Text::Formula, fields[i]);
    if (std::string reason = columns[i](fields[i], row, language); !reason.empty()) return reason;
  }
  return {};
}

std::string joined(const std::vector<std::string>& fields) {
  std::string line;
  for (const std::string& field : fields) line += (line.empty() ? "" : ",") + field;
  return line;
}

// How the file begins: its format, and the language of its header.
struct Layout {
  // Views one of the two constant tables above, which live as long as the program; empty when the
  // layout is a refusal.
  std::span<const ReadColumn> columns;
  bool firstFormat = false;
  Language language = Language::French;
  std::string refusal;
};

Layout refusedLayout(std::string refusal) {
  return {{}, false, Language::French, std::move(refusal)};
}

// A version line of a format to come, or nothing.
std::optional<std::string_view> laterVersion(const std::vector<std::string>& fields) {
  if (fields.size() != 1 || !fields[0].starts_with(SESSION_FILE_VERSION_PREFIX)) return {};
  const std::string_view digits =
      std::string_view(fields[0]).substr(SESSION_FILE_VERSION_PREFIX.size());
  // With the current version at 2, "3" counts as a later one. "2", "03" and "3x" do not, and
  // readLayout then reports that the file is not a session.
  const std::optional<int> version = countIn(digits, 999'999);
  if (!version || *version <= SESSION_FILE_VERSION) return {};
  // A view into fields[0], valid until fields is filled again.
  return digits;
}

std::string lineFault(const CsvLines& lines, std::string_view reason) {
  return say(Text::FileLine, {std::to_string(lines.lineNumber()), reason});
}

Layout readLayout(CsvLines& lines) {
  std::vector<std::string> fields;
  if (std::string reason = lines.next(fields); !reason.empty()) {
    return refusedLayout(lineFault(lines, reason));
  }
  // The first format has no version line, so its header is recognised as the first line itself.
  // Its header exists in French only.
  if (joined(fields) == FIRST_FORMAT_HEADER) return {FIRST_FORMAT, true, Language::French, {}};
  const std::string versionLine =
      std::string(SESSION_FILE_VERSION_PREFIX) + std::to_string(SESSION_FILE_VERSION);
  if (fields.size() != 1 || fields[0] != versionLine) {
    if (const auto version = laterVersion(fields)) {
      return refusedLayout(lineFault(lines, say(Text::FutureVersion, {*version})));
    }
    return refusedLayout(lineFault(lines, say(Text::NotASession)));
  }
  // The file stops after its version line. The missing header is reported on the line where it
  // should stand, one past the last line read.
  if (lines.atEnd()) {
    return refusedLayout(
        say(Text::FileLine, {std::to_string(lines.lineNumber() + 1), say(Text::NotAHeader)}));
  }
  if (std::string reason = lines.next(fields); !reason.empty()) {
    return refusedLayout(lineFault(lines, reason));
  }
  for (const Language language : {Language::French, Language::English}) {
    // Both headers name the same columns, so only the language differs, and with it the result
    // words to expect.
    if (joined(fields) == sessionHeader(language)) return {SECOND_FORMAT, false, language, {}};
  }
  return refusedLayout(lineFault(lines, say(Text::NotAHeader)));
}

// The date the export put in the name it suggested, or the date the file last changed.
std::string firstFormatDate(const FileFacts& facts) {
  if (facts.name.starts_with(SUGGESTED_NAME_PREFIX)) {
    // Ten characters are the length of a date such as 2025-03-07, so a name that goes on with "
    // (1).csv" still gives its date. Anything that is not a date falls back to the modification
    // date.
    const std::string date = facts.name.substr(SUGGESTED_NAME_PREFIX.size(), 10);
    if (isDate(date)) return date;
  }
  return facts.modifiedDate;
}

// What the bytes are, when they cannot be a text of lines at all.
std::string contentFault(std::string_view bytes) {
  if (bytes.size() > MAX_SESSION_FILE_BYTES) {
    // The shift turns bytes into whole mebibytes: 1048576 bytes give 1.
    return say(Text::FileTooLarge, {std::to_string(MAX_SESSION_FILE_BYTES >> 20)});
  }
  // Comes before the search for null bytes: UTF-16 stores plain letters with a null byte, and such
  // a file would otherwise be called binary.
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return say(Text::FileUtf16);
  // A byte order mark alone is an empty file as well. Past this point at least one byte of text
  // remains, so readLayout can ask for a first line without testing atEnd.
  if (bytes.empty() || bytes == "\xEF\xBB\xBF") return say(Text::FileEmpty);
  if (bytes.find('\0') != std::string_view::npos) return say(Text::FileBinary);
  return {};
}

SessionFile refuse(std::string reason) { return {Language::French, {}, std::move(reason)}; }

}  // namespace

SessionFile readSessionFile(std::string_view bytes, const FileFacts& facts) {
  if (std::string reason = contentFault(bytes); !reason.empty()) return refuse(std::move(reason));
  // The mark has to go because the first line is compared whole with the version line or the
  // header.
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  CsvLines lines(bytes);
  const Layout layout = readLayout(lines);
  if (!layout.refusal.empty()) return refuse(layout.refusal);
  const std::string undated = layout.firstFormat ? firstFormatDate(facts) : std::string();
  SessionFile file{layout.language, {}, {}};
  std::vector<std::string> fields;
  while (!lines.atEnd()) {
    // Tested only while lines remain, so a file of exactly MAX_SESSION_ROWS rows is accepted and
    // one more line refuses it.
    if (file.rows.size() == MAX_SESSION_ROWS) {
      return refuse(say(Text::TooManyFileRows, {std::to_string(MAX_SESSION_ROWS)}));
    }
    if (std::string reason = lines.next(fields); !reason.empty()) {
      return refuse(lineFault(lines, reason));
    }
    SessionRow row{};
    // Stays as it is for the first format, which has no date column; in the second it is empty and
    // readDate replaces it.
    row.date = undated;
    // On a fault the row may be partly filled, but it is dropped along with the rows already read.
    if (std::string reason = readRow(fields, layout.columns, layout.language, row);
        !reason.empty()) {
      return refuse(lineFault(lines, reason));
    }
    file.rows.push_back(std::move(row));
  }
  return file;
}

}  // namespace toquelin
