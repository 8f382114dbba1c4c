// The microphone's capture, made by the shell itself rather than by the web view's media
// pipeline: a record stream on the sound server, in small fragments, into a ring of the
// newest frames that the page reads at each of its detection ticks (capture_session.h).
// WebKit's pipeline delivered each sound 55 to 110 ms after the server had it, and more
// after each stall; a stream of the shell's own hands the page what the server sent a
// fragment ago.
#pragma once

#include <webkit2/webkit2.h>

#include <memory>

#include "sound_server_watch.h"

namespace toquelin {

class MicrophoneCapture {
 public:
  // Answers the messages of `view`'s page, recording through `server`'s connection. The
  // page finds no handler, and records through the web view as before, where WebKitGTK
  // cannot answer a message (before 2.40).
  MicrophoneCapture(WebKitWebView* view, SoundServerWatch& server);
  ~MicrophoneCapture();
  MicrophoneCapture(const MicrophoneCapture&) = delete;
  MicrophoneCapture& operator=(const MicrophoneCapture&) = delete;

 private:
  struct Recorder;
  std::unique_ptr<Recorder> recorder_;
};

}  // namespace toquelin
