/*
 * Holds the vocabulary and the field rules of a session row, shared by the code that reads and
 * writes rows. Small tables pair each code or result word with its enum value, and two generic
 * lookups search them in either direction, so both directions agree. The text checks for dates,
 * times, notes and tunings test length and digits before they compute numbers, because the digit
 * helpers check no bounds. Failed readings give an empty optional, false or, for one open string's
 * note, a length of 0.
 */
#include "session_row.h"

#include <array>
#include <cstdio>
#include <utility>

namespace toquelin {
namespace {

// A plain array searched in order: with at most six entries, no map is needed, and the tables stay
// constexpr.
template <typename Value, std::size_t N>
using Words = std::array<std::pair<std::string_view, Value>, N>;

constexpr Words<Drill, 4> DRILL_CODES = {{{"score", Drill::Score},
                                          {"nommer", Drill::Nommer},
                                          {"intervalles", Drill::Intervalles},
                                          {"ecoute", Drill::Ecoute}}};

constexpr Words<Instrument, 6> INSTRUMENT_CODES = {{{"guitare", Instrument::Guitare},
                                                    {"guitare7", Instrument::Guitare7},
                                                    {"basse", Instrument::Basse},
                                                    {"basse5", Instrument::Basse5},
                                                    {"basse6", Instrument::Basse6},
                                                    {"ukulele", Instrument::Ukulele}}};

constexpr Words<RowResult, 4> RESULT_CODES = {{{"correct", RowResult::Correct},
                                               {"partial", RowResult::Partial},
                                               {"wrong", RowResult::Wrong},
                                               {"timeout", RowResult::Timeout}}};

// Words are compared byte for byte, so the accents must be encoded in the file read just as they
// are here.
constexpr Words<RowResult, 4> FRENCH_RESULTS = {{{"juste", RowResult::Correct},
                                                 {"mauvaise octave", RowResult::Partial},
                                                 {"fausse", RowResult::Wrong},
                                                 {"temps écoulé", RowResult::Timeout}}};

constexpr Words<RowResult, 4> ENGLISH_RESULTS = {{{"right", RowResult::Correct},
                                                  {"wrong octave", RowResult::Partial},
                                                  {"wrong", RowResult::Wrong},
                                                  {"out of time", RowResult::Timeout}}};

// Exact match only: "Juste" or "juste " finds nothing.
template <typename Value, std::size_t N>
std::optional<Value> meaningOf(const Words<Value, N>& words, std::string_view word) {
  for (const auto& [each, meaning] : words) {
    if (each == word) return meaning;
  }
  return std::nullopt;
}

// Gives an empty view for a value the table lacks, so a new enumerator needs an entry in each of
// its tables. The views point at string literals and stay valid for the whole run.
template <typename Value, std::size_t N>
std::string_view wordOf(const Words<Value, N>& words, Value value) {
  for (const auto& [word, meaning] : words) {
    if (meaning == value) return word;
  }
  return {};
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Trusts its caller: the range must lie inside `text` and hold digits only. In "2025-03-07", 2
// digits at 5 give 0 * 10 + 3 = 3.
int digitsAt(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) value = value * 10 + (text[i] - '0');
  return value;
}

// Callers check the length first, as the places are read without a bounds test.
bool allDigitsAt(std::string_view text, std::initializer_list<std::size_t> places) {
  for (const std::size_t at : places) {
    if (!isDigit(text[at])) return false;
  }
  return true;
}

// `month` must be 1 to 12, since it indexes the table. Century years are leap only when divisible
// by 400: February has 29 days in 2000 and 28 in 2100.
int daysInMonth(int year, int month) {
  static constexpr std::array<int, 12> DAYS = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : DAYS[month - 1];
}

// One open string's note at the start of `text`: its length, or 0.
std::size_t openStringNote(std::string_view text) {
  // A capital letter, an optional sharp, then an octave from 0 to 6. "F#2 B2" gives 3 and "E2"
  // gives 2; "Bb2" gives 0, because flats are not taken here.
  if (text.empty() || text[0] < 'A' || text[0] > 'G') return 0;
  std::size_t at = 1;
  if (at < text.size() && text[at] == '#') ++at;
  if (at >= text.size() || text[at] < '0' || text[at] > '6') return 0;
  return at + 1;
}

}  // namespace

// The switch has no default, so compilers can warn when a new instrument is left out; 0 is reached
// only by a value outside the enumerators.
int stringCount(Instrument instrument) {
  switch (instrument) {
    case Instrument::Guitare:
    case Instrument::Basse6:
      return 6;
    case Instrument::Guitare7:
      return 7;
    case Instrument::Basse:
    case Instrument::Ukulele:
      return 4;
    case Instrument::Basse5:
      return 5;
  }
  return 0;
}

Text instrumentName(Instrument instrument) {
  switch (instrument) {
    case Instrument::Guitare:
      return Text::OnGuitare;
    case Instrument::Guitare7:
      return Text::OnGuitare7;
    case Instrument::Basse:
      return Text::OnBasse;
    case Instrument::Basse5:
      return Text::OnBasse5;
    case Instrument::Basse6:
      return Text::OnBasse6;
    case Instrument::Ukulele:
      return Text::OnUkulele;
  }
  return Text::OnGuitare;
}

std::string_view standardTuning(Instrument instrument) {
  return instrument == Instrument::Basse ? "E1 A1 D2 G2" : "E2 A2 D3 G3 B3 E4";
}

std::string_view drillCode(Drill drill) { return wordOf(DRILL_CODES, drill); }
std::optional<Drill> drillOfCode(std::string_view code) { return meaningOf(DRILL_CODES, code); }

std::string_view instrumentCode(Instrument instrument) {
  return wordOf(INSTRUMENT_CODES, instrument);
}
std::optional<Instrument> instrumentOfCode(std::string_view code) {
  return meaningOf(INSTRUMENT_CODES, code);
}

std::string_view resultCode(RowResult result) { return wordOf(RESULT_CODES, result); }
std::optional<RowResult> resultOfCode(std::string_view code) {
  return meaningOf(RESULT_CODES, code);
}

std::string_view resultWord(RowResult result, Language language) {
  return language == Language::French ? wordOf(FRENCH_RESULTS, result)
                                      : wordOf(ENGLISH_RESULTS, result);
}
std::optional<RowResult> resultOfWord(std::string_view word, Language language) {
  return language == Language::French ? meaningOf(FRENCH_RESULTS, word)
                                      : meaningOf(ENGLISH_RESULTS, word);
}

// With a point, whatever the locale.
std::string_view pointsText(int halfPoints) {
  // 0 and any count other than 1 or 2 give "0".
  switch (halfPoints) {
    case 1:
      return "0.5";
    case 2:
      return "1";
    default:
      return "0";
  }
}

// Tries the three texts that pointsText writes, so reading accepts just what writing produces:
// "0.5" gives 1, while "0,5" and "1.0" give nothing.
std::optional<int> halfPointsOfText(std::string_view text) {
  for (const int half : {0, 1, 2}) {
    if (text == pointsText(half)) return half;
  }
  return std::nullopt;
}

bool isDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  if (!allDigitsAt(text, {0, 1, 2, 3, 5, 6, 8, 9})) return false;
  const int year = digitsAt(text, 0, 4);
  const int month = digitsAt(text, 5, 2);
  const int day = digitsAt(text, 8, 2);
  // The month is tested before daysInMonth, which relies on && stopping early. 2025-02-29 is
  // refused, as that February has 28 days.
  return year >= 1970 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

// Pads with zeros, so 2025, 3, 7 gives "2025-03-07", the form isDate accepts. snprintf cuts a
// longer result to the buffer instead of overrunning it.
std::string dateText(int year, int month, int day) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

bool isTimeOfDay(std::string_view text) {
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') return false;
  if (!allDigitsAt(text, {0, 1, 3, 4, 6, 7})) return false;
  // 23:59:59 is the last time accepted; 24:00:00 and a leap second such as 23:59:60 are refused.
  return digitsAt(text, 0, 2) < 24 && digitsAt(text, 3, 2) < 60 && digitsAt(text, 6, 2) < 60;
}

// The accidental and the octave digit are both optional: "C", "Bb" and "F#4" pass. Each step moves
// on by one character, so leftovers show as `at` short of the end: "C44" stops at 2 of 3 and
// fails.
bool isNoteName(std::string_view text) {
  if (text.empty() || text.size() > 3 || text[0] < 'A' || text[0] > 'G') return false;
  std::size_t at = 1;
  if (at < text.size() && (text[at] == '#' || text[at] == 'b')) ++at;
  if (at < text.size() && isDigit(text[at])) ++at;
  return at == text.size();
}

// Reads note by note until the text ends exactly after one. "E1 A1 D2 G2" loses 3 characters a
// round and returns 4 at "G2". An empty text, a double space or a trailing space leaves no note
// where one is due, and gives nothing.
std::optional<int> tuningNoteCount(std::string_view text) {
  int count = 0;
  for (;;) {
    const std::size_t length = openStringNote(text);
    if (length == 0) return std::nullopt;
    ++count;
    if (length == text.size()) return count;
    // One space, then the next note; a count beyond any instrument's stops the reading.
    if (text[length] != ' ' || count == MOST_STRINGS) return std::nullopt;
    // The text is longer than `length` here, so dropping the note and its space stays within
    // bounds.
    text.remove_prefix(length + 1);
  }
}

}  // namespace toquelin
