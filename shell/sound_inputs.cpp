/*
 * Turns the sound server's sources into the microphone choices the page shows. listedInputs()
 * filters and orders them, then inputsEventScript() writes that list into a script that dispatches
 * one event. Neither keeps any state.
 */
#include "sound_inputs.h"

#include <glib.h>

#include "json_writer.h"
#include "owned.h"

namespace toquelin {

namespace {

// The server's text as a JSON string, its bytes that are not UTF-8 replaced.
std::string serverText(std::string_view text) {
  const Owned<char> valid(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
  return jsonString(valid.get());
}

}  // namespace

std::vector<ListedInput> listedInputs(const std::vector<SoundSource>& sources,
                                      std::string_view defaultSource) {
  std::vector<ListedInput> inputs;
  for (const SoundSource& source : sources) {
    if (source.monitor) continue;
    const bool isDefault = source.name == defaultSource;
    ListedInput input{source.name, source.description.empty() ? source.name : source.description,
                      isDefault};
    if (isDefault) {
      // The default goes in front and the others keep their order: from sources a, b, c with b the
      // default, the list is b, a, c.
      inputs.insert(inputs.begin(), std::move(input));
    } else {
      inputs.push_back(std::move(input));
    }
  }
  return inputs;
}

std::string inputsEventScript(const std::vector<ListedInput>& inputs) {
  std::string detail = "[";
  for (const ListedInput& input : inputs) {
    // A length of 1 means only the opening bracket is there, so the first entry takes no comma. An
    // empty list gives `[]`.
    if (detail.size() > 1) detail += ",";
    detail += "{\"name\":" + serverText(input.name) +
              ",\"description\":" + serverText(input.description) +
              ",\"isDefault\":" + (input.isDefault ? "true" : "false") + "}";
  }
  detail += "]";
  return "window.dispatchEvent(new CustomEvent('toquelin-microphone-inputs', { detail: " + detail +
         " }));";
}

}  // namespace toquelin
