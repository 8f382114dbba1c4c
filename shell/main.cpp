// Toquelin: a practice program for the notes of the guitar and bass fingerboard.
#include <gtk/gtk.h>

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "application.h"
#include "command_line.h"
#include "diagnostics.h"
#include "owned.h"
#include "texts.h"

namespace {

// The catalogs lie where the executable's own folder says, installed or in the build tree.
std::string catalogFolder() {
  const toquelin::Owned<char> executable(g_file_read_link("/proc/self/exe", nullptr));
  return toquelin::catalogFolderFor(executable ? executable.get() : "",
                                    TOQUELIN_CATALOGS_FROM_BINARY);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const toquelin::CommandLine line = toquelin::parseCommandLine(arguments);
  toquelin::setUpTexts(catalogFolder(), line.options.language);
  if (!line.valid) {
    toquelin::writeLine(std::cerr, _(toquelin::USAGE));
    return 2;
  }
  // The locale is set already, for the texts; GTK would set it again from the desktop's.
  gtk_disable_setlocale();
  // GTK's own options are not offered: the program reads only its own.
  if (!gtk_init_check(nullptr, nullptr)) {
    toquelin::writeLine(std::cerr, "Impossible d'ouvrir l'affichage : aucune session graphique");
    return 1;
  }
  return toquelin::runApplication(line.options);
}
