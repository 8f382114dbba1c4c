#include "accessible_names.h"

#include <string>

namespace toquelin {
namespace {

void nameIfMenuBar(GtkWidget* widget, gpointer name) {
  if (GTK_IS_MENU_BAR(widget))
    atk_object_set_name(gtk_widget_get_accessible(widget), static_cast<const char*>(name));
}

}  // namespace

void nameMenuBar(GtkWidget* window, const char* name) {
  // The window makes its menu bar as an internal child, which only forall reaches, once
  // it is realized.
  g_signal_connect(window, "realize", G_CALLBACK(+[](GtkWidget* realized, gpointer text) {
                     gtk_container_forall(GTK_CONTAINER(realized), nameIfMenuBar, text);
                   }),
                   const_cast<char*>(name));
}

void presentAsAlert(GtkWidget* panel, std::string_view title, std::string_view text) {
  AtkObject* accessible = gtk_widget_get_accessible(panel);
  atk_object_set_role(accessible, ATK_ROLE_ALERT);
  atk_object_set_name(accessible, std::string(title).c_str());
  atk_object_set_description(accessible, std::string(text).c_str());
}

}  // namespace toquelin
