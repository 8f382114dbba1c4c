#include "show_when_loaded.h"

#include <iostream>

#include "diagnostics.h"
#include "first_frame.h"

namespace toquelin {
namespace {

constexpr const char* STATE_KEY = "toquelin-first-frame";

// Lives as long as the window, which owns it.
struct PendingWindow {
  GtkWidget* window;
  FirstFrameGate gate;
  guint waitSource = 0;

  ~PendingWindow() {
    if (waitSource != 0) g_source_remove(waitSource);
  }

  void handle(FirstFrameEvent event) {
    const FirstFrameStep step = gate.onEvent(event);
    if (!step.show) return;
    if (waitSource != 0 && event != FirstFrameEvent::WaitExpired) g_source_remove(waitSource);
    waitSource = 0;
    if (!step.diagnostic.empty()) writeLine(std::cout, step.diagnostic);
    // The view's first draw waits for the web process's rendering of the loaded page,
    // so the window's first frame is the page rather than an empty background.
    gtk_widget_show_all(window);
    gtk_window_present(GTK_WINDOW(window));
  }
};

void onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer state) {
  if (event == WEBKIT_LOAD_FINISHED) {
    static_cast<PendingWindow*>(state)->handle(FirstFrameEvent::PageLoaded);
  }
}

void onWebProcessTerminated(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer state) {
  static_cast<PendingWindow*>(state)->handle(FirstFrameEvent::WebProcessEnded);
}

gboolean onWaitExpired(gpointer state) {
  static_cast<PendingWindow*>(state)->handle(FirstFrameEvent::WaitExpired);
  return G_SOURCE_REMOVE;
}

}  // namespace

void showWhenLoaded(GtkWidget* window, WebKitWebView* view, std::string_view label) {
  auto* state = new PendingWindow{window, FirstFrameGate(label)};
  g_object_set_data_full(G_OBJECT(window), STATE_KEY, state,
                         [](gpointer data) { delete static_cast<PendingWindow*>(data); });
  state->waitSource = g_timeout_add(FIRST_FRAME_WAIT_MS, onWaitExpired, state);
  // Realizing the hidden window gives the view its size now, so the page is laid out for
  // it while loading, not once more when the window appears.
  gtk_widget_show_all(GTK_WIDGET(view));
  gtk_widget_realize(window);
  g_signal_connect(view, "load-changed", G_CALLBACK(onLoadChanged), state);
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(onWebProcessTerminated), state);
}

}  // namespace toquelin
