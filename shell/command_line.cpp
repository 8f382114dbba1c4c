/*
 * Reads the switches in a single pass that goes on after a fault, so a --lang that follows an
 * unknown argument still sets the language of the usage line.
 */
#include "command_line.h"

#include <optional>

namespace toquelin {

CommandLine parseCommandLine(std::span<const std::string_view> arguments) {
  CommandLine line{true, {}};
  bool automationSeen = false;
  bool languageSeen = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == "--automation" && !automationSeen) {
      automationSeen = true;
      line.options.automation = true;
      continue;
    }
    const bool hasValue = i + 1 < arguments.size();
    const std::optional<Language> language =
        hasValue ? languageOfCode(arguments[i + 1]) : std::nullopt;
    if (arguments[i] == "--lang" && language && !languageSeen) {
      languageSeen = true;
      line.options.language = *language;
      ++i;
      continue;
    }
    // A refused --lang does not skip its value, which is then judged as an argument itself.
    line.valid = false;
  }
  return line;
}

}  // namespace toquelin
