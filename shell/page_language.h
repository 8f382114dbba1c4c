// How the main page learns the language of its texts, before its first frame and then without
// a reload. Before the page's own script runs, window.toquelinLanguage holds "fr" or "en"; at
// every switch the shell sets it again and dispatches the event "toquelin-language" on the
// window, the new language as its detail. The page reads the value once and then listens, so
// a switch made while it loads is not lost.
#pragma once

#include <webkit2/webkit2.h>

#include "language.h"

namespace toquelin {

// Every page `view` loads from now on, a reload after a crash included, starts in `language`.
void givePageLanguage(WebKitWebView* view, Language language);

// The same, and the page that shows now is told at once.
void switchPageLanguage(WebKitWebView* view, Language language);

}  // namespace toquelin
