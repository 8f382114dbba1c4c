/*
 * Latches on the first event, before its kind is looked at: a WaitExpired that follows PageLoaded
 * returns no show and no diagnostic.
 */
#include "first_frame.h"

namespace toquelin {

FirstFrameStep FirstFrameGate::onEvent(FirstFrameEvent event) {
  if (shown_) return {false, {}};
  shown_ = true;
  const std::string shownWithoutPage = "Fenêtre " + label_ + " affichée sans sa page : ";
  switch (event) {
    case FirstFrameEvent::PageLoaded:
      return {true, {}};
    case FirstFrameEvent::WaitExpired:
      return {true, shownWithoutPage + "chargement non terminé après " +
                        std::to_string(FIRST_FRAME_WAIT_MS) + " ms"};
    case FirstFrameEvent::WebProcessEnded:
      return {true, shownWithoutPage + "le processus web s'est arrêté"};
  }
  // Reached only by a value outside the enum; the window is still shown.
  return {true, {}};
}

}  // namespace toquelin
