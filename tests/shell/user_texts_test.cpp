#include "user_texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace toquelin {
namespace {

std::multiset<std::string> placeholders(std::string_view text) {
  std::multiset<std::string> found;
  for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
    found.insert(std::string(text.substr(at, 3)));
  }
  return found;
}

// A text missing in one language, or one whose values the other does not say, would reach
// the user as a blank or as "{2}".
TEST(UserTexts, SaysEveryTextInBothLanguagesWithTheSameValues) {
  for (int key = 0; key <= static_cast<int>(Text::BadMilliseconds); ++key) {
    const std::string_view french = textOf(static_cast<Text>(key), Language::Fr);
    const std::string_view english = textOf(static_cast<Text>(key), Language::En);
    EXPECT_FALSE(french.empty()) << key;
    EXPECT_FALSE(english.empty()) << key;
    EXPECT_NE(french, english) << key;
    EXPECT_EQ(placeholders(french), placeholders(english)) << french;
  }
}

TEST(UserTexts, PutsEachValueInItsPlace) {
  EXPECT_EQ(formatText(Text::CannotOpen, Language::Fr, {"a.csv", "ligne 2 : la ligne est vide"}),
            "Impossible d'ouvrir « a.csv » : ligne 2 : la ligne est vide.");
  EXPECT_EQ(formatText(Text::CannotOpen, Language::En, {"a.csv", "line 2: the line is empty"}),
            "“a.csv” could not be opened: line 2: the line is empty.");
  // A value is put in as it is, never read again for placeholders.
  EXPECT_EQ(formatText(Text::FileLine, Language::Fr, {"{2}", "x"}), "ligne {2} : x");
  EXPECT_EQ(say(Text::SaveCancelled), "Enregistrement annulé.");
}

}  // namespace
}  // namespace toquelin
