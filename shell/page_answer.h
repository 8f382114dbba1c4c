// How the shell answers a message a page posted: an object of text members, which the page's
// promise resolves to. Only the first answer to a message counts.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace toquelin {

using TextMembers = std::vector<std::pair<std::string, std::string>>;
using AnswerPage = std::function<void(const TextMembers& answer)>;

}  // namespace toquelin
