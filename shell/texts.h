// The shell's user-visible texts through gettext. French is the source language: each text
// is written in French in the code, marked with _() where it is shown (or N_() where it is
// only named, to go through _() at its use), and po/<code>.po gives it in another language.
// Diagnostic lines are never shown to a user and stay French, unmarked.
#pragma once

#include <glib/gi18n.h>

#include <optional>
#include <string>
#include <string_view>

#include "language.h"

namespace toquelin {

inline constexpr const char* TEXT_DOMAIN = "toquelin";

// The folder of the catalogs (<code>/LC_MESSAGES/toquelin.mo) for the executable at
// `executable`, whose folder holds them at `relativeFolder`: "../share/locale" both
// installed (/usr/bin, /usr/share/locale) and in the build tree.
std::string catalogFolderFor(std::string_view executable, std::string_view relativeFolder);

// Sets gettext up for the whole process, its texts in `language`, whatever the desktop's
// locale. Call it once, before any other thread starts: it changes the process's locale and
// environment.
void setUpTexts(const std::string& catalogFolder, Language language);

// From now on _() gives the texts in `language`.
void useLanguage(Language language);

// The language _() gives the texts in.
Language shownLanguage();

// The desktop's own LANGUAGE, as it was before the program set its own; nothing where it was
// not set. Programs the shell starts get it back.
const std::optional<std::string>& desktopLanguageList();

}  // namespace toquelin
