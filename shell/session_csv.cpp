#include "session_csv.h"

#include <cstdio>

namespace toquelin {
namespace {

constexpr std::string_view LINE_END = "\r\n";

std::string_view drillWord(Drill drill) {
  switch (drill) {
    case Drill::Score:
      return "score";
    case Drill::Nommer:
      return "nommer";
    case Drill::Intervalles:
      return "intervalles";
    case Drill::Ecoute:
      return "ecoute";
  }
  return "";
}

std::string_view instrumentWord(Instrument instrument) {
  return instrument == Instrument::Guitare ? "guitare" : "basse";
}

std::string_view resultWord(RowResult result) {
  switch (result) {
    case RowResult::Correct:
      return "correct";
    case RowResult::Partial:
      return "partial";
    case RowResult::Wrong:
      return "wrong";
    case RowResult::Timeout:
      return "timeout";
  }
  return "";
}

// With a point, whatever the locale: "0", "0.5", "1".
std::string_view pointsText(int halfPoints) {
  switch (halfPoints) {
    case 1:
      return "0.5";
    case 2:
      return "1";
    default:
      return "0";
  }
}

void appendRow(std::string& csv, const SessionRow& row) {
  for (const std::string_view field :
       {std::string_view(row.time), drillWord(row.drill), instrumentWord(row.instrument)}) {
    csv += field;
    csv += ',';
  }
  csv += std::to_string(row.string) + ',' + std::to_string(row.fret) + ',';
  csv += row.asked + ',' + row.answered + ',';
  csv += resultWord(row.result);
  csv += ',';
  csv += pointsText(row.halfPoints);
  csv += ',' + std::to_string(row.milliseconds);
  csv += LINE_END;
}

}  // namespace

std::string sessionCsv(const std::vector<SessionRow>& rows) {
  std::string csv(SESSION_CSV_HEADER);
  csv += LINE_END;
  for (const SessionRow& row : rows) appendRow(csv, row);
  return csv;
}

std::string suggestedCsvName(int year, int month, int day) {
  char name[48];
  std::snprintf(name, sizeof name, "toquelin-seance-%04d-%02d-%02d.csv", year, month, day);
  return name;
}

}  // namespace toquelin
