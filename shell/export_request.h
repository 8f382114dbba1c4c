// What the shell answers the page's request to export its session: the decisions, apart
// from the dialog and the toolkit that carry them out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace toquelin {

// The name under which the main window's page posts the request
// (window.webkit.messageHandlers.sessionExport).
inline constexpr std::string_view EXPORT_HANDLER_NAME = "sessionExport";

// The one file dialog a window shows at a time, if any.
enum class DialogInUse { None, Save, Open };

enum class ExportOutcome { Saved, Cancelled, Failed };

// What the page's promise resolves to: { outcome: 'saved' | 'cancelled' | 'failed',
// message }, the message in the shell's language.
struct ExportReply {
  ExportOutcome outcome;
  std::string message;
};

std::string_view outcomeName(ExportOutcome outcome);
// The reply as the JSON text the page's promise resolves to.
std::string replyJson(const ExportReply& reply);

// A request the shell takes: the CSV to offer for saving. Otherwise the reply that
// refuses it.
struct ExportAdmission {
  std::optional<std::string> csv;
  ExportReply refusal;
};

// Only the main page of the app may ask, while no file dialog is open, with a message that
// passes every check.
ExportAdmission admitExport(std::string_view pageUri, DialogInUse dialog, std::string_view message);

// Why the window's dialog keeps a new request waiting, or nothing.
std::optional<std::string> dialogInUseReason(DialogInUse dialog);

ExportReply savedReply(std::string_view displayedPath);
ExportReply cancelledReply();
ExportReply writeFailedReply(std::string_view reason);

}  // namespace toquelin
