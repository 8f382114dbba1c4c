/*
 * Checks the decisions on where the web view may go, which new windows are passed to the system,
 * and which capture requests are granted. The first two are tables of requests run through
 * decideNavigation() and decideNewWindow(), with each row naming the verdict expected; the last
 * calls allowsCapture() directly. No state is shared between rows, so they can be added or
 * reordered freely.
 */
#include "web_policy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace toquelin {
namespace {

struct NavigationCase {
  const char* name;
  // Filled by position: the address, whether a link was followed, whether the user's own gesture
  // is behind it. A script calling link.click() is therefore true, false, and one setting the
  // location in a click handler is false, true.
  NavigationRequest request;
  NavigationVerdict verdict;
};

TEST(Navigation, StaysOnTheAppAndSendsOutsideLinksTheUserClicksToTheSystem) {
  constexpr auto ALLOW = NavigationVerdict::Allow;
  constexpr auto OPEN = NavigationVerdict::OpenExternally;
  constexpr auto REFUSE = NavigationVerdict::Refuse;
  const std::vector<NavigationCase> cases = {
      {"the page at launch", {"toquelin://app/index.html", false, false}, ALLOW},
      {"a link within the app", {"toquelin://app/help.html#accords", true, true}, ALLOW},
      {"the emptied help frame", {"about:blank", false, false}, ALLOW},
      {"https link clicked", {"https://www.example.com/", true, true}, OPEN},
      {"mailto link clicked", {"mailto:contact@example.com", true, true}, OPEN},
      {"local server link clicked", {"http://127.0.0.1:8080/", true, true}, OPEN},
      // A page script cannot push the user to another program without a click.
      {"script sets the location", {"https://www.example.com/", false, false}, REFUSE},
      {"script calls link.click()", {"https://www.example.com/", true, false}, REFUSE},
      {"script dispatches a click on a link", {"http://127.0.0.1:8080/", true, false}, REFUSE},
      {"script sets the location in a click handler",
       {"https://www.example.com/", false, true},
       REFUSE},
      {"javascript link clicked", {"javascript:alert(1)", true, true}, REFUSE},
      {"file link clicked", {"file:///etc/passwd", true, true}, REFUSE},
      {"data link clicked", {"data:text/html,x", true, true}, REFUSE},
      {"another host of the scheme", {"toquelin://elsewhere/index.html", true, true}, REFUSE},
      {"browser page", {"about:config", true, true}, REFUSE},
      {"empty address", {"", false, false}, REFUSE},
  };
  for (const NavigationCase& c : cases) {
    // The row's name is printed on failure, and the loop goes on to the remaining rows.
    EXPECT_EQ(decideNavigation(c.request), c.verdict) << c.name;
  }
}

struct NewWindowCase {
  const char* name;
  // The first three values are as in NavigationRequest; then come the mouse button (1 primary, 2
  // middle, 3 secondary, 0 for window.open) and whether Alt or Meta was held.
  NewWindowRequest request;
  NavigationVerdict verdict;
};

// Links asking for a new window, as WebKitGTK reports their clicks.
TEST(NewWindow, SendsTheUsersPrimaryClicksOnOutsideLinksToTheSystemAndRefusesEverythingElse) {
  // No row expects Allow: even the app's help page, which decideNavigation() lets through in
  // place, is refused as a new window.
  constexpr auto OPEN = NavigationVerdict::OpenExternally;
  constexpr auto REFUSE = NavigationVerdict::Refuse;
  const std::vector<NewWindowCase> cases = {
      {"https link", {"https://example.com/a?b=1", true, true, 1, false}, OPEN},
      {"http link", {"http://example.com/", true, true, 1, false}, OPEN},
      {"mailto link", {"mailto:contact@example.com", true, true, 1, false}, OPEN},
      {"tel link", {"tel:+33123456789", true, true, 1, false}, OPEN},
      {"Alt- or Meta-click", {"https://example.com/", true, true, 1, true}, REFUSE},
      {"middle button", {"https://example.com/", true, true, 2, false}, REFUSE},
      {"secondary button", {"https://example.com/", true, true, 3, false}, REFUSE},
      // window.open from a script, even during a click, is not a link.
      {"window.open", {"https://example.com/", false, true, 0, false}, REFUSE},
      {"script calls link.click()", {"https://example.com/", true, false, 1, false}, REFUSE},
      {"script dispatches a click", {"http://127.0.0.1:8080/", true, false, 1, false}, REFUSE},
      {"page of the app", {"toquelin://app/help.html", true, true, 1, false}, REFUSE},
      {"javascript link", {"javascript:alert(1)", true, true, 1, false}, REFUSE},
      {"file link", {"file:///etc/passwd", true, true, 1, false}, REFUSE},
      {"data link", {"data:text/html,x", true, true, 1, false}, REFUSE},
      {"empty address", {"", true, true, 1, false}, REFUSE},
  };
  for (const NewWindowCase& c : cases) {
    EXPECT_EQ(decideNewWindow(c.request), c.verdict) << c.name;
  }
}

TEST(Capture, AllowsOnlyTheMicrophoneAloneForTheAppsPage) {
  const std::string page = "toquelin://app/index.html";
  // The one combination granted; the refusals below vary the devices first, then the page.
  EXPECT_TRUE(allowsCapture({.audio = true, .video = false, .display = false}, page));

  EXPECT_FALSE(allowsCapture({.audio = true, .video = true, .display = false}, page));
  EXPECT_FALSE(allowsCapture({.audio = false, .video = true, .display = false}, page));
  EXPECT_FALSE(allowsCapture({.audio = true, .video = false, .display = true}, page));
  // Asking for no device at all is refused too, so the rule cannot be reduced to "neither video
  // nor display".
  EXPECT_FALSE(allowsCapture({.audio = false, .video = false, .display = false}, page));
  // The devices are acceptable in these last two, so the page's address alone, foreign or empty,
  // must cause the refusal.
  EXPECT_FALSE(
      allowsCapture({.audio = true, .video = false, .display = false}, "https://www.example.com/"));
  EXPECT_FALSE(allowsCapture({.audio = true, .video = false, .display = false}, ""));
}

}  // namespace
}  // namespace toquelin
