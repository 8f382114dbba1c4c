// What the main page reaches of the sound server: the watch that tells it whether a server
// answers, the microphone's own capture and the inputs it can record from.
#pragma once

#include <webkit2/webkit2.h>

namespace toquelin {

// Lives as long as `view`.
void connectToSoundServer(WebKitWebView* view);

}  // namespace toquelin
