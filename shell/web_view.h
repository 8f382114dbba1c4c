// Web views for the app's pages, with the app's policies wired in.
#pragma once

#include <webkit2/webkit2.h>

#include "owned.h"

namespace toquelin {

// The shared context: ephemeral (nothing written to disk), serving the app's scheme,
// and refusing every download.
Owned<WebKitWebContext> createAppContext();

// A view on `context` with the page facilities turned on, navigation, new windows and
// permissions restricted (outside links go to the system), no inspector and no context
// menu. Returns a floating widget.
WebKitWebView* createAppView(WebKitWebContext* context, bool controlledByAutomation);

}  // namespace toquelin
