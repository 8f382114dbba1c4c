// The desktop shell: main window, menu, help window and event loop.
#pragma once

#include "command_line.h"

namespace toquelin {

// Runs the application until it ends; returns the process exit status.
int runApplication(const LaunchOptions& options);

}  // namespace toquelin
