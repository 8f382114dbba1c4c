/*
 * Decides on an export request and words the replies. admitExport checks the asking page, then
 * whether a save is under way, and only then reads the message and builds the CSV, so the first
 * failed check gives the reason.
 */
#include "export_request.h"

#include "addresses.h"
#include "session_csv.h"
#include "session_message.h"

namespace toquelin {
namespace {

// Adds the prefix and the full stop, so the reason carries neither.
ExportAdmission refuse(std::string_view reason) {
  return {std::nullopt, {ExportOutcome::Failed, "Export refusé : " + std::string(reason) + "."}};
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
  return "failed";
}

ExportAdmission admitExport(std::string_view pageUri, bool saving, std::string_view message) {
  if (pageUri != appUri(MAIN_PAGE_PATH)) {
    return refuse("seule la page principale de Toquelin peut le demander");
  }
  if (saving) return refuse("un enregistrement est déjà en cours");
  SessionMessage read = readSessionMessage(message);
  if (!read.refusal.empty()) return refuse(read.refusal);
  // The empty reply's outcome is Saved, the enum's zero, so refusal means something only when csv
  // is empty.
  return {sessionCsv(read.rows), {}};
}

ExportReply savedReply(std::string_view displayedPath) {
  return {ExportOutcome::Saved, "Fichier enregistré : " + std::string(displayedPath)};
}

ExportReply cancelledReply() { return {ExportOutcome::Cancelled, "Enregistrement annulé."}; }

ExportReply writeFailedReply(std::string_view reason) {
  return {ExportOutcome::Failed,
          "Impossible d'enregistrer le fichier : " + std::string(reason) + "."};
}

}  // namespace toquelin
