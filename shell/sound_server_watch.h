// Keeps a connection to the sound server (PulseAudio, or PipeWire through pipewire-pulse)
// for as long as the page's view lives, and tells the page when the server is there or
// gone (see sound_server.h).
#pragma once

#include <webkit2/webkit2.h>

namespace toquelin {

void watchSoundServer(WebKitWebView* view);

}  // namespace toquelin
