/*
 * Saves a page's session as a CSV file, or opens one for it, through the desktop's file dialogs. A
 * page message is checked first: a refused one is answered at once, otherwise its answer callback
 * is kept and a dialog is shown without blocking. The dialog's response then writes or reads the
 * chosen file, and the page is told the outcome. One object per view holds the dialog, its
 * purpose, the callback and the CSV text between those two moments, and clears them before it
 * answers.
 */
#include "session_files.h"

#include <iostream>
#include <memory>
#include <string>
#include <utility>

#include "diagnostics.h"
#include "export_request.h"
#include "file_reader.h"
#include "file_writer.h"
#include "open_request.h"
#include "owned.h"
#include "session_csv.h"
#include "session_file.h"
#include "user_texts.h"
#include "webkit_versions.h"

namespace toquelin {
namespace {

// The documents folder where there is one, else the home folder.
const char* suggestedFolder() {
  // GLib owns both returned strings, so callers must not free them. The documents lookup can give
  // null, hence the test before g_file_test.
  const char* documents = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
  if (documents && g_file_test(documents, G_FILE_TEST_IS_DIR)) return documents;
  return g_get_home_dir();
}

std::string todaysCsvName() {
  // Local time, so the name carries the user's own day: at 00:30 on 8 March in Paris, UTC is still
  // at 7 March.
  const Owned<GDateTime> now(g_date_time_new_now_local());
  return suggestedCsvName(g_date_time_get_year(now.get()), g_date_time_get_month(now.get()),
                          g_date_time_get_day_of_month(now.get()));
}

// Session files as a filter of the open dialog: by name, and by type where the desktop
// knows it (the portal's dialog takes both).
void offerCsvFilter(GtkFileChooser* chooser) {
  GtkFileFilter* filter = gtk_file_filter_new();
  gtk_file_filter_set_name(filter, say(Text::CsvFilterName).c_str());
  // Patterns are case-sensitive, so both spellings are listed; a file has to match only one of the
  // filter's rules.
  gtk_file_filter_add_pattern(filter, "*.csv");
  gtk_file_filter_add_pattern(filter, "*.CSV");
  gtk_file_filter_add_mime_type(filter, "text/csv");
  // The chooser takes the filter's floating reference.
  gtk_file_chooser_add_filter(chooser, filter);
}

// One main window's session files: at most one dialog open at a time.
class SessionFiles {
 public:
  SessionFiles(GtkWindow* window, WebKitWebView* view) : window_(window), view_(view) {}

  // The admission is given inUse_ because going ahead during a dialog would replace the csv_ and
  // answer_ that its finish() still needs. A refusal goes to this message's own callback and
  // leaves both members untouched.
  void onExportMessage(std::string_view json, AnswerPage answer) {
    ExportAdmission admission = admitExport(pageUri(), inUse_, json);
    if (!admission.csv) {
      answer(replyJson(admission.refusal));
      return;
    }
    csv_ = std::move(*admission.csv);
    answer_ = std::move(answer);
    openDialog(DialogInUse::Save);
  }

  void onOpenMessage(std::string_view json, AnswerPage answer) {
    // The refusal is already the reply's text, so it is sent without replyJson.
    if (const std::optional<std::string> refusal = openRefusal(pageUri(), inUse_, json)) {
      answer(*refusal);
      return;
    }
    answer_ = std::move(answer);
    openDialog(DialogInUse::Open);
  }

 private:
  // WebKitGTK gives null while nothing is loaded, and a std::string must not be built from null.
  std::string pageUri() const {
    const char* uri = webkit_web_view_get_uri(view_);
    return uri ? uri : "";
  }

  void openDialog(DialogInUse purpose) {
    inUse_ = purpose;
    const bool saving = purpose == DialogInUse::Save;
    // GTK does not keep a native dialog alive by itself, so dialog_ must hold this reference until
    // the response arrives.
    dialog_.reset(gtk_file_chooser_native_new(
        say(saving ? Text::SaveDialogTitle : Text::OpenDialogTitle).c_str(), window_,
        saving ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN,
        say(saving ? Text::SaveButton : Text::OpenButton).c_str(),
        say(Text::CancelButton).c_str()));
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog_.get());
    gtk_file_chooser_set_current_folder(chooser, suggestedFolder());
    if (saving) {
      gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
      gtk_file_chooser_set_current_name(chooser, todaysCsvName().c_str());
    } else {
      offerCsvFilter(chooser);
    }
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog_.get()), TRUE);
    g_signal_connect(dialog_.get(), "response", G_CALLBACK(onResponse), this);
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog_.get()));
  }

  // Responses other than ACCEPT, such as closing the dialog, count as cancelling.
  static void onResponse(GtkNativeDialog*, gint response, gpointer self) {
    static_cast<SessionFiles*>(self)->finish(response == GTK_RESPONSE_ACCEPT);
  }

  // The reply is built first, because save() and open() still read the dialog, and save() reads
  // csv_. The members are reset before the answer is sent, so whatever the callback sets off finds
  // no dialog in use.
  void finish(bool accepted) {
    const std::string reply = inUse_ == DialogInUse::Save
                                  ? replyJson(accepted ? save() : cancelledReply())
                                  : (accepted ? open() : openCancelledReply());
    // As the toolkit's own documentation does it, from the response itself.
    dialog_.reset();
    inUse_ = DialogInUse::None;
    // clear() alone keeps the capacity; shrink_to_fit asks for the memory of a large export back.
    csv_.clear();
    csv_.shrink_to_fit();
    const AnswerPage answer = std::exchange(answer_, nullptr);
    answer(reply);
  }

  ExportReply save() {
    const Owned<char> path(gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog_.get())));
    // A location without a local path gives null here, and writeWholeFile needs a path.
    if (!path) return writeFailedReply(say(Text::FolderNotLocal));
    const WriteOutcome outcome = writeWholeFile(path.get(), csv_);
    if (!outcome.written) return writeFailedReply(outcome.failure);
    // File names need not be UTF-8, so the page gets a display form while the write uses the raw
    // path.
    const Owned<char> shown(g_filename_display_name(path.get()));
    return savedReply(shown.get());
  }

  std::string open() {
    const Owned<GFile> file(gtk_file_chooser_get_file(GTK_FILE_CHOOSER(dialog_.get())));
    if (!file) return nothingChosenReply();
    const ChosenFile chosen = readChosenFile(file.get(), MAX_SESSION_FILE_BYTES);
    if (!chosen.failure.empty()) return openFailedReply(chosen.shownName, chosen.failure);
    const SessionFile read = readSessionFile(chosen.bytes, chosen.facts);
    if (!read.refusal.empty()) return openFailedReply(chosen.shownName, read.refusal);
    return openedReply(read.rows, chosen.shownPath);
  }

  GtkWindow* window_;
  WebKitWebView* view_;
  DialogInUse inUse_ = DialogInUse::None;
  Owned<GtkFileChooserNative> dialog_;  // while the user chooses
  AnswerPage answer_;
  std::string csv_;  // to be saved
};

}  // namespace

void offerSessionFiles(GtkWindow* window, WebKitWebView* view) {
  // Lives as long as the view, whose messages it answers.
  auto* files = new SessionFiles(window, view);
  // The view's destruction deletes the object. Call this once per view: setting the same key again
  // would delete the object that the first handlers still point to.
  g_object_set_data_full(
      G_OBJECT(view), "toquelin-session-files", files,
      +[](gpointer data) { delete static_cast<SessionFiles*>(data); });
  const bool exportOffered =
      handlePageMessages(view, std::string(EXPORT_HANDLER_NAME).c_str(), AnswerForm::Value,
                         [files](std::string_view json, AnswerPage answer) {
                           files->onExportMessage(json, std::move(answer));
                         });
  // A session's rows can take megabytes: they reach the page as text, which it reads.
  const bool openOffered =
      handlePageMessages(view, std::string(OPEN_HANDLER_NAME).c_str(), AnswerForm::Text,
                         [files](std::string_view json, AnswerPage answer) {
                           files->onOpenMessage(json, std::move(answer));
                         });
  if (!exportOffered || !openOffered) {
    writeLine(std::cout,
              "Export et ouverture de séance indisponibles : ils demandent WebKitGTK 2.40 ou plus "
              "récent");
  }
}

}  // namespace toquelin
