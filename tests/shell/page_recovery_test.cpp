/*
 * Plays timed sequences of web process ends and user reloads against PageRecovery and checks the
 * action and the line it gives back. The times are passed in as values, so nothing waits. One
 * PageRecovery lives through a whole scenario, because its answer to a crash depends on how long
 * ago the page was last reloaded.
 */
#include "page_recovery.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace toquelin {
namespace {

using std::chrono::seconds;
using Clock = PageRecovery::Clock;

const std::string RELOADED =
    "Page de la fenêtre main rechargée : le processus web s'est arrêté (plantage)";
const std::string GIVEN_UP =
    "Page de la fenêtre main abandonnée : le processus web s'est de nouveau arrêté "
    "(plantage) moins de 30 s après son rechargement";
const std::string USER_RELOAD = "Page de la fenêtre main rechargée à la demande de l'utilisateur";

// One thing that happens to the window, `at` seconds after launch.
struct Event {
  int at;
  bool userReloads;  // else the web process ends (a crash)
  // Compared only when the web process ends; onReloadChosen gives back a line and no action.
  RecoveryAction expected;
  std::string line;
};

struct Scenario {
  const char* name;
  std::vector<Event> events;
};

constexpr auto RELOAD = RecoveryAction::Reload;
constexpr auto MESSAGE = RecoveryAction::ShowMessage;

TEST(PageRecovery, ReloadsOnceThenShowsTheMessageWhenThePageEndsAgainSoon) {
  // The limit is 30 s after the last reload, itself excluded: a crash at 129 follows the reload at
  // 100 by 29 s and shows the message, while one at 130 reloads again. A reload chosen by the user
  // counts too: after 400, a crash at 410 gives up, but one at 500 reloads and starts a new
  // period, so 501 gives up.
  const std::vector<Scenario> scenarios = {
      {"a single crash", {{600, false, RELOAD, RELOADED}}},
      {"a crash right after launch", {{0, false, RELOAD, RELOADED}}},
      {"a second crash soon after the reload",
       {{100, false, RELOAD, RELOADED}, {129, false, MESSAGE, GIVEN_UP}}},
      {"crashes far apart", {{100, false, RELOAD, RELOADED}, {130, false, RELOAD, RELOADED}}},
      {"the user reloads from the message, and it ends again soon",
       {{100, false, RELOAD, RELOADED},
        {105, false, MESSAGE, GIVEN_UP},
        {400, true, RELOAD, USER_RELOAD},
        {410, false, MESSAGE, GIVEN_UP}}},
      {"the user reloads from the message, and it holds a while",
       {{100, false, RELOAD, RELOADED},
        {105, false, MESSAGE, GIVEN_UP},
        {400, true, RELOAD, USER_RELOAD},
        {500, false, RELOAD, RELOADED},
        {501, false, MESSAGE, GIVEN_UP}}},
  };
  for (const Scenario& scenario : scenarios) {
    SCOPED_TRACE(scenario.name);
    PageRecovery recovery("main");
    for (const Event& event : scenario.events) {
      SCOPED_TRACE(event.at);
      const Clock::time_point now = Clock::time_point() + seconds(event.at);
      if (event.userReloads) {
        EXPECT_EQ(recovery.onReloadChosen(now), event.line);
        continue;
      }
      const RecoveryStep step = recovery.onWebProcessEnded(WebProcessEnd::Crashed, now);
      EXPECT_EQ(step.action, event.expected);
      EXPECT_EQ(step.diagnostic, event.line);
    }
  }
}

TEST(PageRecovery, NamesTheWindowAndWhyItsWebProcessEnded) {
  PageRecovery recovery("help");
  // Both ends share one instant, so the second comes 0 s after the reload and is given up. Each
  // line names the cause of its own end, not of the first.
  const Clock::time_point now{};
  EXPECT_EQ(recovery.onWebProcessEnded(WebProcessEnd::ExceededMemoryLimit, now).diagnostic,
            "Page de la fenêtre help rechargée : le processus web s'est arrêté (limite de "
            "mémoire dépassée)");
  EXPECT_EQ(recovery.onWebProcessEnded(WebProcessEnd::TerminatedByShell, now).diagnostic,
            "Page de la fenêtre help abandonnée : le processus web s'est de nouveau arrêté "
            "(arrêt demandé) moins de 30 s après son rechargement");
}

}  // namespace
}  // namespace toquelin
