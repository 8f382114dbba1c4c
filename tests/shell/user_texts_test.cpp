// The session files' texts (user_texts.h): every one in French as the code writes it and in
// English from the build tree's catalog, with the same values in both, each put in its place.
#include "user_texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "texts.h"

namespace toquelin {
namespace {

std::multiset<std::string> placeholders(std::string_view text) {
  std::multiset<std::string> found;
  for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
    found.insert(std::string(text.substr(at, 3)));
  }
  return found;
}

// A text without its English would reach an English user in French; one whose values the
// other does not say, as a blank or as "{2}".
TEST(UserTexts, SaysEveryTextInBothLanguagesWithTheSameValues) {
  setUpTexts(TOQUELIN_BUILD_CATALOGS, Language::English);
  for (int key = 0; key <= static_cast<int>(Text::BadMilliseconds); ++key) {
    const std::string_view french = sourceText(static_cast<Text>(key));
    const std::string english = say(static_cast<Text>(key));
    EXPECT_FALSE(french.empty()) << key;
    EXPECT_NE(english, french) << french;
    EXPECT_EQ(placeholders(french), placeholders(english)) << french;
  }
}

TEST(UserTexts, PutsEachValueInItsPlaceInTheLanguageShown) {
  setUpTexts(TOQUELIN_BUILD_CATALOGS, Language::French);
  EXPECT_EQ(say(Text::CannotOpen, {"a.csv", "ligne 2 : la ligne est vide"}),
            "Impossible d'ouvrir « a.csv » : ligne 2 : la ligne est vide.");
  EXPECT_EQ(say(Text::SaveCancelled), "Enregistrement annulé.");
  useLanguage(Language::English);
  EXPECT_EQ(say(Text::CannotOpen, {"a.csv", "line 2: the line is empty"}),
            "“a.csv” could not be opened: line 2: the line is empty.");
  // A value is put in as it is, never read again for placeholders.
  EXPECT_EQ(formatText("ligne {1} : {2}", {"{2}", "x"}), "ligne {2} : x");
}

}  // namespace
}  // namespace toquelin
