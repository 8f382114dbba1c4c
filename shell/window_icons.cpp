#include "window_icons.h"

#include <gtk/gtk.h>

#include <array>
#include <iostream>
#include <string>

#include "diagnostics.h"
#include "gobject_ptr.h"

namespace toquelin {
namespace {

constexpr std::array<int, 6> ICON_SIZES = {16, 24, 32, 48, 64, 256};

}  // namespace

void setDefaultWindowIcons() {
  GList* icons = nullptr;
  for (const int size : ICON_SIZES) {
    const std::string path =
        "/fr/toquelin/Toquelin/icons/toquelin-" + std::to_string(size) + ".png";
    GError* rawError = nullptr;
    GdkPixbuf* icon = gdk_pixbuf_new_from_resource(path.c_str(), &rawError);
    if (icon) {
      icons = g_list_append(icons, icon);
    } else {
      GErrorPtr error(rawError);
      writeLine(std::cerr, "Icône illisible " + path + " : " + error->message);
    }
  }
  gtk_window_set_default_icon_list(icons);
  g_list_free_full(icons, g_object_unref);
}

}  // namespace toquelin
