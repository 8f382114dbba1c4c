/*
 * Builds the menu bar's model from the item tables and ties keys to the same actions. A help item
 * and its accelerator name one action with the item's id as target, so a click and a key press ask
 * for the same thing. Translated labels are looked up at each fill, so another fill after a
 * language change renews them.
 */
#include "menu_bar.h"

#include <array>
#include <iostream>
#include <string>

#include "diagnostics.h"
#include "menu_handler.h"
#include "texts.h"

namespace toquelin {
namespace {

std::string appAction(const char* name) { return std::string("app.") + name; }

void appendItem(GMenu* menu, const char* label, const char* action, const char* target) {
  // The entry takes the target's floating reference, and the menu copies the entry's attributes,
  // so the entry can be released on return.
  Owned<GMenuItem> entry(g_menu_item_new(label, nullptr));
  g_menu_item_set_action_and_target_value(entry.get(), appAction(action).c_str(),
                                          g_variant_new_string(target));
  g_menu_append_item(menu, entry.get());
}

}  // namespace

bool menuAcceleratorsAreValid() {
  for (const MenuItem& item : MENU_ITEMS) {
    const std::string accelerator(item.accelerator);
    guint key = 0;
    GdkModifierType modifiers{};
    gtk_accelerator_parse(accelerator.c_str(), &key, &modifiers);
    // GTK reports a text it cannot parse as key 0.
    if (key == 0) {
      writeLine(std::cerr, "Erreur création du menu : raccourci invalide " + accelerator);
      return false;
    }
  }
  return true;
}

void fillMenuBar(GMenu* bar) {
  Owned<GMenu> help(g_menu_new());
  for (const MenuItem& item : MENU_ITEMS) {
    appendItem(help.get(), _(item.text), MENU_ACTION, std::string(item.id).c_str());
  }
  Owned<GMenu> languages(g_menu_new());
  for (const LanguageItem& item : LANGUAGE_ITEMS) {
    appendItem(languages.get(), item.text, LANGUAGE_ACTION,
               std::string(codeOf(item.language)).c_str());
  }
  // Without this, a second fill would add both menus again.
  g_menu_remove_all(bar);
  g_menu_append_submenu(bar, _(MENU_TITLE), G_MENU_MODEL(help.get()));
  g_menu_append_submenu(bar, LANGUAGE_MENU_TITLE, G_MENU_MODEL(languages.get()));
}

void setMenuAccelerators(GtkApplication* application) {
  for (const MenuItem& item : MENU_ITEMS) {
    // For example "app.menu::quit": what follows "::" is the action's string target.
    const std::string detailedAction = appAction(MENU_ACTION) + "::" + std::string(item.id);
    const std::string accelerator(item.accelerator);
    const std::array<const char*, 2> accelerators = {accelerator.c_str(), nullptr};
    gtk_application_set_accels_for_action(application, detailedAction.c_str(), accelerators.data());
  }
}

}  // namespace toquelin
