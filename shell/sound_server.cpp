/*
 * Turns the outcomes of connection attempts into a four-valued state, and that state into a script
 * for the page. An outcome enters through the tracker's event methods, which share state_ and
 * change it through moveTo alone, so a repeated outcome yields no change and nothing is sent
 * twice.
 */
#include "sound_server.h"

#include <pulse/def.h>

namespace toquelin {

ConnectionFailure connectionFailureOf(int pulseError) {
  switch (pulseError) {
    // Nothing listens at the address, or nothing is there; a server that no longer
    // answers is as good as gone.
    case PA_ERR_CONNECTIONREFUSED:
    case PA_ERR_NOENTITY:
    case PA_ERR_CONNECTIONTERMINATED:
    case PA_ERR_TIMEOUT:
      return ConnectionFailure::NoServer;
    default:
      return ConnectionFailure::Other;
  }
}

std::optional<SoundServerChange> SoundServerTracker::moveTo(SoundServerState state) {
  if (state == state_) return std::nullopt;
  state_ = state;
  return SoundServerChange{state, std::nullopt};
}

std::optional<SoundServerChange> SoundServerTracker::onConnected() {
  // Read before moveTo overwrites state_: a return from Lost gets a line, while a first connection
  // from Unknown or Absent is passed on without one.
  const bool wasLost = state_ == SoundServerState::Lost;
  auto change = moveTo(SoundServerState::Present);
  if (change && wasLost) change->diagnostic = "Serveur de son revenu";
  return change;
}

// A lost server stays lost until one answers again: attempts that fail meanwhile change
// nothing.
std::optional<SoundServerChange> SoundServerTracker::onConnectionFailed(ConnectionFailure failure) {
  if (state_ == SoundServerState::Lost) return std::nullopt;
  // Absent is not final: a later failure of kind Other moves it back to Unknown, and that change
  // is returned too.
  return moveTo(failure == ConnectionFailure::NoServer ? SoundServerState::Absent
                                                       : SoundServerState::Unknown);
}

std::optional<SoundServerChange> SoundServerTracker::onConnectionLost() {
  auto change = moveTo(SoundServerState::Lost);
  if (change) change->diagnostic = "Serveur de son perdu";
  return change;
}

std::optional<SoundServerState> SoundServerTracker::onPageLoaded() const {
  if (state_ == SoundServerState::Unknown) return std::nullopt;
  return state_;
}

std::string_view pageNameOf(SoundServerState state) {
  switch (state) {
    case SoundServerState::Present:
      return "present";
    case SoundServerState::Absent:
      return "absent";
    case SoundServerState::Lost:
      return "lost";
    case SoundServerState::Unknown:
      return "unknown";
  }
  return "unknown";
}

std::string soundServerEventScript(SoundServerState state) {
  // The name goes between single quotes unescaped, so names from pageNameOf must hold no quote or
  // backslash.
  return "window.dispatchEvent(new CustomEvent('toquelin-sound-server', { detail: '" +
         std::string(pageNameOf(state)) + "' }));";
}

}  // namespace toquelin
