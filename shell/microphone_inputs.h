// Tells the page the inputs its microphone settings offer (sound_inputs.h): at each
// connection to the sound server, each time its sources or its default change, and to each
// page that loads.
#pragma once

#include <webkit2/webkit2.h>

#include <memory>

#include "sound_server_watch.h"

namespace toquelin {

class MicrophoneInputs {
 public:
  MicrophoneInputs(WebKitWebView* view, SoundServerWatch& server);
  ~MicrophoneInputs();
  MicrophoneInputs(const MicrophoneInputs&) = delete;
  MicrophoneInputs& operator=(const MicrophoneInputs&) = delete;

 private:
  struct Lister;
  std::unique_ptr<Lister> lister_;
};

}  // namespace toquelin
