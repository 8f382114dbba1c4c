#include "session_message.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace toquelin {
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;  // name, JSON text

// A valid answer, as the page sends it.
Fields goodRow() {
  return {{"time", R"("14:03:07")"},
          {"drill", R"("score")"},
          {"instrument", R"("guitare")"},
          {"string", "3"},
          {"fret", "5"},
          {"asked", R"("C4")"},
          {"answered", R"("C#4")"},
          {"result", R"("wrong")"},
          {"points", "0"},
          {"milliseconds", "2350"}};
}

std::string object(const Fields& fields) {
  std::string text = "{";
  for (const auto& [name, value] : fields) {
    if (text.size() > 1) text += ",";
    text += "\"" + name + "\":" + value;
  }
  return text + "}";
}

// The good row with `name` set to `value` (added if it is not a field).
std::string rowWith(const std::string& name, const std::string& value) {
  Fields fields = goodRow();
  bool found = false;
  for (auto& [field, text] : fields) {
    if (field == name) {
      text = value;
      found = true;
    }
  }
  if (!found) fields.emplace_back(name, value);
  return object(fields);
}

std::string rowWithout(const std::string& name) {
  Fields fields = goodRow();
  std::erase_if(fields, [&](const auto& field) { return field.first == name; });
  return object(fields);
}

std::string message(const std::string& rows) {
  return R"({"kind":"sessionCsv","rows":[)" + rows + "]}";
}

std::string manyRows(std::size_t count) {
  std::string rows;
  const std::string row = object(goodRow());
  rows.reserve(count * (row.size() + 1));
  for (std::size_t i = 0; i < count; ++i) rows += (i ? "," : "") + row;
  return rows;
}

struct Hostile {
  const char* name;
  std::string message;
};

TEST(SessionMessage, RefusesEveryMalformedOrHostileMessage) {
  const std::string good = object(goodRow());
  const std::vector<Hostile> cases = {
      // The message itself.
      {"not JSON", "{kind: 'sessionCsv'}"},
      {"an array", "[" + good + "]"},
      {"a string", R"("sessionCsv")"},
      {"wrong kind", R"({"kind":"sessionJson","rows":[]})"},
      {"kind of another type", R"({"kind":1,"rows":[]})"},
      {"kind missing", R"({"rows":[]})"},
      {"rows missing", R"({"kind":"sessionCsv"})"},
      {"rows not a list", R"({"kind":"sessionCsv","rows":{}})"},
      {"rows null", R"({"kind":"sessionCsv","rows":null})"},
      {"extra member", R"({"kind":"sessionCsv","rows":[],"path":"/etc/passwd"})"},
      {"repeated member", R"({"kind":"sessionCsv","kind":"sessionCsv","rows":[]})"},
      {"too many rows", message(manyRows(MAX_SESSION_ROWS + 1))},
      {"text beyond the bound", R"({"kind":"sessionCsv","rows":[],"x":")" +
                                    std::string(MAX_SESSION_MESSAGE_BYTES, 'a') + "\"}"},
      // A row's shape.
      {"row not an object", message("1")},
      {"row nested in a list", message("[" + good + "]")},
      {"field missing", message(rowWithout("milliseconds"))},
      {"extra field", message(rowWith("comment", R"("ok")"))},
      {"repeated field", message(rowWith("fret", "5").insert(1, R"("fret":5,)"))},
      {"second row bad", message(good + "," + rowWith("fret", "19"))},
      // Types. JSON.stringify writes NaN, Infinity and undefined as null.
      {"string as text", message(rowWith("string", R"("3")"))},
      {"fret as a boolean", message(rowWith("fret", "true"))},
      {"points as text", message(rowWith("points", R"("1")"))},
      {"milliseconds NaN", message(rowWith("milliseconds", "null"))},
      {"milliseconds Infinity", message(rowWith("milliseconds", "Infinity"))},
      {"time as a number", message(rowWith("time", "50587"))},
      {"answered null", message(rowWith("answered", "null"))},
      {"drill as a list", message(rowWith("drill", R"(["score"])"))},
      // Ranges.
      {"string 0", message(rowWith("string", "0"))},
      {"string 7", message(rowWith("string", "7"))},
      {"string 2.5", message(rowWith("string", "2.5"))},
      {"bass string 5", message(object({{"time", R"("09:00:00")"},
                                        {"drill", R"("nommer")"},
                                        {"instrument", R"("basse")"},
                                        {"string", "5"},
                                        {"fret", "0"},
                                        {"asked", R"("B0")"},
                                        {"answered", R"("")"},
                                        {"result", R"("timeout")"},
                                        {"points", "0"},
                                        {"milliseconds", "8000"}}))},
      {"fret -1", message(rowWith("fret", "-1"))},
      {"fret 19", message(rowWith("fret", "19"))},
      {"milliseconds -1", message(rowWith("milliseconds", "-1"))},
      {"milliseconds past a day", message(rowWith("milliseconds", "86400001"))},
      {"milliseconds huge", message(rowWith("milliseconds", "1e300"))},
      {"milliseconds fractional", message(rowWith("milliseconds", "12.5"))},
      {"points 0.25", message(rowWith("points", "0.25"))},
      {"points 2", message(rowWith("points", "2"))},
      {"points -0.5", message(rowWith("points", "-0.5"))},
      // Words and patterns.
      {"drill capitalised", message(rowWith("drill", R"("Score")"))},
      {"drill with a space", message(rowWith("drill", R"("score ")"))},
      {"instrument unknown", message(rowWith("instrument", R"("ukulele")"))},
      {"result unknown", message(rowWith("result", R"("right")"))},
      {"time 24:00:00", message(rowWith("time", R"("24:00:00")"))},
      {"time 12:60:00", message(rowWith("time", R"("12:60:00")"))},
      {"time 12:00:60", message(rowWith("time", R"("12:00:60")"))},
      {"time without seconds", message(rowWith("time", R"("12:00")"))},
      {"time one-digit hour", message(rowWith("time", R"("9:00:00")"))},
      {"time with a fraction", message(rowWith("time", R"("12:00:00.5")"))},
      {"time with a newline", message(rowWith("time", R"("12:00:00\n")"))},
      {"asked empty", message(rowWith("asked", R"("")"))},
      {"asked H", message(rowWith("asked", R"("H4")"))},
      {"asked lower case", message(rowWith("asked", R"("c4")"))},
      {"asked double sharp", message(rowWith("asked", R"("C##4")"))},
      {"asked two-digit octave", message(rowWith("asked", R"("C10")"))},
      {"asked Latin", message(rowWith("asked", R"("do4")"))},
      {"asked music sign", message(rowWith("asked", R"("C\u266f4")"))},
      {"asked with NUL", message(rowWith("asked", R"("C4\u0000")"))},
      {"asked with a quote", message(rowWith("asked", R"("C4\",\"x")"))},
      {"asked with CRLF", message(rowWith("asked", R"("C4\r\nD4")"))},
      {"asked huge", message(rowWith("asked", "\"" + std::string(1'000'000, 'A') + "\""))},
      // What a spreadsheet would run as a formula cannot match a note name.
      {"asked formula", message(rowWith("asked", R"j("=HYPERLINK(\"http://x\")")j"))},
      {"answered plus", message(rowWith("answered", R"("+C4")"))},
      {"answered minus", message(rowWith("answered", R"("-2+3")"))},
      {"answered at", message(rowWith("answered", R"j("@SUM(A1)")j"))},
      {"answered tab", message(rowWith("answered", R"("\tC4")"))},
  };
  for (const Hostile& c : cases) {
    const SessionMessage read = readSessionMessage(c.message);
    EXPECT_FALSE(read.refusal.empty()) << c.name;
    EXPECT_TRUE(read.rows.empty()) << c.name;
  }
}

TEST(SessionMessage, SaysWhichRowAndFieldIsWrong) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"kind":"other","rows":[]})", "« kind » doit être « sessionCsv »"},
      {R"({"kind":"sessionCsv"})", "dans le message, le champ « rows » manque"},
      {R"({"kind":"sessionCsv","rows":[],"x":1})", "dans le message, un champ inconnu s'y trouve"},
      {message(object(goodRow()) + "," + rowWith("fret", "19")),
       "ligne 2 : « fret » doit être un entier de 0 à 18"},
      {message(rowWithout("answered")), "ligne 1 : le champ « answered » manque"},
      {message(rowWith("instrument", R"("basse")")), ""},  // string 3 of the bass
      {message(object({{"time", R"("09:00:00")"},
                       {"drill", R"("nommer")"},
                       {"instrument", R"("basse")"},
                       {"string", "6"},
                       {"fret", "0"},
                       {"asked", R"("E1")"},
                       {"answered", R"("")"},
                       {"result", R"("timeout")"},
                       {"points", "0"},
                       {"milliseconds", "8000"}})),
       "ligne 1 : « string » doit être un entier de 1 à 4 sur la basse"},
  };
  for (const auto& [text, refusal] : cases) EXPECT_EQ(readSessionMessage(text).refusal, refusal);
}

TEST(SessionMessage, TakesEveryDrillByItsWord) {
  const std::vector<std::pair<std::string, Drill>> cases = {
      {R"("score")", Drill::Score},
      {R"("nommer")", Drill::Nommer},
      {R"("intervalles")", Drill::Intervalles},
      {R"("ecoute")", Drill::Ecoute},
  };
  for (const auto& [word, drill] : cases) {
    const SessionMessage read = readSessionMessage(message(rowWith("drill", word)));
    ASSERT_EQ(read.refusal, "") << word;
    EXPECT_EQ(read.rows.at(0).drill, drill) << word;
  }
  EXPECT_EQ(readSessionMessage(message(rowWith("drill", R"("écoute")"))).refusal,
            "ligne 1 : « drill » doit être « score », « nommer », « intervalles » ou « ecoute »");
}

TEST(SessionMessage, ReadsEveryFieldOfGoodRows) {
  const std::string second = object({{"time", R"("23:59:59")"},
                                     {"drill", R"("nommer")"},
                                     {"instrument", R"("basse")"},
                                     {"string", "4"},
                                     {"fret", "18"},
                                     {"asked", R"("Bb")"},
                                     {"answered", R"("")"},
                                     {"result", R"("timeout")"},
                                     {"points", "0.5"},
                                     {"milliseconds", "86400000"}});
  const SessionMessage read = readSessionMessage(message(object(goodRow()) + "," + second));
  ASSERT_EQ(read.refusal, "");
  ASSERT_EQ(read.rows.size(), 2u);
  const SessionRow& first = read.rows[0];
  EXPECT_EQ(first.time, "14:03:07");
  EXPECT_EQ(first.drill, Drill::Score);
  EXPECT_EQ(first.instrument, Instrument::Guitare);
  EXPECT_EQ(first.string, 3);
  EXPECT_EQ(first.fret, 5);
  EXPECT_EQ(first.asked, "C4");
  EXPECT_EQ(first.answered, "C#4");
  EXPECT_EQ(first.result, RowResult::Wrong);
  EXPECT_EQ(first.halfPoints, 0);
  EXPECT_EQ(first.milliseconds, 2350);
  const SessionRow& last = read.rows[1];
  EXPECT_EQ(last.drill, Drill::Nommer);
  EXPECT_EQ(last.instrument, Instrument::Basse);
  EXPECT_EQ(last.string, 4);
  EXPECT_EQ(last.fret, 18);
  EXPECT_EQ(last.asked, "Bb");
  EXPECT_EQ(last.answered, "");
  EXPECT_EQ(last.result, RowResult::Timeout);
  EXPECT_EQ(last.halfPoints, 1);
  EXPECT_EQ(last.milliseconds, 86'400'000);
}

TEST(SessionMessage, TakesAnEmptySessionAndAFullOne) {
  EXPECT_EQ(readSessionMessage(message("")).refusal, "");
  const SessionMessage full = readSessionMessage(message(manyRows(MAX_SESSION_ROWS)));
  EXPECT_EQ(full.refusal, "");
  EXPECT_EQ(full.rows.size(), MAX_SESSION_ROWS);
}

}  // namespace
}  // namespace toquelin
