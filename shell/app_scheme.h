// Serves the asset store to the web views on the "toquelin" scheme.
#pragma once

#include <webkit2/webkit2.h>

namespace toquelin {

// Registers the scheme on `context` as secure and CORS-enabled, so its pages are a
// secure context and may fetch their own files.
void registerAppScheme(WebKitWebContext* context);

}  // namespace toquelin
