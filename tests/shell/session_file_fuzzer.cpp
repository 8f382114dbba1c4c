// libFuzzer target for the session file's reader. Input: a file's bytes. Whatever it reads it
// must read back the same from the file the export writes of those rows, in either language,
// and the export's message must take the same rows: the reader takes nothing the export would
// not write.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "session_csv.h"
#include "session_file.h"
#include "session_message.h"

namespace {

const toquelin::FileFacts FACTS = {"toquelin-seance-2025-03-07.csv", "2026-11-05"};

std::string messageOf(const std::vector<toquelin::SessionRow>& rows) {
  std::string json = R"({"kind":"sessionCsv","language":"fr","rows":[)";
  for (std::size_t i = 0; i < rows.size(); ++i)
    json += (i ? "," : "") + toquelin::pageRowJson(rows[i]);
  return json + "]}";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace toquelin;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const SessionFile read = readSessionFile(bytes, FACTS);
  if (!read.refusal.empty()) {
    if (!read.rows.empty()) std::abort();
    return 0;
  }
  if (read.rows.size() > MAX_SESSION_ROWS) std::abort();
  for (const Language language : {Language::French, Language::English}) {
    const SessionFile again = readSessionFile(sessionCsv(read.rows, language), FACTS);
    if (!again.refusal.empty() || again.rows != read.rows || again.language != language) {
      std::abort();
    }
  }
  const SessionMessage sent = readSessionMessage(messageOf(read.rows));
  if (!sent.refusal.empty() || sent.rows != read.rows) std::abort();
  return 0;
}
