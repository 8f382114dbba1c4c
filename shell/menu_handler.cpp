/*
 * Turns a menu item's id or a language code into calls on the host, writing a line for each step.
 * Unknown ids and codes are reported and change nothing. Work on windows and the application stays
 * behind MenuHost.
 */
#include "menu_handler.h"

#include <optional>

#include "diagnostics.h"

namespace toquelin {

void handleMenu(std::string_view id, std::ostream& out, MenuHost& host) {
  writeLine(out, "Menu cliqué : " + std::string(id));
  if (id == "guide") {
    writeLine(out, "Ouverture de l'aide...");
    // A second choice of the guide focuses the window already there instead of creating another.
    if (host.helpWindowExists()) {
      writeLine(out, "La fenêtre help existe déjà, focus...");
      host.presentHelpWindow();
      return;
    }
    writeLine(out, "Création de la fenêtre help...");
    const std::string error = host.createHelpWindow();
    if (error.empty()) {
      writeLine(out, "Fenêtre help créée avec succès");
    } else {
      writeLine(out, "Erreur création fenêtre help: " + error);
    }
  } else if (id == "quit") {
    writeLine(out, "Fermeture de l'application...");
    host.quit(0);
  } else {
    writeLine(out, "ID de menu non géré : " + std::string(id));
  }
}

void handleLanguageChoice(std::string_view code, std::ostream& out, MenuHost& host) {
  const std::optional<Language> language = languageOfCode(code);
  // An unknown code stops here, so the dereferences below have a value to read.
  if (!language) {
    writeLine(out, "Langue non gérée : " + std::string(code));
    return;
  }
  // The item already checked: nothing to redo, and the guide keeps its place.
  if (*language == host.language()) {
    writeLine(out, "Langue déjà choisie : " + std::string(code));
    return;
  }
  writeLine(out, "Langue choisie : " + std::string(code));
  host.switchLanguage(*language);
}

}  // namespace toquelin
