#include "texts.h"

#include <clocale>
#include <cstdlib>
#include <cstring>

#include "owned.h"

namespace toquelin {
namespace {

std::optional<std::string>& savedDesktopLanguageList() {
  static std::optional<std::string> saved;
  return saved;
}

Language& languageShown() {
  static Language shown = Language::French;
  return shown;
}

bool isCLocale(const char* name) {
  return name == nullptr || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0;
}

}  // namespace

std::string catalogFolderFor(std::string_view executable, std::string_view relativeFolder) {
  const Owned<char> folder(g_path_get_dirname(std::string(executable).c_str()));
  const Owned<char> joined(
      g_build_filename(folder.get(), std::string(relativeFolder).c_str(), nullptr));
  const Owned<char> canonical(g_canonicalize_filename(joined.get(), nullptr));
  return canonical.get();
}

void setUpTexts(const std::string& catalogFolder, Language language) {
  if (const char* list = std::getenv("LANGUAGE")) savedDesktopLanguageList() = list;
  std::setlocale(LC_ALL, "");
  // In the C locale gettext takes no catalog, whatever LANGUAGE says: where no locale is
  // set (a build machine, CI) or where the desktop's is not installed, the messages use
  // C.UTF-8, which every Debian system has (docs/languages.md).
  if (isCLocale(std::setlocale(LC_MESSAGES, nullptr))) std::setlocale(LC_MESSAGES, "C.UTF-8");
  bindtextdomain(TEXT_DOMAIN, catalogFolder.c_str());
  // GTK takes UTF-8 only, whatever the locale's own encoding.
  bind_textdomain_codeset(TEXT_DOMAIN, "UTF-8");
  textdomain(TEXT_DOMAIN);
  useLanguage(language);
}

void useLanguage(Language language) {
  // LANGUAGE goes before the locale's own language, for every catalog of the process (the
  // toolkit's too). Once set at start-up, a switch only replaces its value, which glibc's
  // getenv in other threads reads whole, old or new.
  setenv("LANGUAGE", std::string(codeOf(language)).c_str(), 1);
  // gettext keeps the translations it found until told that the catalogs may have changed;
  // naming the domain again tells it.
  textdomain(TEXT_DOMAIN);
  languageShown() = language;
}

Language shownLanguage() { return languageShown(); }

const std::optional<std::string>& desktopLanguageList() { return savedDesktopLanguageList(); }

}  // namespace toquelin
