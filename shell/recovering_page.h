// A window's page that outlives the end of its web process (see page_recovery.h): the
// page is loaded afresh, or a message takes its place with a way to reload or to leave.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <string>
#include <string_view>

namespace toquelin {

struct RecoveryMessage {
  std::string_view title;
  std::string_view text;
  std::string_view leaveLabel;  // with its mnemonic, as "_Quitter"
  std::function<void()> leave;
};

// Puts `view`, which shows the page `pageUri`, in `window`, whose child the message
// replaces when the page cannot be brought back. `windowLabel` names the window in the
// diagnostic lines.
void addRecoveringPage(GtkWidget* window, WebKitWebView* view, std::string_view windowLabel,
                       std::string pageUri, RecoveryMessage message);

}  // namespace toquelin
