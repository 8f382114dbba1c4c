#include "command_line.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace toquelin {
namespace {

TEST(CommandLine, TakesNothingButTheAutomationSwitch) {
  const std::vector<std::string_view> none;
  ASSERT_TRUE(parseCommandLine(none));
  EXPECT_FALSE(parseCommandLine(none)->automation);

  const std::vector<std::string_view> automation = {"--automation"};
  ASSERT_TRUE(parseCommandLine(automation));
  EXPECT_TRUE(parseCommandLine(automation)->automation);

  const std::vector<std::vector<std::string_view>> refused = {
      {"--automation", "--automation"},
      {"--automation=1"},
      {"-automation"},
      {"index.html"},
      {"--display", ":1"},
      {""},
  };
  for (const auto& arguments : refused) {
    EXPECT_FALSE(parseCommandLine(arguments)) << arguments.front();
  }
}

}  // namespace
}  // namespace toquelin
