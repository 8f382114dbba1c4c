// The Content Security Policy sent with each page of the app: the page reaches nothing but
// the app's own store, and runs no script or style sheet but those it was served with.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace toquelin {

// What lies between the start and end tags of each inline element `tag` ("script" or
// "style") of the HTML document `page`, in document order. Scripts that name a file (src)
// are left out, and so is everything inside comments and other elements' raw text.
std::vector<std::string_view> inlineElements(std::string_view page, std::string_view tag);

// The policy header's value for `page`: everything from the app's scheme; its own inline
// scripts and style sheets by their SHA-256 hashes; style attributes, which the page's
// markup and script set.
std::string contentSecurityPolicy(std::string_view page);

}  // namespace toquelin
