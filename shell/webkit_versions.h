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

// What the page's promise resolves to: the value the answer's JSON text describes, or the
// text itself, for the page to read. WebKit takes seconds to carry a value of megabytes to
// the page (100 000 rows of a session: 7 s in 2.50) and a fraction of one to carry the same
// as a string.
enum class AnswerForm { Value, Text };
// Called with the message as JSON text and the way to answer it, now or later. A page sends
// its message as the JSON text it made itself: WebKit carries a string as it is, whereas a
// structured value it converts, and one nested tens of thousands deep crashes the page's
// process or is lost without an answer (WebKitGTK 2.50), before the shell sees it. Any
// other value is handed as WebKit writes it in JSON (NaN and Infinity as null, as
// JSON.stringify writes them).
using PageMessageHandler = std::function<void(std::string_view json, AnswerPage answer)>;

// Lets `view`'s page post messages under `name` (window.webkit.messageHandlers.<name>), each
// answered through a promise. Returns false, registering nothing, where WebKitGTK has no
// such answers (before 2.40): the page then finds no handler of that name.
bool handlePageMessages(WebKitWebView* view, const char* name, AnswerForm form,
                        PageMessageHandler handler);

}  // namespace toquelin
