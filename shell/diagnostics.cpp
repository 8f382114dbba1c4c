/*
 * Ends the line itself, so callers pass it without a newline.
 */
#include "diagnostics.h"

namespace toquelin {

void writeLine(std::ostream& out, std::string_view line) { out << line << '\n' << std::flush; }

}  // namespace toquelin
