// The menu "Aide" and what its items do, apart from any toolkit.
#pragma once

#include <array>
#include <ostream>
#include <string>
#include <string_view>

namespace toquelin {

struct MenuItem {
  std::string_view text;
  std::string_view id;
  std::string_view accelerator;  // in GTK's accelerator syntax
};

inline constexpr std::string_view MENU_TITLE = "Aide";
inline constexpr std::array<MenuItem, 2> MENU_ITEMS = {{
    {"Guide d'utilisation", "guide", "F1"},
    {"Quitter", "quit", "<Control>q"},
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
};

// Runs the item `id`, writing its diagnostic lines to `out`.
void handleMenu(std::string_view id, std::ostream& out, MenuHost& host);

}  // namespace toquelin
