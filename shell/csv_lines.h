// A CSV text read line by line, strictly: RFC 4180 fields (a field in double quotes may
// hold commas and doubled quotes), CRLF or LF line ends, UTF-8. A field never spans lines:
// no field of a session holds a line end.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace toquelin {

// The longest line of a session is about 130 bytes; a longer one is refused before its
// fields are read, however long it is.
inline constexpr std::size_t MAX_CSV_LINE_BYTES = 1024;

class CsvLines {
 public:
  explicit CsvLines(std::string_view text) : text_(text) {}

  bool atEnd() const { return at_ >= text_.size(); }
  // The number of the line last read, from 1.
  std::size_t lineNumber() const { return line_; }
  // Reads the next line into `fields`. Returns why it is not a line of CSV (in the shell's
  // language), or nothing once read.
  std::string next(std::vector<std::string>& fields);

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  std::size_t line_ = 0;
};

}  // namespace toquelin
