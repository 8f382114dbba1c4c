#include "microphone_capture.h"

#include <pulse/error.h>
#include <pulse/introspect.h>

#include <iostream>
#include <span>
#include <string>
#include <utility>

#include "capture_session.h"
#include "diagnostics.h"
#include "pulse_owned.h"
#include "texts.h"
#include "webkit_versions.h"

namespace toquelin {
namespace {

// The server hands the stream over in fragments of this length: the newest sound a tick
// reads is at most this old when it reaches the shell. 10 ms is a whole number of frames
// and of microseconds at 44.1 and 48 kHz, which a null sink, counting in microseconds,
// needs to keep its pace.
constexpr pa_usec_t FRAGMENT_USEC = 10000;
constexpr const char* DEFAULT_SOURCE = "@DEFAULT_SOURCE@";
// The recording as the sound server's mixers show it, beside the program's name.
constexpr const char* STREAM_NAME = N_("Microphone");

// A source that is the monitor of an output records what is played, not what is heard.
bool isMonitor(const pa_source_info& source) { return source.monitor_of_sink != PA_INVALID_INDEX; }

}  // namespace

struct MicrophoneCapture::Recorder {
  Recorder(WebKitWebView* page, SoundServerWatch& watch) : view(page), server(watch) {}

  WebKitWebView* view;
  SoundServerWatch& server;
  CaptureSession session;
  pa_context* context = nullptr;  // the server's, while a stream is wanted
  Owned<pa_operation> lookup;     // of the source asked for
  Owned<pa_operation> move;
  Owned<pa_stream> stream;
  // Every open and close starts a new attempt; an answer of the server to an older one
  // is dropped.
  unsigned attempt = 0;

  void onMessage(std::string_view json, AnswerPage answer) {
    const char* pageUri = webkit_web_view_get_uri(view);
    act(session.onMessage(pageUri ? pageUri : "", json, std::move(answer)));
  }

  void act(const CaptureAction& action) {
    switch (action.kind) {
      case CaptureAction::Kind::Open:
        open(action.input);
        return;
      case CaptureAction::Kind::Move:
        moveTo(action.input);
        return;
      case CaptureAction::Kind::Close:
        release();
        return;
      case CaptureAction::Kind::None:
        return;
    }
  }

  void release() {
    ++attempt;
    lookup.reset();
    move.reset();
    stream.reset();
    context = nullptr;
  }

  void open(const std::string& input) {
    release();
    const unsigned ownAttempt = attempt;
    server.whenConnected([this, ownAttempt, input](pa_context* connected) {
      if (ownAttempt != attempt) return;
      if (!connected) {
        session.onOpenFailed(server.serverLost() ? CaptureFailure::SoundServerLost
                                                 : CaptureFailure::NoSoundServer);
        return;
      }
      context = connected;
      lookUp(input);
    });
  }

  // The source first: its rate is the stream's, and a monitor is refused.
  void lookUp(const std::string& input) {
    requestedInput = input;
    lookup.reset(pa_context_get_source_info_by_name(
        context, input.empty() ? DEFAULT_SOURCE : input.c_str(),
        [](pa_context*, const pa_source_info* source, int last, void* self) {
          auto* recorder = static_cast<Recorder*>(self);
          if (last > 0) return;
          if (last < 0 || !source || isMonitor(*source)) {
            recorder->session.onOpenFailed(CaptureFailure::NoDevice);
            return;
          }
          recorder->record(*source);
        },
        this));
    if (!lookup) session.onOpenFailed(CaptureFailure::Unavailable);
  }

  void record(const pa_source_info& source);
  void onStreamState();
  void onReadable();
  void moveTo(const std::string& input);

  std::string requestedInput;
  gulong loadHandler = 0;
  gulong endHandler = 0;
};

void MicrophoneCapture::Recorder::record(const pa_source_info& source) {
  const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, source.sample_spec.rate,
                              static_cast<uint8_t>(CAPTURE_CHANNELS)};
  pa_channel_map map;
  pa_channel_map_init_stereo(&map);
  const Owned<pa_proplist> properties(pa_proplist_new());
  const char* name = _(STREAM_NAME);
  pa_proplist_sets(properties.get(), PA_PROP_MEDIA_NAME, name);
  pa_proplist_sets(properties.get(), PA_PROP_MEDIA_ROLE, "production");
  stream.reset(pa_stream_new_with_proplist(context, name, &format, &map, properties.get()));
  if (!stream) {
    session.onOpenFailed(CaptureFailure::Unavailable);
    return;
  }
  pa_stream_set_state_callback(
      stream.get(), [](pa_stream*, void* self) { static_cast<Recorder*>(self)->onStreamState(); },
      this);
  pa_stream_set_read_callback(
      stream.get(),
      [](pa_stream*, size_t, void* self) { static_cast<Recorder*>(self)->onReadable(); }, this);
  pa_buffer_attr buffer{};
  buffer.maxlength = static_cast<uint32_t>(-1);
  buffer.fragsize = static_cast<uint32_t>(pa_usec_to_bytes(FRAGMENT_USEC, &format));
  // The default input is followed as the server's default moves; one asked for by name is
  // kept.
  const char* device = requestedInput.empty() ? nullptr : source.name;
  if (pa_stream_connect_record(stream.get(), device, &buffer, PA_STREAM_ADJUST_LATENCY) < 0) {
    stream.reset();
    session.onOpenFailed(CaptureFailure::Unavailable);
  }
}

void MicrophoneCapture::Recorder::onStreamState() {
  switch (pa_stream_get_state(stream.get())) {
    case PA_STREAM_READY: {
      const char* device = pa_stream_get_device_name(stream.get());
      session.onOpened(pa_stream_get_sample_spec(stream.get())->rate, device ? device : "");
      return;
    }
    case PA_STREAM_FAILED: {
      const bool serverGone = pa_context_get_state(context) != PA_CONTEXT_READY;
      const int error = pa_context_errno(context);
      writeLine(std::cerr, std::string("Erreur capture du microphone : ") + pa_strerror(error));
      session.onEnded(serverGone                 ? CaptureFailure::SoundServerLost
                      : error == PA_ERR_NOENTITY ? CaptureFailure::NoDevice
                                                 : CaptureFailure::Unavailable);
      return;
    }
    default:
      return;
  }
}

void MicrophoneCapture::Recorder::onReadable() {
  const size_t frameBytes = CAPTURE_CHANNELS * sizeof(float);
  const void* data = nullptr;
  size_t bytes = 0;
  while (pa_stream_readable_size(stream.get()) > 0 &&
         pa_stream_peek(stream.get(), &data, &bytes) == 0 && bytes > 0) {
    if (data) {
      session.onSamples(std::span(static_cast<const float*>(data), bytes / sizeof(float)));
    } else {
      session.onSamplesLost(bytes / frameBytes);  // a hole the server left
    }
    pa_stream_drop(stream.get());
  }
}

void MicrophoneCapture::Recorder::moveTo(const std::string& input) {
  if (!stream || !context) {
    session.onMoveDone(false);
    return;
  }
  move.reset(pa_context_move_source_output_by_name(
      context, pa_stream_get_index(stream.get()), input.empty() ? DEFAULT_SOURCE : input.c_str(),
      [](pa_context*, int success, void* self) {
        static_cast<Recorder*>(self)->session.onMoveDone(success != 0);
      },
      this));
  if (!move) session.onMoveDone(false);
}

MicrophoneCapture::MicrophoneCapture(WebKitWebView* view, SoundServerWatch& server)
    : recorder_(std::make_unique<Recorder>(view, server)) {
  Recorder* recorder = recorder_.get();
  // The connection is about to go: what records on it goes first.
  server.onChange([recorder](pa_context* context) {
    if (context || !recorder->context) return;
    recorder->session.onEnded(CaptureFailure::SoundServerLost);
    recorder->release();
  });
  // A page reloaded, or whose process ended, has nobody left to record for.
  recorder->loadHandler = g_signal_connect(
      view, "load-changed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer self) {
        if (event != WEBKIT_LOAD_STARTED) return;
        auto* recorder = static_cast<Recorder*>(self);
        recorder->act(recorder->session.onPageGone());
      }),
      recorder);
  recorder->endHandler = g_signal_connect(
      view, "web-process-terminated",
      G_CALLBACK(+[](WebKitWebView*, WebKitWebProcessTerminationReason, gpointer self) {
        auto* recorder = static_cast<Recorder*>(self);
        recorder->act(recorder->session.onPageGone());
      }),
      recorder);
  // Each answer is an object of texts, the samples one Base64 text among them.
  const bool offered =
      handlePageMessages(view, std::string(CAPTURE_HANDLER_NAME).c_str(), AnswerForm::Value,
                         [recorder](std::string_view json, AnswerPage answer) {
                           recorder->onMessage(json, std::move(answer));
                         });
  if (!offered) {
    writeLine(std::cout,
              "Capture du microphone par la page : la capture du programme demande WebKitGTK "
              "2.40 ou plus récent");
  }
}

MicrophoneCapture::~MicrophoneCapture() {
  g_signal_handler_disconnect(recorder_->view, recorder_->loadHandler);
  g_signal_handler_disconnect(recorder_->view, recorder_->endHandler);
}

}  // namespace toquelin
