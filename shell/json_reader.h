// A strict JSON reader for the one message the page may send the shell: the text WebKit
// makes of the page's value, read into plain values that the message's checks walk.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace toquelin {

struct JsonMember;

struct JsonValue {
  enum class Type { Null, Boolean, Number, String, Array, Object };
  Type type = Type::Null;
  bool boolean = false;
  double number = 0;
  std::string string;               // escapes decoded (a NUL may be in it); other bytes as sent
  std::vector<JsonValue> items;     // an array's
  std::vector<JsonMember> members;  // an object's, in the text's order
};

struct JsonMember {
  std::string name;
  JsonValue value;
};

// Values nested deeper than this are refused: the message needs three levels, and a
// bound keeps a hostile text from exhausting the stack.
inline constexpr int JSON_MAX_DEPTH = 8;

// The value of `text` (RFC 8259), or nothing when `text` is not exactly one JSON value
// or has an object with two members of one name, a number out of a double's range, a
// lone surrogate in a string, or a nesting deeper than JSON_MAX_DEPTH.
std::optional<JsonValue> readJson(std::string_view text);

}  // namespace toquelin
