// The source of link_diversion.js, built into the executable.
#pragma once

namespace toquelin {

extern const char* const LINK_DIVERSION_SCRIPT;

}  // namespace toquelin
