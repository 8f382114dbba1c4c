/*
 * Parses a JSON text by recursive descent into a tree of values, or gives nothing. The read
 * methods share one cursor, at_: each starts where the last one stopped, and readValue picks the
 * method from the next character. Objects and arrays call back into readValue one level deeper. A
 * fault passes up as false, with the cursor and the partly filled value left as they are, so
 * document() drops the value and a Reader serves for one text.
 */
#include "json_reader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <set>

namespace toquelin {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The first byte carries the length, each later one six bits: U+00E9 becomes C3 A9. The caller
// passes no surrogate and nothing above U+10FFFF.
void appendUtf8(std::string& out, std::uint32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

// Reads one value at a time; every read returns false at the first fault, where the
// whole text is then refused.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  std::optional<JsonValue> document() {
    JsonValue value;
    skipSpaces();
    if (!readValue(value, 0)) return std::nullopt;
    skipSpaces();
    // Text after the value, as in "1 2", refuses the whole.
    if (at_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  bool readValue(JsonValue& value, int depth) {
    // Bounds the recursion, and so the stack. The outermost value is at depth 0 and scalars count
    // too: an array at depth JSON_MAX_DEPTH - 1 is accepted only if empty.
    if (depth >= JSON_MAX_DEPTH || at_ >= text_.size()) return false;
    switch (text_[at_]) {
      case '{':
        value.type = JsonValue::Type::Object;
        return readObject(value, depth);
      case '[':
        value.type = JsonValue::Type::Array;
        return readArray(value, depth);
      case '"':
        value.type = JsonValue::Type::String;
        return readString(value.string);
      case 't':
        value.type = JsonValue::Type::Boolean;
        value.boolean = true;
        return readWord("true");
      case 'f':
        value.type = JsonValue::Type::Boolean;
        return readWord("false");
      case 'n':
        // Moves the cursor only; type stays as JsonValue was constructed.
        return readWord("null");
      default:
        value.type = JsonValue::Type::Number;
        return readNumber(value.number);
    }
  }

  bool readObject(JsonValue& value, int depth) {
    ++at_;
    skipSpaces();
    // The only place a "}" may come without a member before it: after a comma a name must follow,
    // so {"a":1,} is refused.
    if (take('}')) return true;
    std::set<std::string> names;
    for (;;) {
      JsonMember member;
      skipSpaces();
      if (at_ >= text_.size() || text_[at_] != '"' || !readString(member.name)) return false;
      if (!names.insert(member.name).second) return false;
      skipSpaces();
      if (!take(':')) return false;
      skipSpaces();
      if (!readValue(member.value, depth + 1)) return false;
      value.members.push_back(std::move(member));
      skipSpaces();
      if (take('}')) return true;
      if (!take(',')) return false;
    }
  }

  bool readArray(JsonValue& value, int depth) {
    ++at_;
    skipSpaces();
    if (take(']')) return true;
    for (;;) {
      skipSpaces();
      JsonValue item;
      // In "[1,]" this meets the "]", which starts no value, and the array is refused.
      if (!readValue(item, depth + 1)) return false;
      value.items.push_back(std::move(item));
      skipSpaces();
      if (take(']')) return true;
      if (!take(',')) return false;
    }
  }

  bool readString(std::string& out) {
    ++at_;  // the opening quote
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c == '"') return true;
      // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed, and
      // refused as control characters.
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (at_ >= text_.size()) return false;
      const char escaped = text_[at_++];
      switch (escaped) {
        case '"':
        case '\\':
        case '/':
          out += escaped;
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u':
          if (!readEscapedCodePoint(out)) return false;
          break;
        default:
          return false;
      }
    }
    return false;
  }

  // After "\u": one code point, from a pair of escapes when it lies beyond U+FFFF.
  bool readEscapedCodePoint(std::string& out) {
    std::uint32_t unit = 0;
    if (!readHex4(unit)) return false;
    // A low half can't come first; a high half must be followed at once by an escaped low one.
    if (unit >= 0xDC00 && unit <= 0xDFFF) return false;
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      std::uint32_t low = 0;
      if (!take('\\') || !take('u') || !readHex4(low) || low < 0xDC00 || low > 0xDFFF) {
        return false;
      }
      // Each half gives ten bits: D83D DE00 is 0x10000 + 0xF400 + 0x200 = 0x1F600.
      unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }
    appendUtf8(out, unit);
    return true;
  }

  bool readHex4(std::uint32_t& unit) {
    // at_ never passes the end, so the subtraction can't wrap.
    if (text_.size() - at_ < 4) return false;
    for (int i = 0; i < 4; ++i) {
      const int digit = hexDigit(text_[at_++]);
      if (digit < 0) return false;
      // Shifts in four bits per digit, so unit must arrive as 0.
      unit = (unit << 4) | static_cast<std::uint32_t>(digit);
    }
    return true;
  }

  // The grammar is checked here; from_chars alone would take "01", "+1", ".5" or "inf".
  bool readNumber(double& number) {
    const std::size_t start = at_;
    take('-');
    // A leading zero stands alone: "0.5" goes on, "05" stops here.
    if (take('0')) {
      if (at_ < text_.size() && isDigit(text_[at_])) return false;
    } else if (!readDigits()) {
      return false;
    }
    if (take('.') && !readDigits()) return false;
    if (take('e') || take('E')) {
      // At most one sign: "1e+-5" fails on the digits.
      if (!take('+')) take('-');
      if (!readDigits()) return false;
    }
    const auto [end, error] = std::from_chars(text_.data() + start, text_.data() + at_, number);
    // A number beyond a double's range, such as 1e400, comes back as an error and is refused.
    return error == std::errc() && end == text_.data() + at_ && std::isfinite(number);
  }

  bool readDigits() {
    const std::size_t start = at_;
    while (at_ < text_.size() && isDigit(text_[at_])) ++at_;
    return at_ > start;
  }

  // Checks no boundary after the word: in "truex" the caller finds the "x" where a separator or
  // the end must be, and refuses.
  bool readWord(std::string_view word) {
    if (!text_.substr(at_).starts_with(word)) return false;
    at_ += word.size();
    return true;
  }

  bool take(char c) {
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }

  void skipSpaces() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) {
      ++at_;
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

std::optional<JsonValue> readJson(std::string_view text) { return Reader(text).document(); }

}  // namespace toquelin
