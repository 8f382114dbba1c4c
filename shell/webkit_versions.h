// What depends on the WebKitGTK version, in one place: each function says which behaviour of
// which version it works around.
#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <string>
#include <string_view>

#include "page_answer.h"

namespace toquelin {

// Pictures decoded in place, on the page's own thread.
void decodeLargeImagesInPlace(WebKitSettings* settings);

// Runs `script` in the page's own world, without waiting for it; a failure is logged on
// standard error.
void runInPage(WebKitWebView* view, const std::string& script);

// Lets the app's pages fetch other addresses of their own scheme.
void allowFetchesWithinScheme(WebKitSecurityManager* security, const char* scheme);

// Called with the message as JSON text (NaN and Infinity come as null, as JSON.stringify
// writes them) and the way to answer it, now or later.
using PageMessageHandler = std::function<void(std::string_view json, AnswerPage answer)>;

// Lets `view`'s page post messages under `name` (window.webkit.messageHandlers.<name>), each
// answered through a promise. Returns false, registering nothing, where WebKitGTK has no
// such answers (before 2.40): the page then finds no handler of that name.
bool handlePageMessages(WebKitWebView* view, const char* name, PageMessageHandler handler);

}  // namespace toquelin
