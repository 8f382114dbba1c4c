#include "command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace toquelin {
namespace {

using Arguments = std::vector<std::string_view>;

std::string shown(const Arguments& arguments) {
  std::string text;
  // Appended piece by piece: "[" + a temporary string trips GCC 12's false -Wrestrict at -O3.
  for (const std::string_view argument : arguments) {
    text += '[';
    text += argument;
    text += "] ";
  }
  return text;
}

TEST(CommandLine, TakesTheAutomationSwitchAndALanguageOnceEachInAnyOrder) {
  struct Case {
    Arguments arguments;
    bool automation;
    Language language;
  };
  const std::vector<Case> accepted = {
      {{}, false, Language::French},
      {{"--automation"}, true, Language::French},
      {{"--lang", "fr"}, false, Language::French},
      {{"--lang", "en"}, false, Language::English},
      {{"--automation", "--lang", "en"}, true, Language::English},
      {{"--lang", "en", "--automation"}, true, Language::English},
  };
  for (const Case& each : accepted) {
    const CommandLine line = parseCommandLine(each.arguments);
    EXPECT_TRUE(line.valid) << shown(each.arguments);
    EXPECT_EQ(line.options.automation, each.automation) << shown(each.arguments);
    EXPECT_EQ(line.options.language, each.language) << shown(each.arguments);
  }
}

// Refused, with the usage line in the language a well-formed --lang names, else in French.
TEST(CommandLine, RefusesAnythingElseWithTheUsageLineInTheLanguageAskedFor) {
  struct Case {
    Arguments arguments;
    Language usageLanguage;
  };
  const std::vector<Case> refused = {
      {{"--lang"}, Language::French},
      {{"--lang", "de"}, Language::French},
      {{"--lang", "EN"}, Language::French},
      {{"--lang", ""}, Language::French},
      {{"--lang=en"}, Language::French},
      {{"--lang", "--automation"}, Language::French},
      {{"--automation", "--lang"}, Language::French},
      {{"--lang", "en", "--lang", "fr"}, Language::English},
      {{"--lang", "en", "--help"}, Language::English},
      {{"--automation", "--automation"}, Language::French},
      {{"--automation=1"}, Language::French},
      {{"-automation"}, Language::French},
      {{"index.html"}, Language::French},
      {{"--display", ":1"}, Language::French},
      {{""}, Language::French},
  };
  for (const Case& each : refused) {
    const CommandLine line = parseCommandLine(each.arguments);
    EXPECT_FALSE(line.valid) << shown(each.arguments);
    EXPECT_EQ(line.options.language, each.usageLanguage) << shown(each.arguments);
  }
}

}  // namespace
}  // namespace toquelin
