/*
 * Loads the PNG icons from the program's GResource data, one per listed size, and gives GTK those
 * that load as the default for its windows. A size that fails is logged and left out, so the
 * others still serve.
 */
#include "window_icons.h"

#include <gtk/gtk.h>

#include <array>
#include <iostream>
#include <string>
#include <vector>

#include "diagnostics.h"
#include "owned.h"

namespace toquelin {
namespace {

constexpr std::array<int, 6> ICON_SIZES = {16, 24, 32, 48, 64, 256};

}  // namespace

void setDefaultWindowIcons() {
  std::vector<Owned<GdkPixbuf>> icons;
  for (const int size : ICON_SIZES) {
    const std::string path =
        "/fr/toquelin/Toquelin/icons/toquelin-" + std::to_string(size) + ".png";
    GError* rawError = nullptr;
    Owned<GdkPixbuf> icon(gdk_pixbuf_new_from_resource(path.c_str(), &rawError));
    if (icon) {
      icons.push_back(std::move(icon));
    } else {
      // A null pixbuf comes with the error set, so its message can be read here; `error` then
      // frees it.
      const Owned<GError> error(rawError);
      writeLine(std::cerr, "Icône illisible " + path + " : " + error->message);
    }
  }
  // GTK keeps its own references; the list only lends ours.
  GList* list = nullptr;
  for (const Owned<GdkPixbuf>& icon : icons) list = g_list_append(list, icon.get());
  const Owned<GList> lent(list);
  gtk_window_set_default_icon_list(lent.get());
}

}  // namespace toquelin
