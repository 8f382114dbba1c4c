// The one message the page may send the shell: the session's answers, to be saved as a CSV
// file. Every field is checked against what a real answer can hold, and read into the
// shell's own values, so nothing the page sent is written as it came.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace toquelin {

inline constexpr std::string_view SESSION_MESSAGE_KIND = "sessionCsv";
inline constexpr std::size_t MAX_SESSION_ROWS = 100000;
// The JSON text of a full message of valid rows stays well under this; a longer text is
// refused before it is read.
inline constexpr std::size_t MAX_SESSION_MESSAGE_BYTES = 32 * 1024 * 1024;

enum class Drill { Score, Nommer, Intervalles, Ecoute };
enum class Instrument { Guitare, Basse };
enum class RowResult { Correct, Partial, Wrong, Timeout };

// One answer of the session.
struct SessionRow {
  std::string time;  // time of day, "HH:MM:SS"
  Drill drill;
  Instrument instrument;
  int string;            // 1 to 6, at most 4 on the bass
  int fret;              // 0 to 18
  std::string asked;     // a note name: "C", "F#3", "Bb2"
  std::string answered;  // a note name, or empty when no answer came
  RowResult result;
  int halfPoints;    // the points doubled (0, 1 or 2), so that 0.5 stays exact
  int milliseconds;  // 0 to 86 400 000
};

// The rows of a message, or why it is refused (French, naming no value the page sent).
struct SessionMessage {
  std::vector<SessionRow> rows;
  std::string refusal;  // empty when the message is accepted
};

// Reads `json`, the text of { kind: 'sessionCsv', rows: [...] }: exactly these two
// members, at most MAX_SESSION_ROWS rows, each with exactly its ten fields.
SessionMessage readSessionMessage(std::string_view json);

}  // namespace toquelin
