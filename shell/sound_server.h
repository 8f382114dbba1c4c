// What the page is told of the sound server its microphone records through. When the
// server goes away during a capture, the page hears silence and nothing else: its track
// stays live, no event fires and its audio context keeps running. The shell, which can
// hold a connection to the server, sees the loss at once and tells the page.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace toquelin {

// Absent: no server has answered since launch (the platform may still record from a
// device of its own). Lost: the one that answered went away; the platform keeps offering
// its devices, which now give silence.
enum class SoundServerState { Unknown, Present, Absent, Lost };

// Why a connection to the server could not be made: no server answers at its address,
// or something else (refused access, a protocol error), which says nothing of whether
// one runs.
enum class ConnectionFailure { NoServer, Other };

// The libpulse error code of a failed connection, sorted.
ConnectionFailure connectionFailureOf(int pulseError);

// What the page is to be told, and the shell's own line about it, when the state changed.
struct SoundServerChange {
  SoundServerState state;
  std::optional<std::string> diagnostic;  // one line for standard output
};

// Follows the watch's connection attempts. Each event returns the change to pass on, or
// nothing when the page already knows.
class SoundServerTracker {
 public:
  std::optional<SoundServerChange> onConnected();
  std::optional<SoundServerChange> onConnectionFailed(ConnectionFailure failure);
  // A connection that was up has ended: the server stopped or died.
  std::optional<SoundServerChange> onConnectionLost();
  // A page that has just loaded knows nothing yet: what to tell it, if anything is known.
  std::optional<SoundServerState> onPageLoaded() const;
  SoundServerState state() const { return state_; }

 private:
  std::optional<SoundServerChange> moveTo(SoundServerState state);

  SoundServerState state_ = SoundServerState::Unknown;
};

// The page's name for a state: the event's detail.
std::string_view pageNameOf(SoundServerState state);

// The script, run in the page, that hands it a state: an event its microphone listens to.
std::string soundServerEventScript(SoundServerState state);

}  // namespace toquelin
