// What the web views may load and what the pages may ask for.
#pragma once

#include <string_view>

namespace toquelin {

enum class NavigationVerdict {
  Allow,           // load it in the view
  OpenExternally,  // refuse it here and hand it to the system's default handler
  Refuse,
};

// A navigation of a view, as WebKitGTK reports it.
struct NavigationRequest {
  std::string_view uri;
  bool linkClicked;  // a click on a link, by the user or by a script (link.click())
  bool userGesture;  // a real input event of the user started it
};

// The view never leaves the app's own pages; an outside link the user clicks goes to the
// system, and nothing else is loaded: a page script cannot push the user to another
// program without a click.
NavigationVerdict decideNavigation(const NavigationRequest& request);

// A request for a new window. WebKitGTK asks it for a link that wants one (target "_blank"),
// with the click's button and keys; Ctrl- and Shift-clicks on other links come as
// ordinary navigations.
struct NewWindowRequest {
  std::string_view uri;
  bool linkClicked;  // a click on a link, by the user or by a script
  bool userGesture;  // a real input event of the user started it
  unsigned button;   // 1 primary, 2 middle, 3 secondary
  bool altOrMeta;    // Alt or Meta held: the click is left alone
};

// No page opens a window: an outside link the user clicks with the primary button goes to
// the system, anything else is refused.
NavigationVerdict decideNewWindow(const NewWindowRequest& request);

struct CaptureRequest {
  bool audio;
  bool video;
  bool display;  // screen sharing
};

// Only the microphone alone, asked by a page of the app.
bool allowsCapture(const CaptureRequest& request, std::string_view pageUri);

}  // namespace toquelin
