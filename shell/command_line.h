// The program's only switch: "--automation", for the end-to-end tests.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace toquelin {

struct LaunchOptions {
  bool automation = false;  // let WebKitWebDriver drive the main view
};

inline constexpr std::string_view USAGE = "Usage : toquelin [--automation]";

// The options for the arguments after the program name, or nothing if they are not valid.
std::optional<LaunchOptions> parseCommandLine(std::span<const std::string_view> arguments);

}  // namespace toquelin
