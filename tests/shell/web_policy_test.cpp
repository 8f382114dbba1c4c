#include "web_policy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace toquelin {
namespace {

struct NavigationCase {
  std::string uri;
  bool userInitiated;
  NavigationVerdict verdict;
};

TEST(Navigation, StaysOnTheAppAndSendsFollowedOutsideLinksToTheSystem) {
  const std::vector<NavigationCase> cases = {
      {"toquelin://app/index.html", false, NavigationVerdict::Allow},
      {"toquelin://app/help.html#accords", true, NavigationVerdict::Allow},
      {"about:blank", false, NavigationVerdict::Allow},
      {"https://www.example.com/", true, NavigationVerdict::OpenExternally},
      {"mailto:contact@example.com", true, NavigationVerdict::OpenExternally},
      // A page script cannot push the user to another program without a click.
      {"https://www.example.com/", false, NavigationVerdict::Refuse},
      {"javascript:alert(1)", true, NavigationVerdict::Refuse},
      {"file:///etc/passwd", true, NavigationVerdict::Refuse},
      {"data:text/html,x", true, NavigationVerdict::Refuse},
      {"toquelin://elsewhere/index.html", true, NavigationVerdict::Refuse},
      {"about:config", true, NavigationVerdict::Refuse},
      {"", false, NavigationVerdict::Refuse},
  };
  for (const NavigationCase& c : cases) {
    EXPECT_EQ(decideNavigation(c.uri, c.userInitiated), c.verdict)
        << c.uri << (c.userInitiated ? " (user)" : " (script)");
  }
}

TEST(Capture, AllowsOnlyTheMicrophoneAloneForTheAppsPage) {
  const std::string page = "toquelin://app/index.html";
  EXPECT_TRUE(allowsCapture({.audio = true, .video = false, .display = false}, page));

  EXPECT_FALSE(allowsCapture({.audio = true, .video = true, .display = false}, page));
  EXPECT_FALSE(allowsCapture({.audio = false, .video = true, .display = false}, page));
  EXPECT_FALSE(allowsCapture({.audio = true, .video = false, .display = true}, page));
  EXPECT_FALSE(allowsCapture({.audio = false, .video = false, .display = false}, page));
  EXPECT_FALSE(
      allowsCapture({.audio = true, .video = false, .display = false}, "https://www.example.com/"));
  EXPECT_FALSE(allowsCapture({.audio = true, .video = false, .display = false}, ""));
}

}  // namespace
}  // namespace toquelin
