// What a screen reader hears of the shell's own widgets, where GTK gives no name or
// role of itself: the main window's menu bar, and the message that takes a page's place.
#pragma once

#include <gtk/gtk.h>

#include <string_view>

namespace toquelin {

// Names the menu bar that GtkApplicationWindow makes for `window`, once it has one;
// `name` lives as long as the program.
void nameMenuBar(GtkWidget* window, const char* name);

// Presents `panel` as an alert titled `title` and described by `text`, so that it is
// read when the focus lands inside it.
void presentAsAlert(GtkWidget* panel, std::string_view title, std::string_view text);

}  // namespace toquelin
