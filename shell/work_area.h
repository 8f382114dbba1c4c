// Where a new window of the app opens.
#pragma once

#include "window_fit.h"

namespace toquelin {

// The work area (the monitor less its panels, in logical pixels) of the monitor that GTK
// centres a new window on: the one under the pointer. Empty when none is known.
Size workAreaForNewWindow();

}  // namespace toquelin
