/*
 * Checks what the menu handlers print and what they ask of the application, using a host that
 * records calls instead of opening windows. run and choose pass one menu choice to a handler and
 * return its output, while the FakeHost keeps its state between calls, so a test can follow a
 * sequence such as open, close and open again. The texts are compared whole, line ends included.
 */
#include "menu_handler.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace toquelin {
namespace {

// Records what the handler asks of the windows and the application.
class FakeHost : public MenuHost {
 public:
  bool helpOpen = false;
  // Empty means that the creation succeeds; any other text is the reason createHelpWindow gives
  // back.
  std::string creationError;
  int presented = 0;
  int created = 0;
  // -1 means that quit was not called, which tells it from a quit with status 0.
  int quitStatus = -1;
  Language shown = Language::French;
  std::vector<Language> switches;

  bool helpWindowExists() const override { return helpOpen; }
  void presentHelpWindow() override { ++presented; }
  std::string createHelpWindow() override {
    ++created;
    // The window counts as open only after a creation without error, so a failed attempt leads the
    // next request to create again and not to focus a window that does not exist.
    if (creationError.empty()) helpOpen = true;
    return creationError;
  }
  void quit(int status) override { quitStatus = status; }
  Language language() const override { return shown; }
  void switchLanguage(Language language) override {
    switches.push_back(language);
    // The new language is what language() answers from now on, which lets the handler see that a
    // repeated choice changes nothing.
    shown = language;
  }
};

std::string run(std::string_view id, FakeHost& host) {
  std::ostringstream out;
  handleMenu(id, out, host);
  return out.str();
}

TEST(MenuHandler, GuideCreatesTheHelpWindowWhenNoneIsOpen) {
  FakeHost host;
  // The progress line comes before the attempt and the result after it, so both are in the output.
  EXPECT_EQ(run("guide", host),
            "Menu cliqué : guide\n"
            "Ouverture de l'aide...\n"
            "Création de la fenêtre help...\n"
            "Fenêtre help créée avec succès\n");
  EXPECT_EQ(host.created, 1);
  EXPECT_EQ(host.presented, 0);
  EXPECT_EQ(host.quitStatus, -1);
}

TEST(MenuHandler, GuideTwiceFocusesTheExistingWindowInsteadOfOpeningASecond) {
  FakeHost host;
  run("guide", host);
  EXPECT_EQ(run("guide", host),
            "Menu cliqué : guide\n"
            "Ouverture de l'aide...\n"
            "La fenêtre help existe déjà, focus...\n");
  // Still one creation after two requests: the second found helpOpen set by the first and only
  // brought the window forward.
  EXPECT_EQ(host.created, 1);
  EXPECT_EQ(host.presented, 1);
}

TEST(MenuHandler, GuideAfterTheHelpWindowWasClosedCreatesItAgain) {
  FakeHost host;
  run("guide", host);
  // Only the flag changes, as no window exists here; the handler has to ask the host again and not
  // remember its own earlier creation.
  host.helpOpen = false;  // the user closed it
  run("guide", host);
  EXPECT_EQ(host.created, 2);
  EXPECT_EQ(host.presented, 0);
}

TEST(MenuHandler, FailedHelpWindowIsReportedAndTheApplicationCarriesOn) {
  FakeHost host;
  host.creationError = "document absent";
  // The host's reason is printed after the prefix, and quitStatus below shows that a failed help
  // window does not end the application.
  EXPECT_EQ(run("guide", host),
            "Menu cliqué : guide\n"
            "Ouverture de l'aide...\n"
            "Création de la fenêtre help...\n"
            "Erreur création fenêtre help: document absent\n");
  EXPECT_EQ(host.quitStatus, -1);
  // Nothing was left behind: the next request tries again.
  host.creationError.clear();
  run("guide", host);
  EXPECT_EQ(host.created, 2);
}

TEST(MenuHandler, QuitAnnouncesAndEndsWithStatusZero) {
  FakeHost host;
  EXPECT_EQ(run("quit", host),
            "Menu cliqué : quit\n"
            "Fermeture de l'application...\n");
  EXPECT_EQ(host.quitStatus, 0);
  EXPECT_EQ(host.created, 0);
}

TEST(MenuHandler, OtherIdentifiersAreOnlyReported) {
  // Identifiers match exactly: a capital letter, a trailing space or an empty text is reported as
  // unhandled, and each gets its own host so that nothing carries over.
  for (const std::string_view id : {"about", "Guide", "quit ", ""}) {
    FakeHost host;
    EXPECT_EQ(run(id, host), "Menu cliqué : " + std::string(id) +
                                 "\nID de menu non géré : " + std::string(id) + "\n");
    EXPECT_EQ(host.created, 0);
    EXPECT_EQ(host.presented, 0);
    EXPECT_EQ(host.quitStatus, -1);
  }
}

std::string choose(std::string_view code, FakeHost& host) {
  std::ostringstream out;
  handleLanguageChoice(code, out, host);
  return out.str();
}

TEST(LanguageMenu, SwitchesBothWaysAndOnlyWhenTheLanguageChanges) {
  FakeHost host;
  EXPECT_EQ(choose("en", host), "Langue choisie : en\n");
  EXPECT_EQ(choose("en", host), "Langue déjà choisie : en\n");
  EXPECT_EQ(choose("fr", host), "Langue choisie : fr\n");
  EXPECT_EQ(choose("fr", host), "Langue déjà choisie : fr\n");
  // Four choices make two switches. The host starts in French, so "en" switches, the second "en"
  // does not, "fr" switches back, and the second "fr" does not.
  EXPECT_EQ(host.switches, (std::vector<Language>{Language::English, Language::French}));
  // The menu "Aide" is left alone.
  EXPECT_EQ(host.created, 0);
  EXPECT_EQ(host.quitStatus, -1);
}

TEST(LanguageMenu, OtherCodesAreOnlyReported) {
  // Codes are matched as strictly as identifiers: "EN" and "fr " name no language and cause no
  // switch.
  for (const std::string_view code : {"de", "EN", "fr ", ""}) {
    FakeHost host;
    EXPECT_EQ(choose(code, host), "Langue non gérée : " + std::string(code) + "\n");
    EXPECT_TRUE(host.switches.empty()) << code;
  }
}

}  // namespace
}  // namespace toquelin
