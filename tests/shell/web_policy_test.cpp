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

struct NewWindowCase {
  const char* name;
  NewWindowRequest request;
  NavigationVerdict verdict;
};

// Links asking for a new window, as WebKitGTK reports their clicks.
TEST(NewWindow, SendsPrimaryClicksOnOutsideLinksToTheSystemAndRefusesEverythingElse) {
  constexpr auto OPEN = NavigationVerdict::OpenExternally;
  constexpr auto REFUSE = NavigationVerdict::Refuse;
  const std::vector<NewWindowCase> cases = {
      {"https link", {"https://example.com/a?b=1", true, 1, false}, OPEN},
      {"http link", {"http://example.com/", true, 1, false}, OPEN},
      {"mailto link", {"mailto:contact@example.com", true, 1, false}, OPEN},
      {"tel link", {"tel:+33123456789", true, 1, false}, OPEN},
      {"Alt- or Meta-click", {"https://example.com/", true, 1, true}, REFUSE},
      {"middle button", {"https://example.com/", true, 2, false}, REFUSE},
      {"secondary button", {"https://example.com/", true, 3, false}, REFUSE},
      // window.open from a script, even during a click, is not a link.
      {"not a link click", {"https://example.com/", false, 0, false}, REFUSE},
      {"page of the app", {"toquelin://app/help.html", true, 1, false}, REFUSE},
      {"javascript link", {"javascript:alert(1)", true, 1, false}, REFUSE},
      {"file link", {"file:///etc/passwd", true, 1, false}, REFUSE},
      {"data link", {"data:text/html,x", true, 1, false}, REFUSE},
      {"empty address", {"", true, 1, false}, REFUSE},
  };
  for (const NewWindowCase& c : cases) {
    EXPECT_EQ(decideNewWindow(c.request), c.verdict) << c.name;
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
