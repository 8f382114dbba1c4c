// Opens an outside address with the system's default handler.
#pragma once

#include <string>

namespace toquelin {

// Opens `address` if it is an openable outside address; anything else is dropped
// with a diagnostic line. Returns at once: a launch failure is reported later.
void openWithSystem(const std::string& address);

}  // namespace toquelin
