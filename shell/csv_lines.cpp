/*
 * Reads one line per call of next and splits it into fields only after checks of its length,
 * emptiness, carriage returns and encoding. The position and the line number move on before those
 * checks, so a refused line is not read again and lineNumber names it. An empty returned text
 * means success.
 */
#include "csv_lines.h"

#include "user_texts.h"

namespace toquelin {
namespace {

// Well-formed UTF-8: no stray continuation byte, overlong form, surrogate or code point
// beyond U+10FFFF.
bool isUtf8(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 1;
    unsigned char low = 0x80, high = 0xBF;  // bounds of the byte after the lead
    if (lead < 0x80) {
      ++at;
      continue;
    }
    // The leads C0 and C1 could only begin overlong forms. Narrower bounds on the second byte rule
    // out what the lead alone cannot: E0 80 is overlong, ED A0 a surrogate, F4 90 beyond U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    // The length is tested first, so no byte past the end is read.
    if (text.size() - at < length || byte(at + 1) < low || byte(at + 1) > high) return false;
    for (std::size_t i = 2; i < length; ++i) {
      if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return false;
    }
    at += length;
  }
  return true;
}

// Splits one line (without its line end) into its fields.
std::string splitFields(std::string_view line, std::vector<std::string>& fields) {
  std::size_t at = 0;
  // The line a,"b ""c""", gives three fields: a, then b "c", then an empty one, because a comma at
  // the end goes round once more.
  for (;;) {
    std::string field;
    if (at < line.size() && line[at] == '"') {
      for (++at;; ++at) {
        if (at >= line.size()) return say(Text::QuoteNotClosed);
        if (line[at] != '"') {
          field += line[at];
        } else if (at + 1 < line.size() && line[at + 1] == '"') {
          field += '"';
          ++at;
        } else {
          break;
        }
      }
      ++at;  // the closing quote
      if (at < line.size() && line[at] != ',') return say(Text::QuoteMisplaced);
    } else {
      // Without a further comma, the count runs past the end and substr cuts it to the rest of the
      // line.
      const std::string_view raw = line.substr(at, line.find(',', at) - at);
      if (raw.find('"') != std::string_view::npos) return say(Text::QuoteMisplaced);
      field = raw;
      at += raw.size();
    }
    fields.push_back(std::move(field));
    if (at >= line.size()) return {};
    ++at;  // the comma
  }
}

}  // namespace

std::string CsvLines::next(std::vector<std::string>& fields) {
  fields.clear();
  ++line_;
  const std::string_view rest = text_.substr(at_);
  // The line end is looked for no further than the longest line allowed.
  const std::size_t end = rest.substr(0, MAX_CSV_LINE_BYTES + 2).find('\n');
  std::string_view line = rest.substr(0, end);
  if (end == std::string_view::npos) {
    // With no line end in reach, the whole rest counts as the last line, so an overlong line also
    // ends the reading.
    at_ = text_.size();
  } else {
    at_ += end + 1;
    if (line.ends_with('\r')) line.remove_suffix(1);
  }
  if (line.size() > MAX_CSV_LINE_BYTES) {
    return say(Text::LineTooLong, {std::to_string(MAX_CSV_LINE_BYTES)});
  }
  if (line.empty()) return say(Text::EmptyLine);
  if (line.find('\r') != std::string_view::npos) return say(Text::LoneCarriageReturn);
  if (!isUtf8(line)) return say(Text::NotUtf8);
  return splitFields(line, fields);
}

}  // namespace toquelin
