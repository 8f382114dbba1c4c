#include "sound_inputs.h"

#include <glib.h>

#include <cstdio>

#include "owned.h"

namespace toquelin {

std::vector<ListedInput> listedInputs(const std::vector<SoundSource>& sources,
                                      std::string_view defaultSource) {
  std::vector<ListedInput> inputs;
  for (const SoundSource& source : sources) {
    if (source.monitor) continue;
    const bool isDefault = source.name == defaultSource;
    ListedInput input{source.name, source.description.empty() ? source.name : source.description,
                      isDefault};
    if (isDefault) {
      inputs.insert(inputs.begin(), std::move(input));
    } else {
      inputs.push_back(std::move(input));
    }
  }
  return inputs;
}

std::string jsonString(std::string_view text) {
  const Owned<char> valid(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
  const std::string_view utf8(valid.get());
  std::string out = "\"";
  for (std::size_t at = 0; at < utf8.size(); ++at) {
    const unsigned char c = static_cast<unsigned char>(utf8[at]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else if (utf8.substr(at, 3) == "\xE2\x80\xA8" || utf8.substr(at, 3) == "\xE2\x80\xA9") {
      // Line and paragraph separators end a line in older scripts.
      out += utf8[at + 2] == '\xA8' ? "\\u2028" : "\\u2029";
      at += 2;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

std::string inputsEventScript(const std::vector<ListedInput>& inputs) {
  std::string detail = "[";
  for (const ListedInput& input : inputs) {
    if (detail.size() > 1) detail += ",";
    detail += "{\"name\":" + jsonString(input.name) +
              ",\"description\":" + jsonString(input.description) +
              ",\"isDefault\":" + (input.isDefault ? "true" : "false") + "}";
  }
  detail += "]";
  return "window.dispatchEvent(new CustomEvent('toquelin-microphone-inputs', { detail: " + detail +
         " }));";
}

}  // namespace toquelin
