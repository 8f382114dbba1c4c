/*
 * Quotes text for JSON in one pass, copying bytes as they are unless they need an escape.
 */
#include "json_writer.h"

#include <cstdio>

namespace toquelin {

std::string jsonString(std::string_view text) {
  std::string json;
  json.reserve(text.size() + 2);
  json += '"';
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
      json += escape;
    } else if (text.substr(at, 3) == "\xE2\x80\xA8" || text.substr(at, 3) == "\xE2\x80\xA9") {
      // U+2028 and U+2029 end a line in scripts older than ES2019.
      json += text[at + 2] == '\xA8' ? "\\u2028" : "\\u2029";
      // With the loop's own step, this passes all three bytes of the separator.
      at += 2;
    } else {
      json += c;
    }
  }
  json += '"';
  return json;
}

}  // namespace toquelin
