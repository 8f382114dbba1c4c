// The messages the page may send the shell: the session's answers, to be saved as a CSV
// file, and the request to open one. Every field is checked against what a real answer can
// hold, and read into the shell's own values, so nothing the page sent is written as it came.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "session_row.h"
#include "user_texts.h"

namespace toquelin {

inline constexpr std::string_view SESSION_MESSAGE_KIND = "sessionCsv";
inline constexpr std::string_view OPEN_MESSAGE_KIND = "openSessionFile";
// The JSON text of a full message of valid rows stays well under this; a longer text is
// refused before it is read.
inline constexpr std::size_t MAX_SESSION_MESSAGE_BYTES = 32 * 1024 * 1024;

// The rows of a message and the language of the file they make, or why it is refused
// (in the shell's language, naming no value the page sent).
struct SessionMessage {
  Language language = Language::French;
  std::vector<SessionRow> rows;
  std::string refusal;  // empty when the message is accepted
};

// Reads `json`, the text of { kind: 'sessionCsv', language: 'fr' | 'en', rows: [...] }:
// exactly these members, at most MAX_SESSION_ROWS rows, each with exactly its thirteen
// fields.
SessionMessage readSessionMessage(std::string_view json);

// Why `json` is not the text of { kind: 'openSessionFile' }; empty when it is.
std::string openMessageRefusal(std::string_view json);

// `row` as a JSON object with the page's field names, as the export message writes it.
std::string pageRowJson(const SessionRow& row);

}  // namespace toquelin
