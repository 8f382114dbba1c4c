// The session's files: the main window's page posts its answers and the user picks where the
// CSV file goes in the desktop's own save dialog; or the page asks for a session file and the
// user picks one in the desktop's open dialog, which the shell reads and checks. Either way
// the page is told how it went. One dialog at a time.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace toquelin {

// Lets the page of `view`, shown in `window`, ask for the export and the opening. Where
// WebKitGTK cannot answer a page's message (before 2.40) both are unavailable, with a line
// saying so.
void offerSessionFiles(GtkWindow* window, WebKitWebView* view);

}  // namespace toquelin
