/*
 * Turns the page's JSON messages into checked session rows or a reason for refusal, and writes
 * rows back as JSON. A message passes through a size limit, the JSON reader and an envelope check
 * for its exact members and kind; an export then has its language and rows read. Each row is
 * driven by one table that pairs a field name with its reader and the expectation quoted when that
 * reader fails. Checks that involve two fields come last, once each field is valid alone. Faults
 * travel upwards as strings, empty meaning none, and the first one ends the reading.
 */
#include "session_message.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "json_reader.h"
#include "json_writer.h"

namespace toquelin {
namespace {

using Type = JsonValue::Type;

// A field of a row: its name, what it must hold (said in a refusal) and how it is read into
// the row; a reader returns false when the value does not fit.
struct Field {
  std::string_view name;
  Text expected;
  // A plain function pointer, so the table can be constexpr; lambdas placed in it must capture
  // nothing.
  bool (*read)(const JsonValue& value, SessionRow& row);
};

// The range is tested before the cast, since converting a double that int cannot hold is
// undefined. NaN fails the trunc comparison because it differs from itself, and infinity fails the
// range. 3.0 gives 3, while 3.5 gives nothing.
std::optional<int> integerIn(const JsonValue& value, int low, int high) {
  if (value.type != Type::Number || std::trunc(value.number) != value.number) return std::nullopt;
  if (value.number < low || value.number > high) return std::nullopt;
  return static_cast<int>(value.number);
}

// Both bounds are included, and `out` keeps its value on failure.
bool readInteger(const JsonValue& value, int low, int high, int& out) {
  const std::optional<int> read = integerIn(value, low, high);
  if (read) out = *read;
  return read.has_value();
}

// A text that `fits`, copied into `out`.
bool readText(const JsonValue& value, bool (*fits)(std::string_view), std::string& out) {
  if (value.type != Type::String || !fits(value.string)) return false;
  out = value.string;
  return true;
}

// `meaning` is one of the code lookups, such as drillOfCode, and Value is deduced from it and
// `out` together. An unknown code leaves `out` unchanged.
template <typename Value>
bool readCode(const JsonValue& value, std::optional<Value> (*meaning)(std::string_view),
              Value& out) {
  if (value.type != Type::String) return false;
  const std::optional<Value> read = meaning(value.string);
  if (read) out = *read;
  return read.has_value();
}

bool isTuning(std::string_view text) { return tuningNoteCount(text).has_value(); }
bool isNoteNameOrEmpty(std::string_view text) { return text.empty() || isNoteName(text); }

// Points are kept as a count of halves so that the row holds an integer. 0.5 equals 1 / 2.0 and is
// stored as 1; 0.25 matches none of the three and is refused. Exact comparison works because 0,
// 0.5 and 1 have exact binary forms.
bool readPoints(const JsonValue& value, SessionRow& row) {
  if (value.type != Type::Number) return false;
  for (const int half : {0, 1, 2}) {
    if (value.number == half / 2.0) {
      row.halfPoints = half;
      return true;
    }
  }
  return false;
}

// The order here is the order of checking, so it decides which fault is reported when several
// fields are wrong. A new field also needs its line in pageRowJson, or the two directions no
// longer agree. Limits such as MOST_STRINGS cover all instruments; instrumentFault narrows them to
// the row's own.
constexpr std::array<Field, 13> ROW_FIELDS = {{
    {"date", Text::ExpectDate,
     [](const JsonValue& v, SessionRow& row) { return readText(v, isDate, row.date); }},
    {"time", Text::ExpectTime,
     [](const JsonValue& v, SessionRow& row) { return readText(v, isTimeOfDay, row.time); }},
    {"drill", Text::ExpectDrill,
     [](const JsonValue& v, SessionRow& row) { return readCode(v, drillOfCode, row.drill); }},
    {"instrument", Text::ExpectInstrument,
     [](const JsonValue& v, SessionRow& row) {
       return readCode(v, instrumentOfCode, row.instrument);
     }},
    {"tuning", Text::ExpectTuning,
     [](const JsonValue& v, SessionRow& row) { return readText(v, isTuning, row.tuning); }},
    {"capo", Text::ExpectCapo,
     [](const JsonValue& v, SessionRow& row) { return readInteger(v, 0, HIGHEST_CAPO, row.capo); }},
    {"string", Text::ExpectString,
     [](const JsonValue& v, SessionRow& row) {
       return readInteger(v, 1, MOST_STRINGS, row.string);
     }},
    {"fret", Text::ExpectFret,
     [](const JsonValue& v, SessionRow& row) { return readInteger(v, 0, HIGHEST_FRET, row.fret); }},
    {"asked", Text::ExpectAsked,
     [](const JsonValue& v, SessionRow& row) { return readText(v, isNoteName, row.asked); }},
    {"answered", Text::ExpectAnswered,
     [](const JsonValue& v, SessionRow& row) {
       return readText(v, isNoteNameOrEmpty, row.answered);
     }},
    {"result", Text::ExpectResult,
     [](const JsonValue& v, SessionRow& row) { return readCode(v, resultOfCode, row.result); }},
    {"points", Text::ExpectPoints, readPoints},
    {"milliseconds", Text::ExpectMilliseconds,
     [](const JsonValue& v, SessionRow& row) {
       return readInteger(v, 0, LONGEST_MILLISECONDS, row.milliseconds);
     }},
}};

// Null when the name is absent. Callers that dereference the result directly must have passed
// unexpectedMembers first.
const JsonValue* memberOf(const JsonValue& object, std::string_view name) {
  for (const JsonMember& member : object.members) {
    if (member.name == name) return &member.value;
  }
  return nullptr;
}

// The reader refuses repeated names, so an object with as many members as there are
// names, each of which it has, has exactly those.
template <std::size_t N>
std::string unexpectedMembers(const JsonValue& object,
                              const std::array<std::string_view, N>& names) {
  // Missing names are reported ahead of unknown ones. With the single expected name "kind", an
  // empty object gives FieldMissing, and one holding "kind" and "x" gives UnknownField, since 2
  // members are not 1.
  for (const std::string_view name : names) {
    if (!memberOf(object, name)) return say(Text::FieldMissing, {name});
  }
  if (object.members.size() != N) return say(Text::UnknownField);
  return {};
}

// The instrument's own count of strings, once each field fits some instrument.
std::string instrumentFault(const SessionRow& row) {
  const std::string count = std::to_string(stringCount(row.instrument));
  const std::string name = say(instrumentName(row.instrument));
  // String 5 passes the field's own check but is refused here on a Basse, which has 4.
  if (row.string > stringCount(row.instrument)) return say(Text::StringOnInstrument, {count, name});
  // The count is an optional; an unreadable tuning would compare unequal and be refused too.
  if (tuningNoteCount(row.tuning) != stringCount(row.instrument)) {
    return say(Text::TuningOnInstrument, {count, name});
  }
  return {};
}

// Fills `row` as it goes, so after a fault the row is half read and must be dropped. The member
// check comes first because the loop dereferences memberOf without a test.
std::string readRow(const JsonValue& value, SessionRow& row) {
  if (value.type != Type::Object) return say(Text::NotAnObject);
  std::array<std::string_view, ROW_FIELDS.size()> names{};
  for (std::size_t i = 0; i < ROW_FIELDS.size(); ++i) names[i] = ROW_FIELDS[i].name;
  if (std::string fault = unexpectedMembers(value, names); !fault.empty()) return fault;
  for (const Field& field : ROW_FIELDS) {
    if (!field.read(*memberOf(value, field.name), row)) {
      return say(Text::FieldMustBe, {field.name, say(field.expected)});
    }
  }
  return instrumentFault(row);
}

// Carries no rows, and French only as a filler: a refused message makes no file.
SessionMessage refuse(std::string reason) { return {Language::French, {}, std::move(reason)}; }

// The message as an object of exactly `names`, its kind `kind`; or why not.
template <std::size_t N>
std::string envelopeFault(const std::optional<JsonValue>& message,
                          const std::array<std::string_view, N>& names, std::string_view kind) {
  // The steps depend on each other: the optional is tested before it is dereferenced, and the
  // members before "kind" is looked up.
  if (!message) return say(Text::MessageNotJson);
  if (message->type != Type::Object) return say(Text::MessageNotObject);
  if (std::string fault = unexpectedMembers(*message, names); !fault.empty()) {
    return say(Text::InMessage, {fault});
  }
  const JsonValue& kindValue = *memberOf(*message, "kind");
  if (kindValue.type != Type::String || kindValue.string != kind) {
    return say(Text::KindMustBe, {kind});
  }
  return {};
}

std::optional<Language> languageOf(const JsonValue& value) {
  if (value.type != Type::String) return std::nullopt;
  if (value.string == "fr") return Language::French;
  if (value.string == "en") return Language::English;
  return std::nullopt;
}

}  // namespace

// The size is tested before parsing, so an oversized text costs no parse. One bad row refuses the
// whole message, and rows already read are discarded with it.
SessionMessage readSessionMessage(std::string_view json) {
  if (json.size() > MAX_SESSION_MESSAGE_BYTES) return refuse(say(Text::MessageTooLong));
  const std::optional<JsonValue> message = readJson(json);
  const std::array<std::string_view, 3> names = {"kind", "language", "rows"};
  if (std::string fault = envelopeFault(message, names, SESSION_MESSAGE_KIND); !fault.empty()) {
    return refuse(std::move(fault));
  }
  const std::optional<Language> language = languageOf(*memberOf(*message, "language"));
  if (!language) {
    return refuse(say(Text::FieldMustBe, {"language", say(Text::ExpectLanguage)}));
  }
  const JsonValue& rows = *memberOf(*message, "rows");
  if (rows.type != Type::Array) return refuse(say(Text::RowsMustBeList));
  if (rows.items.size() > MAX_SESSION_ROWS) {
    return refuse(say(Text::TooManyMessageRows, {std::to_string(MAX_SESSION_ROWS)}));
  }
  SessionMessage read{*language, {}, {}};
  read.rows.reserve(rows.items.size());
  for (std::size_t i = 0; i < rows.items.size(); ++i) {
    // A fresh row each time, so nothing carries over from the row before.
    SessionRow row{};
    if (std::string fault = readRow(rows.items[i], row); !fault.empty()) {
      return refuse(say(Text::MessageLine, {std::to_string(i + 1), fault}));
    }
    read.rows.push_back(std::move(row));
  }
  return read;
}

// Shares the envelope check with the export, but here "kind" is the only member allowed.
std::string openMessageRefusal(std::string_view json) {
  if (json.size() > MAX_SESSION_MESSAGE_BYTES) return say(Text::MessageTooLong);
  const std::array<std::string_view, 1> names = {"kind"};
  return envelopeFault(readJson(json), names, OPEN_MESSAGE_KIND);
}

std::string pageRowJson(const SessionRow& row) {
  std::string json = "{";
  // `value` is appended as it stands, so texts must come through jsonString, while numbers go in
  // bare. A size above 1 means that a member already follows the brace, so a comma is due.
  const auto add = [&json](std::string_view name, std::string_view value) {
    if (json.size() > 1) json += ',';
    json += jsonString(name);
    json += ':';
    json += value;
  };
  add("date", jsonString(row.date));
  add("time", jsonString(row.time));
  add("drill", jsonString(drillCode(row.drill)));
  add("instrument", jsonString(instrumentCode(row.instrument)));
  add("tuning", jsonString(row.tuning));
  add("capo", std::to_string(row.capo));
  add("string", std::to_string(row.string));
  add("fret", std::to_string(row.fret));
  add("asked", jsonString(row.asked));
  add("answered", jsonString(row.answered));
  add("result", jsonString(resultCode(row.result)));
  // Unquoted, so 1 half point becomes the JSON number 0.5, which readPoints turns back into 1.
  add("points", pointsText(row.halfPoints));
  add("milliseconds", std::to_string(row.milliseconds));
  return json + "}";
}

}  // namespace toquelin
