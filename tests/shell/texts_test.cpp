// The shell's texts through gettext, in whatever environment CTest runs this in (no locale,
// C, POSIX, C.UTF-8, a desktop's own locale and language list): French as the code writes
// it, English from the build tree's catalog, switched back and forth.
#include "texts.h"

#include <gtest/gtest.h>

#include "command_line.h"
#include "menu_handler.h"
#include "window_texts.h"

namespace toquelin {
namespace {

struct Translation {
  const char* french;
  const char* english;
};

// Every text the shell shows, with its English.
const Translation TRANSLATIONS[] = {
    {USAGE, "Usage: toquelin [--automation] [--lang fr|en]"},
    {MENU_TITLE, "Help"},
    {MENU_ITEMS[0].text, "User Guide"},
    {MENU_ITEMS[1].text, "Quit"},
    {MAIN_TITLE, "Toquelin"},
    {HELP_TITLE, "User Guide - Toquelin"},
    {RELOAD_LABEL, "_Reload"},
    {MAIN_RECOVERY.title, "Toquelin’s page stopped working"},
    {MAIN_RECOVERY.text,
     "It stopped again right after it was reloaded. Reload it to try again, or quit Toquelin."},
    {MAIN_RECOVERY.leaveLabel, "_Quit"},
    {HELP_RECOVERY.title, "The user guide stopped working"},
    {HELP_RECOVERY.text,
     "It stopped again right after it was reloaded. Reload it to try again, or close this "
     "window."},
    {HELP_RECOVERY.leaveLabel, "_Close"},
};

void expectAllIn(Language language) {
  for (const Translation& text : TRANSLATIONS) {
    const char* expected = language == Language::English ? text.english : text.french;
    EXPECT_STREQ(_(text.french), expected) << "in " << codeOf(language);
  }
}

TEST(ShellTexts, StartInFrenchAndFollowEverySwitch) {
  setUpTexts(TOQUELIN_BUILD_CATALOGS, Language::French);
  expectAllIn(Language::French);
  // gettext keeps what it found: a switch that did not tell it would give the last language.
  for (const Language language :
       {Language::English, Language::French, Language::English, Language::French}) {
    useLanguage(language);
    expectAllIn(language);
  }
}

TEST(ShellTexts, StartInEnglishWhenTheLaunchAsksForIt) {
  setUpTexts(TOQUELIN_BUILD_CATALOGS, Language::English);
  expectAllIn(Language::English);
  useLanguage(Language::French);
  expectAllIn(Language::French);
}

}  // namespace
}  // namespace toquelin
