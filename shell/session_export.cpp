/*
 * Carries an export from the page's message to the page's answer. An admitted message leaves its
 * CSV text and its answer callback in the SessionExport object while the save dialog is open; the
 * dialog's response then writes the file or cancels, answers the page and clears that state. A
 * refused message is answered at once. The object is tied to the view, and its handlers hold plain
 * pointers to it.
 */
#include "session_export.h"

#include <iostream>
#include <memory>
#include <string>
#include <utility>

#include "diagnostics.h"
#include "export_request.h"
#include "file_writer.h"
#include "owned.h"
#include "session_csv.h"
#include "webkit_versions.h"

namespace toquelin {
namespace {

constexpr const char* DIALOG_TITLE = "Enregistrer la séance";

// The documents folder where there is one, else the home folder.
const char* suggestedFolder() {
  // GLib owns both strings, so neither is freed here; this one is null where no such folder is
  // set.
  const char* documents = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
  if (documents && g_file_test(documents, G_FILE_TEST_IS_DIR)) return documents;
  return g_get_home_dir();
}

std::string todaysCsvName() {
  const Owned<GDateTime> now(g_date_time_new_now_local());
  return suggestedCsvName(g_date_time_get_year(now.get()), g_date_time_get_month(now.get()),
                          g_date_time_get_day_of_month(now.get()));
}

// One main window's export: at most one save dialog open at a time.
class SessionExport {
 public:
  SessionExport(GtkWindow* window, WebKitWebView* view) : window_(window), view_(view) {}

  void onMessage(std::string_view json, AnswerPage answer) {
    const char* pageUri = webkit_web_view_get_uri(view_);
    // The admission is told whether a dialog is open. A refusal returns before csv_ and answer_
    // are touched, so an export in progress keeps its own.
    ExportAdmission admission = admitExport(pageUri ? pageUri : "", dialog_ != nullptr, json);
    if (!admission.csv) {
      reply(answer, admission.refusal);
      return;
    }
    csv_ = std::move(*admission.csv);
    answer_ = std::move(answer);
    openDialog();
  }

 private:
  static void reply(const AnswerPage& answer, const ExportReply& exportReply) {
    answer({{"outcome", std::string(outcomeName(exportReply.outcome))},
            {"message", exportReply.message}});
  }

  void openDialog() {
    dialog_.reset(gtk_file_chooser_native_new(DIALOG_TITLE, window_, GTK_FILE_CHOOSER_ACTION_SAVE,
                                              "_Enregistrer", "_Annuler"));
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog_.get());
    gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
    gtk_file_chooser_set_current_folder(chooser, suggestedFolder());
    gtk_file_chooser_set_current_name(chooser, todaysCsvName().c_str());
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog_.get()), TRUE);
    g_signal_connect(dialog_.get(), "response", G_CALLBACK(onResponse), this);
    // Returns at once; the choice comes later through the response signal, which is why the text
    // and the callback are kept in members.
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog_.get()));
  }

  static void onResponse(GtkNativeDialog*, gint response, gpointer self) {
    static_cast<SessionExport*>(self)->finish(response);
  }

  void finish(gint response) {
    // Any response other than acceptance counts as a cancellation. The save must come before the
    // dialog is reset, since it reads the path from it.
    const ExportReply result = response == GTK_RESPONSE_ACCEPT ? save() : cancelledReply();
    reply(answer_, result);
    answer_ = nullptr;
    csv_.clear();
    // clear() alone may keep the capacity; this asks for the memory back.
    csv_.shrink_to_fit();
    // As the toolkit's own documentation does it, from the response itself.
    dialog_.reset();
  }

  ExportReply save() {
    // Null when the chosen place has no local path.
    const Owned<char> path(gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog_.get())));
    if (!path) return writeFailedReply("le dossier choisi n'est pas sur cet ordinateur");
    const WriteOutcome outcome = writeWholeFile(path.get(), csv_);
    if (!outcome.written) return writeFailedReply(outcome.failure);
    // A file name may hold bytes that are not UTF-8: the reply gets a displayable form, while the
    // file is written under the exact path.
    const Owned<char> shown(g_filename_display_name(path.get()));
    return savedReply(shown.get());
  }

  GtkWindow* window_;
  WebKitWebView* view_;
  Owned<GtkFileChooserNative> dialog_;  // while the user chooses
  AnswerPage answer_;
  std::string csv_;
};

}  // namespace

void offerSessionExport(GtkWindow* window, WebKitWebView* view) {
  // Lives as long as the view, whose messages it answers.
  auto* session = new SessionExport(window, view);
  // The view deletes the object when it is finalized, or if this key is set again.
  g_object_set_data_full(
      G_OBJECT(view), "toquelin-session-export", session,
      +[](gpointer data) { delete static_cast<SessionExport*>(data); });
  const bool offered = handlePageMessages(view, std::string(EXPORT_HANDLER_NAME).c_str(),
                                          [session](std::string_view json, AnswerPage answer) {
                                            session->onMessage(json, std::move(answer));
                                          });
  if (!offered) {
    writeLine(std::cout,
              "Export de la séance indisponible : il demande WebKitGTK 2.40 ou plus récent");
  }
}

}  // namespace toquelin
