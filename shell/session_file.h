// Reads a session file that Toquelin exported, strictly: the first format (a French header,
// no version line, no date, tuning or capo) and the second (a version line, a header in
// French or English), every field checked as the export message's fields are. Anything
// else is refused with the line and the reason, and no row at all.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "session_row.h"
#include "user_texts.h"

namespace toquelin {

// The largest export, 100 000 answers of the longest rows (a seven-string tuning, "mauvaise
// octave"), takes about 11 MiB; a larger file is refused before it is read. MAX_SESSION_ROWS
// is the export's own limit, so every file the export writes opens.
inline constexpr std::size_t MAX_SESSION_FILE_BYTES = 16 * 1024 * 1024;

// What the shell knows of the file apart from its content.
struct FileFacts {
  std::string name;          // its base name, which may hold the date the export suggested
  std::string modifiedDate;  // the local date of its last change, "YYYY-MM-DD"
};

struct SessionFile {
  Language language = Language::French;  // of its header and result words
  std::vector<SessionRow> rows;
  std::string refusal;  // in the shell's language; empty when the file is read
};

// The rows of `bytes`. The first format's rows take the date of the name the export
// suggested ("toquelin-seance-2025-03-07.csv") when the name has it, else the date the
// file last changed, and the standard tuning of their instrument without capo.
SessionFile readSessionFile(std::string_view bytes, const FileFacts& facts);

}  // namespace toquelin
