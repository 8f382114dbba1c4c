/*
 * Decides, from the time since the last reload, whether a page whose web process ended is loaded
 * again or replaced by a message. The caller passes the current time and carries out the decision.
 */
#include "page_recovery.h"

namespace toquelin {
namespace {

std::string causeOf(WebProcessEnd end) {
  switch (end) {
    case WebProcessEnd::Crashed:
      return "plantage";
    case WebProcessEnd::ExceededMemoryLimit:
      return "limite de mémoire dépassée";
    case WebProcessEnd::TerminatedByShell:
      return "arrêt demandé";
  }
  return "cause inconnue";
}

}  // namespace

RecoveryStep PageRecovery::onWebProcessEnded(WebProcessEnd end, Clock::time_point now) {
  const std::string page = "Page de la fenêtre " + label_;
  // With a reload at 0 s, an end at 29 s shows the message and one at 30 s reloads.
  if (lastReload_ && now - *lastReload_ < RELOAD_GRACE) {
    return {RecoveryAction::ShowMessage,
            page + " abandonnée : le processus web s'est de nouveau arrêté (" + causeOf(end) +
                ") moins de " + std::to_string(RELOAD_GRACE.count()) + " s après son rechargement"};
  }
  lastReload_ = now;
  return {RecoveryAction::Reload,
          page + " rechargée : le processus web s'est arrêté (" + causeOf(end) + ")"};
}

std::string PageRecovery::onReloadChosen(Clock::time_point now) {
  // The user's reload starts the grace period too: an end within it brings the message back.
  lastReload_ = now;
  return "Page de la fenêtre " + label_ + " rechargée à la demande de l'utilisateur";
}

}  // namespace toquelin
