// JSON text for what the shell answers the page (RFC 8259).
#pragma once

#include <string>
#include <string_view>

namespace toquelin {

// `text` as a JSON string, quotes included; `text` must be UTF-8. The line and paragraph
// separators are escaped too, so that the string can also stand in a script.
std::string jsonString(std::string_view text);

}  // namespace toquelin
