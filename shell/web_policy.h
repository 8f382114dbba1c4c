// What the web views may load and what the pages may ask for.
#pragma once

#include <string_view>

namespace toquelin {

enum class NavigationVerdict {
  Allow,           // load it in the view
  OpenExternally,  // refuse it here and hand it to the system's default handler
  Refuse,
};

// `userInitiated`: the navigation comes from a click or another user gesture.
// The view never leaves the app's own pages; outside links the user follows go to
// the system, and nothing else is loaded.
NavigationVerdict decideNavigation(std::string_view uri, bool userInitiated);

// A request for a new window. WebKitGTK asks it for a link that wants one (target "_blank"),
// with the click's button and keys; Ctrl- and Shift-clicks on other links come as
// ordinary navigations.
struct NewWindowRequest {
  std::string_view uri;
  bool linkClicked;  // a click on a link, by the user
  unsigned button;   // 1 primary, 2 middle, 3 secondary
  bool altOrMeta;    // Alt or Meta held: the click is left alone
};

// No page opens a window: an outside link clicked with the primary button goes to the
// system, anything else is refused.
NavigationVerdict decideNewWindow(const NewWindowRequest& request);

struct CaptureRequest {
  bool audio;
  bool video;
  bool display;  // screen sharing
};

// Only the microphone alone, asked by a page of the app.
bool allowsCapture(const CaptureRequest& request, std::string_view pageUri);

}  // namespace toquelin
