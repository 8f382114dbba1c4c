// The window's menu bar, built from the menus of menu_handler.h in the language _() gives
// now: an item of "Aide" runs the action app.menu with its id, an item of the language menu
// app.language with its language's code, as a radio item of that action's state.
#pragma once

#include <gtk/gtk.h>

#include "owned.h"

namespace toquelin {

inline constexpr const char* MENU_ACTION = "menu";
inline constexpr const char* LANGUAGE_ACTION = "language";

// False, after a line on standard error, when an item's accelerator is not valid.
bool menuAcceleratorsAreValid();

// Fills `bar` with the menus, in place of what it held: a window shows the change at once, as
// it keeps showing the model it was first given.
void fillMenuBar(GMenu* bar);

// The accelerators of the items of "Aide", on `application`.
void setMenuAccelerators(GtkApplication* application);

}  // namespace toquelin
