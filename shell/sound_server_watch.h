// Keeps a connection to the sound server (PulseAudio, or PipeWire through pipewire-pulse)
// for as long as the page's view lives, tells the page when the server is there or gone
// (see sound_server.h), and lends the connection to the microphone's capture and to the
// list of its inputs.
#pragma once

#include <pulse/context.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <memory>

namespace toquelin {

class SoundServerWatch {
 public:
  // Given the connected context, or nullptr when none answers or the connection ended.
  using UseConnection = std::function<void(pa_context* context)>;

  explicit SoundServerWatch(WebKitWebView* view);
  ~SoundServerWatch();
  SoundServerWatch(const SoundServerWatch&) = delete;
  SoundServerWatch& operator=(const SoundServerWatch&) = delete;

  // Hands `use` the connection, trying one at once when none is up: a server that came
  // back a moment ago is found now, not at the next of the watch's attempts.
  void whenConnected(UseConnection use);
  // Called each time a connection is made, and with nullptr each time an attempt fails or
  // the connection ends.
  void onChange(UseConnection listener);
  // The server that answered went away, and none has answered since.
  bool serverLost() const;

 private:
  struct Connection;
  std::unique_ptr<Connection> connection_;
};

}  // namespace toquelin
