// A window's page that outlives the end of its web process (see page_recovery.h): the
// page is loaded afresh, or a message takes its place with a way to reload or to leave.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <string>
#include <string_view>

#include "window_texts.h"

namespace toquelin {

// Puts `view`, which shows the page at the address `pageUri` gives at the time, in `window`,
// whose child the message `texts` replaces when the page cannot be brought back, with a
// button that runs `leave`. `windowLabel` names the window in the diagnostic lines.
void addRecoveringPage(GtkWidget* window, WebKitWebView* view, std::string_view windowLabel,
                       std::function<std::string()> pageUri, RecoveryTexts texts,
                       std::function<void()> leave);

// Writes the message of `window` again in the language _() gives now.
void retranslateRecoveringPage(GtkWidget* window);

}  // namespace toquelin
