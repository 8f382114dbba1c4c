// What a window does when the web process that draws its page ends. The page is loaded
// afresh once, as at launch; if it ends again soon after, a reload would likely end the
// same way, so the window shows a message with a way to reload or to leave instead.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace toquelin {

// A web process that ends sooner than this after its page was reloaded counts as the
// same fault again.
inline constexpr std::chrono::seconds RELOAD_GRACE{30};

enum class WebProcessEnd { Crashed, ExceededMemoryLimit, TerminatedByShell };

enum class RecoveryAction { Reload, ShowMessage };

struct RecoveryStep {
  RecoveryAction action;
  std::string diagnostic;  // one line for standard output
};

// One per window.
class PageRecovery {
 public:
  using Clock = std::chrono::steady_clock;

  explicit PageRecovery(std::string_view windowLabel) : label_(windowLabel) {}

  RecoveryStep onWebProcessEnded(WebProcessEnd end, Clock::time_point now);

  // The user chose to reload from the message; returns the line saying so.
  std::string onReloadChosen(Clock::time_point now);

 private:
  std::string label_;
  std::optional<Clock::time_point> lastReload_;
};

}  // namespace toquelin
