// The least a WebKitGTK window can do: one view, one line of page, the same load-finished
// line as the benchmark build of Toquelin. Its start time is the floor under any program
// built on this platform, measured beside Toquelin and Chromium.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <iostream>

namespace {

constexpr int VIEW_WIDTH = 1200;
constexpr int VIEW_HEIGHT = 700;

void reportLoad(WebKitWebView*, WebKitLoadEvent event, gpointer) {
  if (event == WEBKIT_LOAD_FINISHED) std::cerr << "Page principale chargée" << std::endl;
}

}  // namespace

int main() {
  gtk_init(nullptr, nullptr);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  // Painted like Toquelin's view, without GL compositing.
  WebKitSettings* settings = webkit_settings_new();
  webkit_settings_set_hardware_acceleration_policy(settings,
                                                   WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  GtkWidget* view = webkit_web_view_new_with_settings(settings);
  g_object_unref(settings);
  gtk_widget_set_size_request(view, VIEW_WIDTH, VIEW_HEIGHT);
  gtk_container_add(GTK_CONTAINER(window), view);
  g_signal_connect(view, "load-changed", G_CALLBACK(reportLoad), nullptr);
  webkit_web_view_load_html(WEBKIT_WEB_VIEW(view), "<p>Toquelin</p>", nullptr);
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
