// The link diversion: a user script in every frame of a view, and its open-address handler.
#pragma once

#include <webkit2/webkit2.h>

namespace toquelin {

// Installs the script and the handler on `view`'s content manager. Messages are
// obeyed only while `view` shows a page of the app.
void installLinkDiversion(WebKitWebView* view);

}  // namespace toquelin
