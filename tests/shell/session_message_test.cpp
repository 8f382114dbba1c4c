/*
 * Checks how message text from the page becomes session rows or a refusal, and how rows are
 * written back as message text. The helpers build JSON by pasting strings: one valid row is kept
 * as name and value pairs, altered a field at a time, then wrapped in the message around it. The
 * tests hand the result to readSessionMessage, where an empty refusal means the rows were taken,
 * or to openMessageRefusal, which answers with a refusal alone. Row cases are small departures
 * from the same good row, so a change to that row touches the refusal, reading and round-trip
 * tests together. The tests share no state and can run in any order.
 */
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
  // Values are raw JSON, so texts carry their own quotes and numbers do not. The order and
  // spelling of the fields matter too: the PageRow test compares this row, byte for byte, with
  // what pageRowJson writes.
  return {{"date", R"("2025-03-07")"},
          {"time", R"("14:03:07")"},
          {"drill", R"("score")"},
          {"instrument", R"("guitare")"},
          {"tuning", R"("E2 A2 D3 G3 B3 E4")"},
          {"capo", "0"},
          {"string", "3"},
          {"fret", "5"},
          {"asked", R"("C4")"},
          {"answered", R"("C#4")"},
          {"result", R"("wrong")"},
          {"points", "0"},
          {"milliseconds", "2350"}};
}

// Names and values are pasted without escaping. That lets a case put in text that is not JSON at
// all, such as Infinity, but a value holding a quote must arrive already escaped.
std::string object(const Fields& fields) {
  std::string text = "{";
  for (const auto& [name, value] : fields) {
    // The text holds just the brace before the first field, so a size above 1 means a field is
    // already there and needs a comma after it. No fields at all gives "{}".
    if (text.size() > 1) text += ",";
    text += "\"" + name + "\":" + value;
  }
  return text + "}";
}

// The good row with each of `changes` set (added if it is not a field).
std::string rowWith(const Fields& changes) {
  // A known field is replaced where it stands, which keeps the row's order; an unknown one, such
  // as "comment", goes at the end. A name therefore cannot appear twice through this helper, and
  // the repeated-field case has to insert its duplicate into the finished text.
  Fields fields = goodRow();
  for (const auto& [name, value] : changes) {
    bool found = false;
    for (auto& [field, text] : fields) {
      if (field == name) {
        text = value;
        found = true;
      }
    }
    if (!found) fields.emplace_back(name, value);
  }
  return object(fields);
}

// Shorthand for a single change. The braces make a one-element Fields, so the call goes to the
// overload above and not back to this one.
std::string rowWith(const std::string& name, const std::string& value) {
  return rowWith({{name, value}});
}

std::string rowWithout(const std::string& name) {
  Fields fields = goodRow();
  // A name that matches no field removes nothing and leaves a valid row, so the name must be spelt
  // as in goodRow.
  std::erase_if(fields, [&](const auto& field) { return field.first == name; });
  return object(fields);
}

// `text` as a JSON string (holding no quote or backslash). Appended rather than joined with
// a literal, which GCC 12 at -O3 takes for an overlapping copy.
std::string quoted(const std::string& text) {
  std::string json = "\"";
  json += text;
  json += '"';
  return json;
}

// The good row on another instrument, in `tuning`, at `string`.
std::string rowOn(const std::string& instrument, const std::string& tuning, int string) {
  // Capo, fret and the two notes stay those of the good row. Rows built this way are expected to
  // be taken with fret 5 and asked C4 on different strings and instruments, so the reader does not
  // tie the asked note to the position.
  return rowWith({{"instrument", quoted(instrument)},
                  {"tuning", quoted(tuning)},
                  {"string", std::to_string(string)}});
}

// `rows` is the inside of the list: row objects joined by commas, or nothing for an empty list.
// Both arguments are pasted as they are, so a case can pass a bare 1 or a nested list in place of
// a row.
std::string message(const std::string& rows, const std::string& language = "fr") {
  return R"({"kind":"sessionCsv","language":")" + language + R"(","rows":[)" + rows + "]}";
}

std::string manyRows(std::size_t count) {
  std::string rows;
  const std::string row = object(goodRow());
  // One extra byte per row leaves room for the commas, so the text is built in one allocation even
  // at the largest session size.
  rows.reserve(count * (row.size() + 1));
  for (std::size_t i = 0; i < count; ++i) rows += (i ? "," : "") + row;
  return rows;
}

// One case that must be refused: `name` is printed when an expectation fails, and `message` is the
// whole text given to the reader.
struct Hostile {
  const char* name;
  std::string message;
};

// Asks just that each message is refused and yields no rows; the exact sentences are checked in
// the next test.
TEST(SessionMessage, RefusesEveryMalformedOrHostileMessage) {
  const std::string good = object(goodRow());
  const std::vector<Hostile> cases = {
      // The message itself.
      {"not JSON", "{kind: 'sessionCsv'}"},
      {"an array", "[" + good + "]"},
      {"a string", R"("sessionCsv")"},
      {"wrong kind", R"({"kind":"sessionJson","language":"fr","rows":[]})"},
      {"kind of another type", R"({"kind":1,"language":"fr","rows":[]})"},
      {"kind missing", R"({"language":"fr","rows":[]})"},
      {"language missing", R"({"kind":"sessionCsv","rows":[]})"},
      {"language unknown", message("", "de")},
      {"language capitalised", message("", "FR")},
      {"language not text", R"({"kind":"sessionCsv","language":["fr"],"rows":[]})"},
      {"rows missing", R"({"kind":"sessionCsv","language":"fr"})"},
      {"rows not a list", R"({"kind":"sessionCsv","language":"fr","rows":{}})"},
      {"rows null", R"({"kind":"sessionCsv","language":"fr","rows":null})"},
      {"extra member", R"({"kind":"sessionCsv","language":"fr","rows":[],"path":"/etc/passwd"})"},
      {"repeated member", R"({"kind":"sessionCsv","kind":"sessionCsv","language":"fr","rows":[]})"},
      {"too many rows", message(manyRows(MAX_SESSION_ROWS + 1))},
      {"text beyond the bound", R"({"kind":"sessionCsv","language":"fr","rows":[],"x":")" +
                                    std::string(MAX_SESSION_MESSAGE_BYTES, 'a') + "\"}"},
      // A row's shape.
      {"row not an object", message("1")},
      {"row nested in a list", message("[" + good + "]")},
      {"field missing", message(rowWithout("milliseconds"))},
      {"date missing", message(rowWithout("date"))},
      {"extra field", message(rowWith("comment", R"("ok")"))},
      {"repeated field", message(rowWith("fret", "5").insert(1, R"("fret":5,)"))},
      {"second row bad", message(good + "," + rowWith("fret", "19"))},
      // Types. JSON.stringify writes NaN, Infinity and undefined as null.
      {"string as text", message(rowWith("string", R"("3")"))},
      {"fret as a boolean", message(rowWith("fret", "true"))},
      {"capo as text", message(rowWith("capo", R"("0")"))},
      {"points as text", message(rowWith("points", R"("1")"))},
      {"milliseconds NaN", message(rowWith("milliseconds", "null"))},
      {"milliseconds Infinity", message(rowWith("milliseconds", "Infinity"))},
      {"time as a number", message(rowWith("time", "50587"))},
      {"date as a number", message(rowWith("date", "20250307"))},
      {"tuning as a list", message(rowWith("tuning", R"(["E2","A2","D3","G3","B3","E4"])"))},
      {"answered null", message(rowWith("answered", "null"))},
      {"drill as a list", message(rowWith("drill", R"(["score"])"))},
      // Ranges.
      {"string 0", message(rowWith("string", "0"))},
      {"string 7 of the guitar", message(rowWith("string", "7"))},
      {"string 8 of the seven-string guitar",
       message(rowOn("guitare7", "B1 E2 A2 D3 G3 B3 E4", 8))},
      {"string 2.5", message(rowWith("string", "2.5"))},
      {"bass string 5", message(rowOn("basse", "E1 A1 D2 G2", 5))},
      {"ukulele string 5", message(rowOn("ukulele", "G4 C4 E4 A4", 5))},
      {"fret -1", message(rowWith("fret", "-1"))},
      {"fret 19", message(rowWith("fret", "19"))},
      {"capo -1", message(rowWith("capo", "-1"))},
      {"capo 8", message(rowWith("capo", "8"))},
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
      {"drill with an accent", message(rowWith("drill", R"("écoute")"))},
      {"instrument unknown", message(rowWith("instrument", R"("banjo")"))},
      {"result unknown", message(rowWith("result", R"("right")"))},
      {"result in French", message(rowWith("result", R"("juste")"))},
      {"date 2025-02-29", message(rowWith("date", R"("2025-02-29")"))},
      {"date 2024-13-01", message(rowWith("date", R"("2024-13-01")"))},
      {"date 2024-04-31", message(rowWith("date", R"("2024-04-31")"))},
      {"date day 0", message(rowWith("date", R"("2024-04-00")"))},
      {"date 1900-03-01", message(rowWith("date", R"("1900-03-01")"))},
      {"date with slashes", message(rowWith("date", R"("2025/03/07")"))},
      {"date with a time", message(rowWith("date", R"("2025-03-07T14:03:07")"))},
      {"time 24:00:00", message(rowWith("time", R"("24:00:00")"))},
      {"time 12:60:00", message(rowWith("time", R"("12:60:00")"))},
      {"time 12:00:60", message(rowWith("time", R"("12:00:60")"))},
      {"time without seconds", message(rowWith("time", R"("12:00")"))},
      {"time one-digit hour", message(rowWith("time", R"("9:00:00")"))},
      {"time with a fraction", message(rowWith("time", R"("12:00:00.5")"))},
      {"time with a newline", message(rowWith("time", R"("12:00:00\n")"))},
      {"tuning of five notes on the guitar", message(rowWith("tuning", R"("A2 D3 G3 B3 E4")"))},
      {"guitar tuning on the bass", message(rowOn("basse", "E2 A2 D3 G3 B3 E4", 1))},
      {"tuning with a flat", message(rowWith("tuning", R"("Eb2 Ab2 Db3 Gb3 Bb3 Eb4")"))},
      {"tuning octave 7", message(rowWith("tuning", R"("E2 A2 D3 G3 B3 E7")"))},
      {"tuning without octave", message(rowWith("tuning", R"("E A D G B E")"))},
      {"tuning with two spaces", message(rowWith("tuning", R"("E2  A2 D3 G3 B3 E4")"))},
      {"tuning with a trailing space", message(rowWith("tuning", R"("E2 A2 D3 G3 B3 E4 ")"))},
      {"tuning with commas", message(rowWith("tuning", R"("E2,A2,D3,G3,B3,E4")"))},
      {"tuning empty", message(rowWith("tuning", R"("")"))},
      {"tuning of eight notes", message(rowWith("tuning", R"("E2 A2 D3 G3 B3 E4 A4 D5")"))},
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
      {"asked huge", message(rowWith("asked", quoted(std::string(1'000'000, 'A'))))},
      // What a spreadsheet would run as a formula cannot match a note name.
      {"asked formula", message(rowWith("asked", R"j("=HYPERLINK(\"http://x\")")j"))},
      {"tuning formula", message(rowWith("tuning", R"j("=cmd|' /C calc'!A0")j"))},
      {"answered plus", message(rowWith("answered", R"("+C4")"))},
      {"answered minus", message(rowWith("answered", R"("-2+3")"))},
      {"answered at", message(rowWith("answered", R"j("@SUM(A1)")j"))},
      {"answered tab", message(rowWith("answered", R"("\tC4")"))},
  };
  for (const Hostile& c : cases) {
    const SessionMessage read = readSessionMessage(c.message);
    EXPECT_FALSE(read.refusal.empty()) << c.name;
    // A refusal covers the whole message: in "second row bad" the first row is good, yet it must
    // not be handed over.
    EXPECT_TRUE(read.rows.empty()) << c.name;
  }
}

// Pins the French sentences exactly, so accents, guillemets and spacing count. Rows are numbered
// from 1: a bad fret in the second row is reported as "ligne 2".
TEST(SessionMessage, SaysWhichRowAndFieldIsWrong) {
  // The string range and the number of notes follow the row's instrument: string 3 of the bass
  // expects an empty refusal, string 6 is told 1 to 4, and four notes on basse5 are told 5. A null
  // duration gets the same sentence as one out of range.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"kind":"other","language":"fr","rows":[]})", "« kind » doit être « sessionCsv »"},
      {R"({"kind":"sessionCsv","language":"fr"})", "dans le message, le champ « rows » manque"},
      {R"({"kind":"sessionCsv","rows":[]})", "dans le message, le champ « language » manque"},
      {R"({"kind":"sessionCsv","language":"fr","rows":[],"x":1})",
       "dans le message, un champ inconnu s'y trouve"},
      {message("", "de"), "« language » doit être « fr » ou « en »"},
      {message(object(goodRow()) + "," + rowWith("fret", "19")),
       "ligne 2 : « fret » doit être un entier de 0 à 18"},
      {message(rowWithout("answered")), "ligne 1 : le champ « answered » manque"},
      {message(rowWith("date", R"("2025-02-29")")),
       "ligne 1 : « date » doit être une date « AAAA-MM-JJ » qui existe"},
      {message(rowWith("capo", "8")), "ligne 1 : « capo » doit être un entier de 0 à 7"},
      {message(rowOn("basse", "E1 A1 D2 G2", 3)), ""},
      {message(rowOn("basse", "E1 A1 D2 G2", 6)),
       "ligne 1 : « string » doit être un entier de 1 à 4 sur la basse"},
      {message(rowOn("ukulele", "G4 C4 E4 A4", 5)),
       "ligne 1 : « string » doit être un entier de 1 à 4 sur le ukulélé"},
      {message(rowOn("basse5", "E1 A1 D2 G2", 1)),
       "ligne 1 : « tuning » doit avoir 5 notes sur la basse à 5 cordes"},
      {message(rowWith("milliseconds", "null")),
       "ligne 1 : « milliseconds » doit être un entier de 0 à 86 400 000"},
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
    // Stops the test when the row was refused, since there would then be no row 0 to look at.
    ASSERT_EQ(read.refusal, "") << word;
    EXPECT_EQ(read.rows.at(0).drill, drill) << word;
  }
  // The accented spelling is refused, and the sentence lists the words that are taken; a new drill
  // word has to be added to this expectation as well.
  EXPECT_EQ(readSessionMessage(message(rowWith("drill", R"("écoute")"))).refusal,
            "ligne 1 : « drill » doit être « score », « nommer », « intervalles » ou « ecoute »");
}

TEST(SessionMessage, ReadsEveryFieldOfGoodRows) {
  // This row sits on the limits that the refusal cases step over: capo 7 against 8, fret 18
  // against 19, string 4 of the bass against 5, and a full day of milliseconds. It also uses a
  // leap day, an asked note without an octave and an empty answer, all of which must be taken.
  const std::string second = object({{"date", R"("2024-02-29")"},
                                     {"time", R"("23:59:59")"},
                                     {"drill", R"("nommer")"},
                                     {"instrument", R"("basse")"},
                                     {"tuning", R"("D1 A1 D2 G2")"},
                                     {"capo", "7"},
                                     {"string", "4"},
                                     {"fret", "18"},
                                     {"asked", R"("Bb")"},
                                     {"answered", R"("")"},
                                     {"result", R"("timeout")"},
                                     {"points", "0.5"},
                                     {"milliseconds", "86400000"}});
  // English is passed because the helper defaults to French; the language check below then shows
  // that the value came from the message.
  const SessionMessage read = readSessionMessage(message(object(goodRow()) + "," + second, "en"));
  ASSERT_EQ(read.refusal, "");
  EXPECT_EQ(read.language, Language::English);
  // Must hold before the two rows are indexed, as operator[] on a vector does not check its
  // bounds.
  ASSERT_EQ(read.rows.size(), 2u);
  const SessionRow& first = read.rows[0];
  EXPECT_EQ(first.date, "2025-03-07");
  EXPECT_EQ(first.time, "14:03:07");
  EXPECT_EQ(first.drill, Drill::Score);
  EXPECT_EQ(first.instrument, Instrument::Guitare);
  EXPECT_EQ(first.tuning, "E2 A2 D3 G3 B3 E4");
  EXPECT_EQ(first.capo, 0);
  EXPECT_EQ(first.string, 3);
  EXPECT_EQ(first.fret, 5);
  EXPECT_EQ(first.asked, "C4");
  EXPECT_EQ(first.answered, "C#4");
  EXPECT_EQ(first.result, RowResult::Wrong);
  EXPECT_EQ(first.halfPoints, 0);
  EXPECT_EQ(first.milliseconds, 2350);
  const SessionRow& last = read.rows[1];
  EXPECT_EQ(last.date, "2024-02-29");
  EXPECT_EQ(last.drill, Drill::Nommer);
  EXPECT_EQ(last.instrument, Instrument::Basse);
  EXPECT_EQ(last.tuning, "D1 A1 D2 G2");
  EXPECT_EQ(last.capo, 7);
  EXPECT_EQ(last.string, 4);
  EXPECT_EQ(last.fret, 18);
  EXPECT_EQ(last.asked, "Bb");
  EXPECT_EQ(last.answered, "");
  EXPECT_EQ(last.result, RowResult::Timeout);
  // Points are held as a count of halves, so 0.5 in the message is read as 1 here and the 0 of the
  // first row stays 0.
  EXPECT_EQ(last.halfPoints, 1);
  EXPECT_EQ(last.milliseconds, 86'400'000);
}

// Each instrument is tried on its first and last string, which with the refusals one string higher
// fixes the range from both sides. The tunings are not all standard or rising: the guitar's low
// string is D2, and the ukulele's G4 comes before the lower C4, so neither may become a condition
// for taking a row.
TEST(SessionMessage, TakesEveryInstrumentAndDrillWithItsOwnStrings) {
  const struct {
    const char* instrument;
    const char* tuning;
    // Both the number of notes in `tuning` and the highest string number, so the three members
    // must be changed together.
    int strings;
    Instrument read;
  } instruments[] = {
      {"guitare", "D2 A2 D3 G3 B3 E4", 6, Instrument::Guitare},
      {"guitare7", "B1 E2 A2 D3 G3 B3 E4", 7, Instrument::Guitare7},
      {"basse", "E1 A1 D2 G2", 4, Instrument::Basse},
      {"basse5", "B0 E1 A1 D2 G2", 5, Instrument::Basse5},
      {"basse6", "B0 E1 A1 D2 G2 C3", 6, Instrument::Basse6},
      {"ukulele", "G4 C4 E4 A4", 4, Instrument::Ukulele},
  };
  for (const auto& each : instruments) {
    // Both rows travel in one message, string 1 first, so rows[1] below is the one on the last
    // string.
    const SessionMessage read =
        readSessionMessage(message(rowOn(each.instrument, each.tuning, 1) + "," +
                                   rowOn(each.instrument, each.tuning, each.strings)));
    ASSERT_EQ(read.refusal, "") << each.instrument;
    EXPECT_EQ(read.rows[1].instrument, each.read) << each.instrument;
    EXPECT_EQ(read.rows[1].string, each.strings) << each.instrument;
    EXPECT_EQ(read.rows[1].tuning, each.tuning) << each.instrument;
  }
  const std::pair<const char*, Drill> drills[] = {{"score", Drill::Score},
                                                  {"nommer", Drill::Nommer},
                                                  {"intervalles", Drill::Intervalles},
                                                  {"ecoute", Drill::Ecoute}};
  for (const auto& [code, drill] : drills) {
    // The table holds bare words here, so quoted() adds the JSON quotes that the table of the
    // earlier drill test already carries.
    const SessionMessage read = readSessionMessage(message(rowWith("drill", quoted(code))));
    ASSERT_EQ(read.refusal, "") << code;
    EXPECT_EQ(read.rows[0].drill, drill) << code;
  }
}

TEST(SessionMessage, TakesAnEmptySessionAndAFullOne) {
  // An empty session is valid, so a result without rows does not by itself mean a refusal; callers
  // have to look at `refusal`.
  EXPECT_EQ(readSessionMessage(message("")).refusal, "");
  // Exactly the maximum is taken, while one row more is among the refused cases. This also
  // requires that many good rows to fit within MAX_SESSION_MESSAGE_BYTES, so the two limits cannot
  // be changed independently.
  const SessionMessage full = readSessionMessage(message(manyRows(MAX_SESSION_ROWS)));
  EXPECT_EQ(full.refusal, "");
  EXPECT_EQ(full.rows.size(), MAX_SESSION_ROWS);
}

// WebKit loses a value nested tens of thousands deep before the shell sees it, so the page
// sends its message as JSON text: however deep or long that text, it gets its refusal.
TEST(SessionMessage, RefusesAtOnceATextNestedOrSizedBeyondTheLimits) {
  // Deep enough that a reader calling itself once per level, without a limit, could exhaust the
  // stack and end the whole test run instead of failing one case.
  const std::size_t depth = 100'000;
  const std::vector<Hostile> cases = {
      {"lists nested 100 000 deep", std::string(depth, '[') + std::string(depth, ']')},
      {"objects nested 100 000 deep",
       [&] {
         // The lambda runs on the spot to build the text: 100 000 openings of {"a": , the value 1,
         // then as many closing braces, which makes balanced JSON whose one unusual trait is its
         // depth.
         std::string text;
         for (std::size_t i = 0; i < depth; ++i) text += R"({"a":)";
         return text + "1" + std::string(depth, '}');
       }()},
      {"rows nested 100 000 deep", R"({"kind":"sessionCsv","language":"fr","rows":)" +
                                       std::string(depth, '[') + std::string(depth, ']') + "}"},
      {"an unclosed nest", std::string(depth, '[')},
      {"one byte beyond the bound", std::string(MAX_SESSION_MESSAGE_BYTES + 1, ' ')},
  };
  for (const Hostile& c : cases) {
    EXPECT_NE(readSessionMessage(c.message).refusal, "") << c.name;
    // The opening's check receives the same raw text from the page, so it has to hold to the same
    // limits on depth and size.
    EXPECT_NE(openMessageRefusal(c.message), "") << c.name;
  }
  // Balanced brackets are correct JSON grammar, so this refusal comes from the nesting limit,
  // reported with the same sentence as a syntax error. It also shows that these 200 000 bytes are
  // within the size bound, or the sentence would be the one about length.
  EXPECT_EQ(readSessionMessage(std::string(depth, '[') + std::string(depth, ']')).refusal,
            "le message n'est pas du JSON valide");
  // Spaces alone are not JSON either; getting the sentence about length shows that the size is
  // judged ahead of the syntax.
  EXPECT_EQ(readSessionMessage(std::string(MAX_SESSION_MESSAGE_BYTES + 1, ' ')).refusal,
            "le message est trop long");
}

// This request carries no data besides its kind, so the function returns nothing but the refusal,
// empty when the request is taken.
TEST(OpenMessage, TakesOnlyTheRequestItself) {
  EXPECT_EQ(openMessageRefusal(R"({"kind":"openSessionFile"})"), "");
  // Spaces between tokens are allowed, so the text has to be parsed and not compared with a fixed
  // string.
  EXPECT_EQ(openMessageRefusal(R"( { "kind" : "openSessionFile" } )"), "");
  // The cases go one stage further each time: not JSON, JSON but no object, no kind, another kind,
  // then the right kind with a member too many. The export's kind is refused here, so the two
  // messages cannot stand in for each other.
  const std::vector<std::pair<std::string, std::string>> refused = {
      {"", "le message n'est pas du JSON valide"},
      {R"("openSessionFile")", "le message n'est pas un objet"},
      {R"({})", "dans le message, le champ « kind » manque"},
      {R"({"kind":"sessionCsv"})", "« kind » doit être « openSessionFile »"},
      {R"({"kind":"openSessionFile","path":"/etc/passwd"})",
       "dans le message, un champ inconnu s'y trouve"},
  };
  for (const auto& [text, refusal] : refused) EXPECT_EQ(openMessageRefusal(text), refusal) << text;
}

// Reading and writing must be inverses: rows are read, written with pageRowJson, wrapped again and
// read once more. The third row brings the half point, the partial result and the empty answer,
// which the good row lacks.
TEST(PageRow, WritesWhatTheMessageReads) {
  const SessionMessage read = readSessionMessage(
      message(object(goodRow()) + "," + rowOn("ukulele", "G4 C4 E4 A4", 4) + "," +
              rowWith({{"points", "0.5"}, {"result", R"("partial")"}, {"answered", R"("")"}})));
  ASSERT_EQ(read.refusal, "");
  // Compared as text, so field order, the absence of spaces and the form of numbers (0, not 0.0)
  // are all part of what pageRowJson must keep.
  EXPECT_EQ(pageRowJson(read.rows[0]), object(goodRow()));
  std::string rows;
  for (const SessionRow& row : read.rows) {
    if (!rows.empty()) rows += ',';
    rows += pageRowJson(row);
  }
  const SessionMessage again = readSessionMessage(message(rows));
  ASSERT_EQ(again.refusal, "");
  // Compares whole rows, so a field that pageRowJson wrote with another valid value would show up
  // here even though the message is taken.
  EXPECT_EQ(again.rows, read.rows);
}

}  // namespace
}  // namespace toquelin
