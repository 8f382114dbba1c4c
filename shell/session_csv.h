// The session's answers as a CSV file (RFC 4180: comma-separated, CRLF line ends, UTF-8):
// a first line that gives the format's version, the same in every language, then a header
// row and the result words in the language asked for, then one row per answer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "session_row.h"
#include "user_texts.h"

namespace toquelin {

// The format this shell writes, and the first line that says so: one field, which no
// spreadsheet takes for a formula or a number.
inline constexpr int SESSION_FILE_VERSION = 2;
inline constexpr std::string_view SESSION_FILE_VERSION_PREFIX = "#toquelin-seance-v";
inline constexpr std::string_view FRENCH_HEADER =
    "date,heure,exercice,instrument,accordage,capodastre,corde,case,demandée,répondue,"
    "résultat,points,millisecondes";
inline constexpr std::string_view ENGLISH_HEADER =
    "date,time,drill,instrument,tuning,capo,string,fret,asked,answered,result,points,"
    "milliseconds";
// The first format, which had neither a version line nor a date, a tuning or a capo.
inline constexpr std::string_view FIRST_FORMAT_HEADER =
    "heure,exercice,instrument,corde,case,demandée,répondue,résultat,points,millisecondes";

std::string_view sessionHeader(Language language);

// The version line, the header row, then one row per answer. Every field is one of the
// shell's own words or numbers, or a date, time, tuning or note name already checked to hold
// only letters, digits, spaces, '-', ':' and '#': none needs quoting.
std::string sessionCsv(const std::vector<SessionRow>& rows, Language language);

// The name the save dialog suggests: "toquelin-seance-2025-03-07.csv".
std::string suggestedCsvName(int year, int month, int day);

}  // namespace toquelin
