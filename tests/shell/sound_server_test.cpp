/*
 * Replays scripted runs of events against a tracker and compares what each call hands back with
 * what the step expects: the state to tell the page, and a diagnostic line if there is one. Each
 * scenario gets a fresh tracker whose state carries from step to step, so the order of steps is
 * part of the test. Two further tests cover the sorting of PulseAudio error codes into failure
 * kinds and the script that carries a state to the page.
 */
#include "sound_server.h"

#include <gtest/gtest.h>
#include <pulse/def.h>

#include <optional>
#include <string>
#include <vector>

namespace toquelin {
namespace {

// Lost has no case of its own in play(): it takes the default branch, so a new event added here
// without a case would be replayed as a lost connection.
enum class Event { Connected, NoServer, OtherFailure, Lost, PageLoaded };

// What one event passes on: the page told a state (or nothing), with a line or without.
struct Step {
  Event event;
  std::optional<SoundServerState> told;
  // Not compared on a PageLoaded step, since onPageLoaded() yields a state alone.
  std::optional<std::string> line;
};

struct Scenario {
  const char* name;
  std::vector<Step> steps;
};

constexpr auto PRESENT = SoundServerState::Present;
constexpr auto ABSENT = SoundServerState::Absent;
constexpr auto UNKNOWN = SoundServerState::Unknown;
constexpr auto LOST = SoundServerState::Lost;
// An empty optional means the page is told nothing, which differs from UNKNOWN, a state that is
// told.
const std::optional<SoundServerState> NOTHING;
const std::optional<std::string> NO_LINE;

void play(const Scenario& scenario) {
  SoundServerTracker tracker;
  for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
    const Step& step = scenario.steps[i];
    // Steps count from 1 in failure messages: index 0 reads "step 1".
    SCOPED_TRACE(std::string(scenario.name) + ", step " + std::to_string(i + 1));
    if (step.event == Event::PageLoaded) {
      EXPECT_EQ(tracker.onPageLoaded(), step.told);
      continue;
    }
    std::optional<SoundServerChange> change;
    switch (step.event) {
      case Event::Connected:
        change = tracker.onConnected();
        break;
      case Event::NoServer:
        change = tracker.onConnectionFailed(ConnectionFailure::NoServer);
        break;
      case Event::OtherFailure:
        change = tracker.onConnectionFailed(ConnectionFailure::Other);
        break;
      default:
        change = tracker.onConnectionLost();
        break;
    }
    // An empty change must not be dereferenced, so it is mapped to NOTHING here and to NO_LINE
    // below; a step expecting both passes when the tracker reports no change.
    EXPECT_EQ(change ? std::optional(change->state) : NOTHING, step.told);
    EXPECT_EQ(change ? change->diagnostic : NO_LINE, step.line);
  }
}

// The state before an event decides its result. Connected after ABSENT tells PRESENT without a
// line, but after LOST it adds one. OtherFailure turns ABSENT into UNKNOWN, yet leaves LOST and
// the initial state untold.
TEST(SoundServerTracker, TellsThePageOfEachChangeOnceAndEachNewPageWhatIsKnown) {
  const std::vector<Scenario> scenarios = {
      {"a server at launch, silently",
       {{Event::PageLoaded, NOTHING, NO_LINE},
        {Event::Connected, PRESENT, NO_LINE},
        {Event::PageLoaded, PRESENT, NO_LINE}}},
      {"no server at launch, silently, whatever the number of attempts",
       {{Event::NoServer, ABSENT, NO_LINE},
        {Event::NoServer, NOTHING, NO_LINE},
        {Event::PageLoaded, ABSENT, NO_LINE},
        {Event::Connected, PRESENT, NO_LINE}}},
      {"a server lost stays lost, whatever the attempts, until it is back",
       {{Event::Connected, PRESENT, NO_LINE},
        {Event::Lost, LOST, "Serveur de son perdu"},
        {Event::NoServer, NOTHING, NO_LINE},
        {Event::OtherFailure, NOTHING, NO_LINE},
        {Event::PageLoaded, LOST, NO_LINE},
        {Event::Connected, PRESENT, "Serveur de son revenu"},
        {Event::Lost, LOST, "Serveur de son perdu"}}},
      {"a connection refused for another reason says nothing of the server",
       {{Event::OtherFailure, NOTHING, NO_LINE},
        {Event::PageLoaded, NOTHING, NO_LINE},
        {Event::NoServer, ABSENT, NO_LINE},
        {Event::OtherFailure, UNKNOWN, NO_LINE},
        {Event::PageLoaded, NOTHING, NO_LINE}}},
  };
  for (const Scenario& scenario : scenarios) play(scenario);
}

TEST(SoundServerTracker, OnlyAnAddressWhereNothingAnswersMeansNoServer) {
  for (const int error :
       {PA_ERR_CONNECTIONREFUSED, PA_ERR_NOENTITY, PA_ERR_CONNECTIONTERMINATED, PA_ERR_TIMEOUT}) {
    EXPECT_EQ(connectionFailureOf(error), ConnectionFailure::NoServer) << error;
  }
  // Were one of these sorted as NoServer, onConnectionFailed() would have the page told ABSENT on
  // a failure that does not show it.
  for (const int error : {PA_ERR_ACCESS, PA_ERR_AUTHKEY, PA_ERR_PROTOCOL, PA_ERR_VERSION,
                          PA_ERR_INVALIDSERVER, PA_ERR_INTERNAL}) {
    EXPECT_EQ(connectionFailureOf(error), ConnectionFailure::Other) << error;
  }
}

// The names the page's microphone listens for (src/audio/microphoneCapture.js).
TEST(SoundServerTracker, TheEventCarriesThePageNameOfTheState) {
  // Compared character for character, quotes and event name included.
  EXPECT_EQ(
      soundServerEventScript(ABSENT),
      "window.dispatchEvent(new CustomEvent('toquelin-sound-server', { detail: 'absent' }));");
  EXPECT_EQ(pageNameOf(PRESENT), "present");
  EXPECT_EQ(pageNameOf(LOST), "lost");
  EXPECT_EQ(pageNameOf(UNKNOWN), "unknown");
}

}  // namespace
}  // namespace toquelin
