/*
 * Feeds sequences of page events to a FirstFrameGate and checks the step returned for each. The
 * first event has to come back with show set, and the ones after it with show unset and no text. A
 * gate remembers that it has answered, so each case builds its own.
 */
#include "first_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace toquelin {
namespace {

struct Case {
  const char* name;
  std::vector<FirstFrameEvent> events;
  std::string diagnostic;  // of the event that shows the window
};

// Whatever comes first shows the window, exactly once; only a window shown without its
// page writes a line.
TEST(FirstFrameGate, ShowsTheWindowOnceOnTheFirstEventAndSaysWhyWhenThePageIsMissing) {
  const std::vector<Case> cases = {
      {"page loaded in time", {FirstFrameEvent::PageLoaded, FirstFrameEvent::WaitExpired}, ""},
      {"page loaded twice", {FirstFrameEvent::PageLoaded, FirstFrameEvent::PageLoaded}, ""},
      {"stalled web process",
       {FirstFrameEvent::WaitExpired, FirstFrameEvent::PageLoaded},
       "Fenêtre main affichée sans sa page : chargement non terminé après 8000 ms"},
      {"web process ended",
       {FirstFrameEvent::WebProcessEnded, FirstFrameEvent::WaitExpired,
        FirstFrameEvent::PageLoaded},
       "Fenêtre main affichée sans sa page : le processus web s'est arrêté"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FirstFrameGate gate("main");
    const FirstFrameStep first = gate.onEvent(c.events.front());
    EXPECT_TRUE(first.show);
    EXPECT_EQ(first.diagnostic, c.diagnostic);
    // Index 0 was consumed above. In the "web process ended" case this leaves two events, and both
    // must stay silent.
    for (size_t i = 1; i < c.events.size(); ++i) {
      const FirstFrameStep later = gate.onEvent(c.events[i]);
      EXPECT_FALSE(later.show);
      EXPECT_EQ(later.diagnostic, "");
    }
  }
}

TEST(FirstFrameGate, NamesTheWindowItWaitedFor) {
  FirstFrameGate gate("help");
  // No time passes here. The expiry is an event handed in, so 8000 ms is text the gate writes, not
  // a measurement.
  EXPECT_EQ(gate.onEvent(FirstFrameEvent::WaitExpired).diagnostic,
            "Fenêtre help affichée sans sa page : chargement non terminé après 8000 ms");
}

}  // namespace
}  // namespace toquelin
