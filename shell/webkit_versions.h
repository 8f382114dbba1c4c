// What depends on the WebKitGTK version, in one place: each function says which behaviour of
// which version it works around.
#pragma once

#include <webkit2/webkit2.h>

#include <string>

namespace toquelin {

// Pictures decoded in place, on the page's own thread.
void decodeLargeImagesInPlace(WebKitSettings* settings);

// Runs `script` in the page's own world, without waiting for it; a failure is logged on
// standard error.
void runInPage(WebKitWebView* view, const std::string& script);

// Lets the app's pages fetch other addresses of their own scheme.
void allowFetchesWithinScheme(WebKitSecurityManager* security, const char* scheme);

}  // namespace toquelin
