// The menus "Aide" and "Langue / Language" and what their items do, apart from any toolkit.
#pragma once

#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include "language.h"
#include "texts.h"

namespace toquelin {

struct MenuItem {
  const char* text;  // in French: _() gives it in the language shown
  std::string_view id;
  std::string_view accelerator;  // in GTK's accelerator syntax
};

inline constexpr const char* MENU_TITLE = N_("Aide");
inline constexpr std::array<MenuItem, 2> MENU_ITEMS = {{
    {N_("Guide d'utilisation"), "guide", "F1"},
    {N_("Quitter"), "quit", "<Control>q"},
}};

// Not translated: the menu reads the same in either language, so that it is found whichever
// is shown, and each language is named in itself.
inline constexpr const char* LANGUAGE_MENU_TITLE = "Langue / Language";
struct LanguageItem {
  const char* text;
  Language language;
};
inline constexpr std::array<LanguageItem, 2> LANGUAGE_ITEMS = {{
    {"Français", Language::French},
    {"English", Language::English},
}};

inline constexpr std::string_view MENU_BUILD_STARTED = "Création du menu...";
inline constexpr std::string_view MENU_BUILD_SUCCEEDED = "Menu créé avec succès";

// The windows and the application, as the menu handler sees them.
class MenuHost {
 public:
  virtual ~MenuHost() = default;
  virtual bool helpWindowExists() const = 0;
  // Brings the help window to the front with the keyboard focus.
  virtual void presentHelpWindow() = 0;
  // Creates and focuses the help window; returns the error text, empty on success.
  virtual std::string createHelpWindow() = 0;
  virtual void quit(int status) = 0;
  virtual Language language() const = 0;
  // Shows every window in `language` at once: menus, titles, pages; the session goes on.
  virtual void switchLanguage(Language language) = 0;
};

// Runs the item `id` of the menu "Aide", writing its diagnostic lines to `out`.
void handleMenu(std::string_view id, std::ostream& out, MenuHost& host);

// Runs the item of the language `code` ("fr", "en") of the language menu.
void handleLanguageChoice(std::string_view code, std::ostream& out, MenuHost& host);

}  // namespace toquelin
