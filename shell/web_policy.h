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

struct CaptureRequest {
  bool audio;
  bool video;
  bool display;  // screen sharing
};

// Only the microphone alone, asked by a page of the app.
bool allowsCapture(const CaptureRequest& request, std::string_view pageUri);

}  // namespace toquelin
