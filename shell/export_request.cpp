/*
 * Decides how an export request is answered, without touching a dialog or a file. admitExport
 * yields either the CSV to save or a refusal; savedReply, cancelledReply and writeFailedReply word
 * the outcomes of the saving itself, and replyJson writes a reply as JSON.
 */
#include "export_request.h"

#include "addresses.h"
#include "json_writer.h"
#include "session_csv.h"
#include "session_message.h"
#include "user_texts.h"

namespace toquelin {
namespace {

ExportAdmission refuse(std::string_view reason) {
  return {std::nullopt, {ExportOutcome::Failed, say(Text::ExportRefused, {reason})}};
}

}  // namespace

std::string_view outcomeName(ExportOutcome outcome) {
  switch (outcome) {
    case ExportOutcome::Saved:
      return "saved";
    case ExportOutcome::Cancelled:
      return "cancelled";
    case ExportOutcome::Failed:
      return "failed";
  }
  // Only a value outside the enumeration gets here, and it reads as a failure.
  return "failed";
}

std::string replyJson(const ExportReply& reply) {
  return R"({"outcome":)" + jsonString(outcomeName(reply.outcome)) + R"(,"message":)" +
         jsonString(reply.message) + "}";
}

std::optional<std::string> dialogInUseReason(DialogInUse dialog) {
  switch (dialog) {
    case DialogInUse::None:
      return std::nullopt;
    case DialogInUse::Save:
      return say(Text::SaveUnderWay);
    case DialogInUse::Open:
      return say(Text::OpenUnderWay);
  }
  return std::nullopt;
}

ExportAdmission admitExport(std::string_view pageUri, DialogInUse dialog,
                            std::string_view message) {
  // The first check to fail gives the reason; the message is parsed only once the page and the
  // dialog have passed.
  if (pageUri != appUri(MAIN_PAGE_PATH)) return refuse(say(Text::OnlyMainPage));
  if (const std::optional<std::string> busy = dialogInUseReason(dialog)) return refuse(*busy);
  SessionMessage read = readSessionMessage(message);
  if (!read.refusal.empty()) return refuse(read.refusal);
  // The unused refusal is value-initialised, so its outcome reads Saved, the first enumerator:
  // test `csv` before looking at it.
  return {sessionCsv(read.rows, read.language), {}};
}

ExportReply savedReply(std::string_view displayedPath) {
  return {ExportOutcome::Saved, say(Text::Saved, {displayedPath})};
}

ExportReply cancelledReply() { return {ExportOutcome::Cancelled, say(Text::SaveCancelled)}; }

ExportReply writeFailedReply(std::string_view reason) {
  return {ExportOutcome::Failed, say(Text::WriteFailed, {reason})};
}

}  // namespace toquelin
