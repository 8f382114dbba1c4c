// How the shell answers a message a page posted: with a JSON text. Only the first answer to a
// message counts.
#pragma once

#include <functional>
#include <string_view>

namespace toquelin {

using AnswerPage = std::function<void(std::string_view json)>;

}  // namespace toquelin
