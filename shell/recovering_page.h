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

// Puts `view`, which shows the page `pageUri`, in a widget that also holds the message;
// returns that widget, to be put in the window in the view's place. `windowLabel` names
// the window in the diagnostic lines.
GtkWidget* recoveringPage(WebKitWebView* view, std::string_view windowLabel, std::string pageUri,
                          RecoveryMessage message);

}  // namespace toquelin
