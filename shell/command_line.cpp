/*
 * Accepts no argument or exactly one "--automation", in that case; an unknown, extra or repeated
 * argument gives nothing.
 */
#include "command_line.h"

namespace toquelin {

std::optional<LaunchOptions> parseCommandLine(std::span<const std::string_view> arguments) {
  if (arguments.empty()) return LaunchOptions{};
  if (arguments.size() == 1 && arguments.front() == "--automation") {
    return LaunchOptions{.automation = true};
  }
  return std::nullopt;
}

}  // namespace toquelin
