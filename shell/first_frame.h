// When a window is first shown. Shown at once, it would show the toolkit's empty
// background until its page arrives; shown once the page has loaded, its first frame on
// screen is the page. A stalled or ended web process must not leave the user without a
// window, so a bounded wait shows it anyway, with a line saying why.
#pragma once

#include <string>
#include <string_view>

namespace toquelin {

// Loads took up to 6 s on a 2-core machine at a load average of 14; a stall is rarer than
// a slow start, so the wait leaves room for the slow start.
inline constexpr unsigned FIRST_FRAME_WAIT_MS = 8000;

enum class FirstFrameEvent {
  PageLoaded,
  WaitExpired,
  WebProcessEnded,
};

struct FirstFrameStep {
  bool show;               // show the window now
  std::string diagnostic;  // why it is shown without its page; empty otherwise
};

// One per window: the first event shows the window, later ones change nothing.
class FirstFrameGate {
 public:
  explicit FirstFrameGate(std::string_view windowLabel) : label_(windowLabel) {}

  FirstFrameStep onEvent(FirstFrameEvent event);

 private:
  std::string label_;
  bool shown_ = false;
};

}  // namespace toquelin
