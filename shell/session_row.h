// One answer of a session as the shell keeps it, and the rules every field of it obeys,
// wherever it comes from: the page's export message or a session file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "language.h"
#include "user_texts.h"

namespace toquelin {

inline constexpr std::size_t MAX_SESSION_ROWS = 100000;
inline constexpr int HIGHEST_FRET = 18;
inline constexpr int HIGHEST_CAPO = 7;
inline constexpr int MOST_STRINGS = 7;
inline constexpr int LONGEST_MILLISECONDS = 86'400'000;

enum class Drill { Score, Nommer, Intervalles, Ecoute };
enum class Instrument { Guitare, Guitare7, Basse, Basse5, Basse6, Ukulele };
enum class RowResult { Correct, Partial, Wrong, Timeout };

struct SessionRow {
  std::string date;  // local date of the answer, "YYYY-MM-DD"
  std::string time;  // time of day, "HH:MM:SS"
  Drill drill;
  Instrument instrument;
  std::string tuning;    // the open strings from the last one to string 1: "E2 A2 D3 G3 B3 E4"
  int capo;              // 0 to 7
  int string;            // 1 to the instrument's count
  int fret;              // 0 to 18
  std::string asked;     // a note name: "C", "F#3", "Bb2"
  std::string answered;  // a note name, or empty when no answer came
  RowResult result;
  int halfPoints;    // the points doubled (0, 1 or 2), so that 0.5 stays exact
  int milliseconds;  // 0 to 86 400 000

  bool operator==(const SessionRow&) const = default;
};

int stringCount(Instrument instrument);
// "la guitare", "le ukulélé": as the refusals name it after "sur".
Text instrumentName(Instrument instrument);
// The tuning of the only instruments the first file format knew.
std::string_view standardTuning(Instrument instrument);

// The codes the page and the files use; nothing for a word that is none of them.
std::string_view drillCode(Drill drill);
std::optional<Drill> drillOfCode(std::string_view code);
std::string_view instrumentCode(Instrument instrument);
std::optional<Instrument> instrumentOfCode(std::string_view code);
// 'correct', 'partial', 'wrong', 'timeout'.
std::string_view resultCode(RowResult result);
std::optional<RowResult> resultOfCode(std::string_view code);
// The words a file writes: "juste", "right"…
std::string_view resultWord(RowResult result, Language language);
std::optional<RowResult> resultOfWord(std::string_view word, Language language);
// "0", "0.5", "1".
std::string_view pointsText(int halfPoints);
std::optional<int> halfPointsOfText(std::string_view text);

// "YYYY-MM-DD", a day of the Gregorian calendar from 1970 to 9999.
bool isDate(std::string_view text);
std::string dateText(int year, int month, int day);
// "HH:MM:SS", from 00:00:00 to 23:59:59.
bool isTimeOfDay(std::string_view text);
// An English letter, an optional sharp or flat, an optional octave digit.
bool isNoteName(std::string_view text);
// How many notes a tuning holds ("E2 A2 D3": 3), each a letter A to G, an optional '#' and
// an octave from 0 to 6, separated by single spaces; nothing when it is not one.
std::optional<int> tuningNoteCount(std::string_view text);

}  // namespace toquelin
