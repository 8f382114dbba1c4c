// The session's export: the main window's page posts its answers, the user picks where the
// CSV file goes in the desktop's own save dialog, and the page is told how it went.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace toquelin {

// Lets the page of `view`, shown in `window`, ask for the export. Where WebKitGTK cannot
// answer a page's message (before 2.40) the export is unavailable, with a line saying so.
void offerSessionExport(GtkWindow* window, WebKitWebView* view);

}  // namespace toquelin
