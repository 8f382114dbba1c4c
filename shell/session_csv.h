// The session's answers as a CSV file (RFC 4180: comma-separated, CRLF line ends, UTF-8),
// with a French header row.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "session_message.h"

namespace toquelin {

inline constexpr std::string_view SESSION_CSV_HEADER =
    "heure,exercice,instrument,corde,case,demandée,répondue,résultat,points,millisecondes";

// The header row, then one row per answer. Every field is one of the shell's own words or
// numbers, or a time or note name already checked to hold only letters, digits, ':', '#':
// none needs quoting.
std::string sessionCsv(const std::vector<SessionRow>& rows);

// The name the save dialog suggests: "toquelin-seance-2025-03-07.csv".
std::string suggestedCsvName(int year, int month, int day);

}  // namespace toquelin
