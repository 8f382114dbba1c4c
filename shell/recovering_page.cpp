#include "recovering_page.h"

#include <iostream>

#include "accessible_names.h"
#include "diagnostics.h"
#include "owned.h"
#include "page_recovery.h"
#include "texts.h"

namespace toquelin {
namespace {

constexpr const char* STATE_KEY = "toquelin-page-recovery";

// Lives as long as the window, which owns it. The view stays the window's own child
// while it shows: inside a GtkStack, the window's first frame showed its empty background
// before the page, while a view that is the window's child makes that frame wait for the
// page. The message is swapped in only when needed; both are held here while out.
struct RecoveringPage {
  GtkContainer* window;
  WebKitWebView* view;
  Owned<GtkWidget> heldView;
  Owned<GtkWidget> message;
  // The message's box, which a screen reader reads as an alert with its title and sentence.
  GtkWidget* alert;
  GtkWidget* titleLabel;
  GtkWidget* textLabel;
  GtkWidget* reloadButton;
  GtkWidget* leaveButton;
  PageRecovery recovery;
  std::function<std::string()> pageUri;
  RecoveryTexts texts;
  std::function<void()> leave;

  void showInWindow(GtkWidget* shown) {
    GtkWidget* current = gtk_bin_get_child(GTK_BIN(window));
    if (current == shown) return;
    if (current != nullptr) gtk_container_remove(window, current);
    gtk_container_add(window, shown);
  }

  // A fresh start, as at launch: WebKit gives the view a new web process for it.
  void reload() {
    showInWindow(GTK_WIDGET(view));
    webkit_web_view_load_uri(view, pageUri().c_str());
  }

  // The view would only show the dead process's last picture, or nothing.
  // It takes the view's size, which is what sizes a window that cannot be resized.
  void showMessage() {
    gtk_widget_set_size_request(message.get(), gtk_widget_get_allocated_width(GTK_WIDGET(view)),
                                gtk_widget_get_allocated_height(GTK_WIDGET(view)));
    showInWindow(message.get());
    gtk_widget_grab_focus(reloadButton);
  }

  void writeTexts() {
    const Owned<char> title(
        g_markup_printf_escaped("<span size='x-large' weight='bold'>%s</span>", _(texts.title)));
    gtk_label_set_markup(GTK_LABEL(titleLabel), title.get());
    gtk_label_set_text(GTK_LABEL(textLabel), _(texts.text));
    gtk_button_set_label(GTK_BUTTON(reloadButton), _(RELOAD_LABEL));
    gtk_button_set_label(GTK_BUTTON(leaveButton), _(texts.leaveLabel));
    presentAsAlert(alert, _(texts.title), _(texts.text));
  }
};

RecoveringPage* recoveringPageOf(GtkWidget* window) {
  return static_cast<RecoveringPage*>(g_object_get_data(G_OBJECT(window), STATE_KEY));
}

WebProcessEnd endOf(WebKitWebProcessTerminationReason reason) {
  switch (reason) {
    case WEBKIT_WEB_PROCESS_CRASHED:
      return WebProcessEnd::Crashed;
    case WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT:
      return WebProcessEnd::ExceededMemoryLimit;
    case WEBKIT_WEB_PROCESS_TERMINATED_BY_API:
      return WebProcessEnd::TerminatedByShell;
  }
  return WebProcessEnd::Crashed;
}

void onWebProcessTerminated(WebKitWebView*, WebKitWebProcessTerminationReason reason,
                            gpointer state) {
  auto* page = static_cast<RecoveringPage*>(state);
  const RecoveryStep step =
      page->recovery.onWebProcessEnded(endOf(reason), PageRecovery::Clock::now());
  writeLine(std::cout, step.diagnostic);
  switch (step.action) {
    case RecoveryAction::Reload:
      page->reload();
      return;
    case RecoveryAction::ShowMessage:
      page->showMessage();
      return;
  }
}

void onReloadClicked(GtkButton*, gpointer state) {
  auto* page = static_cast<RecoveringPage*>(state);
  writeLine(std::cout, page->recovery.onReloadChosen(PageRecovery::Clock::now()));
  page->reload();
}

void onLeaveClicked(GtkButton*, gpointer state) { static_cast<RecoveringPage*>(state)->leave(); }

GtkWidget* label() {
  GtkWidget* widget = gtk_label_new(nullptr);
  gtk_label_set_line_wrap(GTK_LABEL(widget), TRUE);
  gtk_label_set_max_width_chars(GTK_LABEL(widget), 50);
  gtk_label_set_justify(GTK_LABEL(widget), GTK_JUSTIFY_CENTER);
  return widget;
}

// The message: a title, a sentence and two buttons, centred in the window.
GtkWidget* messagePanel(const RecoveringPage& page) {
  GtkWidget* panel = page.alert;
  gtk_widget_set_halign(panel, GTK_ALIGN_CENTER);
  gtk_widget_set_valign(panel, GTK_ALIGN_CENTER);
  gtk_container_add(GTK_CONTAINER(panel), page.titleLabel);
  gtk_container_add(GTK_CONTAINER(panel), page.textLabel);
  GtkWidget* buttons = gtk_button_box_new(GTK_ORIENTATION_HORIZONTAL);
  gtk_button_box_set_layout(GTK_BUTTON_BOX(buttons), GTK_BUTTONBOX_CENTER);
  gtk_box_set_spacing(GTK_BOX(buttons), 12);
  gtk_container_add(GTK_CONTAINER(buttons), page.reloadButton);
  gtk_container_add(GTK_CONTAINER(buttons), page.leaveButton);
  gtk_container_add(GTK_CONTAINER(panel), buttons);
  return panel;
}

}  // namespace

void addRecoveringPage(GtkWidget* window, WebKitWebView* view, std::string_view windowLabel,
                       std::function<std::string()> pageUri, RecoveryTexts texts,
                       std::function<void()> leave) {
  GtkWidget* reloadButton = gtk_button_new_with_mnemonic("");
  GtkWidget* leaveButton = gtk_button_new_with_mnemonic("");
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));

  auto* state = new RecoveringPage{GTK_CONTAINER(window),
                                   view,
                                   Owned<GtkWidget>(GTK_WIDGET(g_object_ref(view))),
                                   nullptr,
                                   gtk_box_new(GTK_ORIENTATION_VERTICAL, 18),
                                   label(),
                                   label(),
                                   reloadButton,
                                   leaveButton,
                                   PageRecovery(windowLabel),
                                   std::move(pageUri),
                                   texts,
                                   std::move(leave)};
  state->writeTexts();
  // The panel centred in a page of the view's size.
  GtkWidget* panel = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  gtk_box_pack_start(GTK_BOX(panel), messagePanel(*state), TRUE, TRUE, 0);
  gtk_widget_show_all(panel);
  state->message.reset(GTK_WIDGET(g_object_ref_sink(panel)));
  g_object_set_data_full(G_OBJECT(window), STATE_KEY, state,
                         [](gpointer data) { delete static_cast<RecoveringPage*>(data); });
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(onWebProcessTerminated), state);
  g_signal_connect(reloadButton, "clicked", G_CALLBACK(onReloadClicked), state);
  g_signal_connect(leaveButton, "clicked", G_CALLBACK(onLeaveClicked), state);
}

void retranslateRecoveringPage(GtkWidget* window) {
  if (RecoveringPage* page = recoveringPageOf(window)) page->writeTexts();
}

}  // namespace toquelin
