#include "session_message.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "json_reader.h"

namespace toquelin {
namespace {

using Type = JsonValue::Type;

// A field of the message: its name, what it must hold (said in a refusal) and how it is
// read into the row; a reader returns false when the value does not fit.
struct Field {
  std::string_view name;
  std::string_view expected;
  bool (*read)(const JsonValue& value, SessionRow& row);
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<int> integerIn(const JsonValue& value, int low, int high) {
  if (value.type != Type::Number || std::trunc(value.number) != value.number) return std::nullopt;
  if (value.number < low || value.number > high) return std::nullopt;
  return static_cast<int>(value.number);
}

template <typename Value, std::size_t N>
bool readWord(const JsonValue& value,
              const std::array<std::pair<std::string_view, Value>, N>& words, Value& out) {
  if (value.type != Type::String) return false;
  for (const auto& [word, meaning] : words) {
    if (value.string == word) {
      out = meaning;
      return true;
    }
  }
  return false;
}

// "HH:MM:SS", from 00:00:00 to 23:59:59.
bool isTimeOfDay(std::string_view text) {
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') return false;
  for (const std::size_t at : {0, 1, 3, 4, 6, 7}) {
    if (!isDigit(text[at])) return false;
  }
  const auto twoDigits = [&](std::size_t at) {
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
  };
  return twoDigits(0) < 24 && twoDigits(3) < 60 && twoDigits(6) < 60;
}

// An English letter, an optional sharp or flat, an optional octave digit.
bool isNoteName(std::string_view text) {
  if (text.empty() || text.size() > 3 || text[0] < 'A' || text[0] > 'G') return false;
  std::size_t at = 1;
  if (at < text.size() && (text[at] == '#' || text[at] == 'b')) ++at;
  if (at < text.size() && isDigit(text[at])) ++at;
  return at == text.size();
}

bool readTime(const JsonValue& value, SessionRow& row) {
  if (value.type != Type::String || !isTimeOfDay(value.string)) return false;
  row.time = value.string;
  return true;
}

bool readDrill(const JsonValue& value, SessionRow& row) {
  static constexpr std::array<std::pair<std::string_view, Drill>, 4> WORDS = {
      {{"score", Drill::Score},
       {"nommer", Drill::Nommer},
       {"intervalles", Drill::Intervalles},
       {"ecoute", Drill::Ecoute}}};
  return readWord(value, WORDS, row.drill);
}

bool readInstrument(const JsonValue& value, SessionRow& row) {
  static constexpr std::array<std::pair<std::string_view, Instrument>, 2> WORDS = {
      {{"guitare", Instrument::Guitare}, {"basse", Instrument::Basse}}};
  return readWord(value, WORDS, row.instrument);
}

bool readString(const JsonValue& value, SessionRow& row) {
  const std::optional<int> string = integerIn(value, 1, 6);
  if (string) row.string = *string;
  return string.has_value();
}

bool readFret(const JsonValue& value, SessionRow& row) {
  const std::optional<int> fret = integerIn(value, 0, 18);
  if (fret) row.fret = *fret;
  return fret.has_value();
}

bool readAsked(const JsonValue& value, SessionRow& row) {
  if (value.type != Type::String || !isNoteName(value.string)) return false;
  row.asked = value.string;
  return true;
}

bool readAnswered(const JsonValue& value, SessionRow& row) {
  if (value.type != Type::String) return false;
  if (!value.string.empty() && !isNoteName(value.string)) return false;
  row.answered = value.string;
  return true;
}

bool readResult(const JsonValue& value, SessionRow& row) {
  static constexpr std::array<std::pair<std::string_view, RowResult>, 4> WORDS = {
      {{"correct", RowResult::Correct},
       {"partial", RowResult::Partial},
       {"wrong", RowResult::Wrong},
       {"timeout", RowResult::Timeout}}};
  return readWord(value, WORDS, row.result);
}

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

bool readMilliseconds(const JsonValue& value, SessionRow& row) {
  const std::optional<int> milliseconds = integerIn(value, 0, 86'400'000);
  if (milliseconds) row.milliseconds = *milliseconds;
  return milliseconds.has_value();
}

constexpr std::array<Field, 10> ROW_FIELDS = {{
    {"time", "une heure « HH:MM:SS »", readTime},
    {"drill", "« score », « nommer », « intervalles » ou « ecoute »", readDrill},
    {"instrument", "« guitare » ou « basse »", readInstrument},
    {"string", "un entier de 1 à 6", readString},
    {"fret", "un entier de 0 à 18", readFret},
    {"asked", "un nom de note (A à G, # ou b, octave)", readAsked},
    {"answered", "un nom de note, ou vide", readAnswered},
    {"result", "« correct », « partial », « wrong » ou « timeout »", readResult},
    {"points", "0 ; 0,5 ou 1", readPoints},
    {"milliseconds", "un entier de 0 à 86 400 000", readMilliseconds},
}};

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
  for (const std::string_view name : names) {
    if (!memberOf(object, name)) return "le champ « " + std::string(name) + " » manque";
  }
  if (object.members.size() != N) return "un champ inconnu s'y trouve";
  return {};
}

std::string readRow(const JsonValue& value, SessionRow& row) {
  if (value.type != Type::Object) return "ce n'est pas un objet";
  std::array<std::string_view, ROW_FIELDS.size()> names{};
  for (std::size_t i = 0; i < ROW_FIELDS.size(); ++i) names[i] = ROW_FIELDS[i].name;
  if (std::string fault = unexpectedMembers(value, names); !fault.empty()) return fault;
  for (const Field& field : ROW_FIELDS) {
    if (!field.read(*memberOf(value, field.name), row)) {
      return "« " + std::string(field.name) + " » doit être " + std::string(field.expected);
    }
  }
  if (row.instrument == Instrument::Basse && row.string > 4) {
    return "« string » doit être un entier de 1 à 4 sur la basse";
  }
  return {};
}

SessionMessage refuse(std::string reason) { return {{}, std::move(reason)}; }

}  // namespace

SessionMessage readSessionMessage(std::string_view json) {
  if (json.size() > MAX_SESSION_MESSAGE_BYTES) return refuse("le message est trop long");
  const std::optional<JsonValue> message = readJson(json);
  if (!message) return refuse("le message n'est pas du JSON valide");
  if (message->type != Type::Object) return refuse("le message n'est pas un objet");
  const std::array<std::string_view, 2> names = {"kind", "rows"};
  if (std::string fault = unexpectedMembers(*message, names); !fault.empty()) {
    return refuse("dans le message, " + fault);
  }
  const JsonValue& kind = *memberOf(*message, "kind");
  if (kind.type != Type::String || kind.string != SESSION_MESSAGE_KIND) {
    return refuse("« kind » doit être « sessionCsv »");
  }
  const JsonValue& rows = *memberOf(*message, "rows");
  if (rows.type != Type::Array) return refuse("« rows » doit être une liste");
  if (rows.items.size() > MAX_SESSION_ROWS) {
    return refuse("le message a plus de " + std::to_string(MAX_SESSION_ROWS) + " lignes");
  }
  SessionMessage read;
  read.rows.reserve(rows.items.size());
  for (std::size_t i = 0; i < rows.items.size(); ++i) {
    SessionRow row{};
    if (std::string fault = readRow(rows.items[i], row); !fault.empty()) {
      return refuse("ligne " + std::to_string(i + 1) + " : " + fault);
    }
    read.rows.push_back(std::move(row));
  }
  return read;
}

}  // namespace toquelin
