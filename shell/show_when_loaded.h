// Shows a window of the app once its web view has loaded its page (see first_frame.h).
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string_view>

namespace toquelin {

// Call once the window holds `view` and the load has been asked; the window is shown and
// presented later, by the load's end, the end of the web process or the bounded wait.
void showWhenLoaded(GtkWidget* window, WebKitWebView* view, std::string_view label);

}  // namespace toquelin
