#include "sound_server_clients.h"

#include "microphone_capture.h"
#include "microphone_inputs.h"
#include "sound_server_watch.h"

namespace toquelin {
namespace {

// The capture and the inputs record and ask on the watch's connection, which goes last.
struct SoundServerClients {
  explicit SoundServerClients(WebKitWebView* view)
      : watch(view), capture(view, watch), inputs(view, watch) {}

  SoundServerWatch watch;
  MicrophoneCapture capture;
  MicrophoneInputs inputs;
};

}  // namespace

void connectToSoundServer(WebKitWebView* view) {
  g_object_set_data_full(
      G_OBJECT(view), "toquelin-sound-server", new SoundServerClients(view),
      [](gpointer clients) { delete static_cast<SoundServerClients*>(clients); });
}

}  // namespace toquelin
