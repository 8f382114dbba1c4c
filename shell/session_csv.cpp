/*
 * Writes a session as CSV text in memory: the version line, the header in the chosen language,
 * then the rows in the order given. The same language picks the header and the result words, which
 * must agree for the file to be read back.
 */
#include "session_csv.h"

namespace toquelin {
namespace {

constexpr std::string_view LINE_END = "\r\n";

void appendRow(std::string& csv, const SessionRow& row, Language language) {
  const std::string capo = std::to_string(row.capo);
  const std::string string = std::to_string(row.string);
  const std::string fret = std::to_string(row.fret);
  const std::string milliseconds = std::to_string(row.milliseconds);
  // The order is that of the header's 13 columns. The array holds views, so the numbers' texts are
  // kept in named strings above: temporaries would be gone before the loop reads them.
  const std::string_view fields[] = {row.date,
                                     row.time,
                                     drillCode(row.drill),
                                     instrumentCode(row.instrument),
                                     row.tuning,
                                     capo,
                                     string,
                                     fret,
                                     row.asked,
                                     row.answered,
                                     resultWord(row.result, language),
                                     pointsText(row.halfPoints),
                                     milliseconds};
  csv += fields[0];
  for (std::size_t i = 1; i < std::size(fields); ++i) {
    csv += ',';
    csv += fields[i];
  }
  csv += LINE_END;
}

}  // namespace

std::string_view sessionHeader(Language language) {
  return language == Language::French ? FRENCH_HEADER : ENGLISH_HEADER;
}

std::string sessionCsv(const std::vector<SessionRow>& rows, Language language) {
  std::string csv(SESSION_FILE_VERSION_PREFIX);
  csv += std::to_string(SESSION_FILE_VERSION);
  csv += LINE_END;
  csv += sessionHeader(language);
  csv += LINE_END;
  for (const SessionRow& row : rows) appendRow(csv, row, language);
  return csv;
}

// session_file.cpp looks for this same prefix to find the date of a first-format file, so the two
// must change together.
std::string suggestedCsvName(int year, int month, int day) {
  return "toquelin-seance-" + dateText(year, month, day) + ".csv";
}

}  // namespace toquelin
