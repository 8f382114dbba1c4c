// Diagnostic lines of the shell: French, never shown to the user.
#pragma once

#include <ostream>
#include <string_view>

namespace toquelin {

// Writes one line and flushes it, so a reader of a pipe sees it at once.
void writeLine(std::ostream& out, std::string_view line);

}  // namespace toquelin
