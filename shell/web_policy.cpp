#include "web_policy.h"

#include "addresses.h"

namespace toquelin {

NavigationVerdict decideNavigation(const NavigationRequest& request) {
  const std::string_view uri = request.uri;
  if (isAppUri(uri)) return NavigationVerdict::Allow;
  // The help panel empties its frame by loading a blank document. WebKitGTK does not
  // tell which frame a navigation targets, so the blank document is allowed in all.
  if (uri == "about:blank" || uri == "about:srcdoc") return NavigationVerdict::Allow;
  const bool clickedByUser = request.linkClicked && request.userGesture;
  if (clickedByUser && isOpenableExternalAddress(uri)) return NavigationVerdict::OpenExternally;
  return NavigationVerdict::Refuse;
}

NavigationVerdict decideNewWindow(const NewWindowRequest& request) {
  const bool primaryClick =
      request.linkClicked && request.userGesture && request.button == 1 && !request.altOrMeta;
  if (primaryClick && isOpenableExternalAddress(request.uri)) {
    return NavigationVerdict::OpenExternally;
  }
  return NavigationVerdict::Refuse;
}

bool allowsCapture(const CaptureRequest& request, std::string_view pageUri) {
  return request.audio && !request.video && !request.display && isAppUri(pageUri);
}

}  // namespace toquelin
