// What the shell answers the page's request to open a session file: the decisions, apart
// from the dialog and the reading that carry them out. Each reply is the JSON text the
// page's promise resolves to: { outcome: 'opened', rows, message }, { outcome: 'cancelled' }
// or { outcome: 'failed', message }, the message in the shell's language.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "export_request.h"
#include "session_row.h"

namespace toquelin {

// The name under which the main window's page posts the request
// (window.webkit.messageHandlers.sessionFile).
inline constexpr std::string_view OPEN_HANDLER_NAME = "sessionFile";

// The reply that refuses the request, or nothing when the dialog may open: only the main
// page of the app may ask, while no file dialog is open, with { kind: 'openSessionFile' }.
std::optional<std::string> openRefusal(std::string_view pageUri, DialogInUse dialog,
                                       std::string_view message);

// The rows of the file shown as `shownPath`, with the page's field names.
std::string openedReply(const std::vector<SessionRow>& rows, std::string_view shownPath);
std::string openCancelledReply();
// The file `fileName` could not be read or was refused, for `reason`.
std::string openFailedReply(std::string_view fileName, std::string_view reason);
// The dialog was answered without a file (a location it cannot name as one).
std::string nothingChosenReply();

}  // namespace toquelin
