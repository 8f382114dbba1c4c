// The program's switches: "--lang fr|en", the language of its texts, and "--automation", for
// the end-to-end tests.
#pragma once

#include <span>
#include <string_view>

#include "language.h"
#include "texts.h"

namespace toquelin {

struct LaunchOptions {
  bool automation = false;  // let WebKitWebDriver drive the main view
  Language language = Language::French;
};

inline constexpr const char* USAGE = N_("Usage : toquelin [--automation] [--lang fr|en]");

struct CommandLine {
  bool valid;  // false: the usage line, and nothing else
  // What the arguments ask for; where they are not valid, the language of the usage line:
  // the one a well-formed --lang names, else French.
  LaunchOptions options;
};

// Reads the arguments after the program name. Each switch may come once, in any order.
CommandLine parseCommandLine(std::span<const std::string_view> arguments);

}  // namespace toquelin
