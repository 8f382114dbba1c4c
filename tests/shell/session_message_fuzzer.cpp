// libFuzzer target for the page's messages: the export's (the JSON reader and every check of
// its rows) and the opening's. Input: a message's JSON text. The rows the export takes must
// make a file that opens as the same rows, in the message's language, and a message of those
// rows as the page names them must be taken the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "json_reader.h"
#include "session_csv.h"
#include "session_file.h"
#include "session_message.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace toquelin;
  const std::string_view json(reinterpret_cast<const char*>(data), size);
  if (openMessageRefusal(json).empty() && !readJson(json)) std::abort();
  const SessionMessage read = readSessionMessage(json);
  if (!read.refusal.empty()) {
    if (!read.rows.empty()) std::abort();
    return 0;
  }
  if (!readJson(json) || read.rows.size() > MAX_SESSION_ROWS) std::abort();
  const SessionFile file =
      readSessionFile(sessionCsv(read.rows, read.language), {"seance.csv", "2026-11-05"});
  if (!file.refusal.empty() || file.rows != read.rows || file.language != read.language) {
    std::abort();
  }
  std::string again = std::string(R"({"kind":"sessionCsv","language":)") +
                      (read.language == Language::French ? R"("fr")" : R"("en")") + R"(,"rows":[)";
  for (std::size_t i = 0; i < read.rows.size(); ++i) {
    again += (i ? "," : "") + pageRowJson(read.rows[i]);
  }
  const SessionMessage reread = readSessionMessage(again + "]}");
  if (!reread.refusal.empty() || reread.rows != read.rows || reread.language != read.language) {
    std::abort();
  }
  return 0;
}
