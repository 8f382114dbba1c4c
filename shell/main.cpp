// Toquelin: a practice program for the notes of the guitar and bass fingerboard.
#include <gtk/gtk.h>

#include <iostream>
#include <string_view>
#include <vector>

#include "application.h"
#include "command_line.h"
#include "diagnostics.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const auto options = toquelin::parseCommandLine(arguments);
  if (!options) {
    toquelin::writeLine(std::cerr, toquelin::USAGE);
    return 2;
  }
  // GTK's own options are not offered: the program has no command line of its own.
  if (!gtk_init_check(nullptr, nullptr)) {
    toquelin::writeLine(std::cerr, "Impossible d'ouvrir l'affichage : aucune session graphique");
    return 1;
  }
  return toquelin::runApplication(*options);
}
