/*
 * Keeps one PulseAudio context on the GLib main loop and turns its state changes into events for
 * the page. connect() starts an attempt, onStateChanged() hands its outcome to the tracker, and
 * pass() sends on what the tracker reports as new. A failure, whether of an attempt or of a
 * connection that was up, arms a one-shot timer that calls connect() again.
 */
#include "sound_server_watch.h"

#include <pulse/context.h>
#include <pulse/glib-mainloop.h>
#include <pulse/proplist.h>

#include <iostream>

#include "diagnostics.h"
#include "owned.h"
#include "sound_server.h"
#include "webkit_versions.h"

namespace toquelin {

template <>
struct Release<pa_glib_mainloop> {
  void operator()(pa_glib_mainloop* mainloop) const { pa_glib_mainloop_free(mainloop); }
};

template <>
struct Release<pa_context> {
  void operator()(pa_context* context) const {
    // Disconnecting changes the context's state, which would call back into the watch while it is
    // being destroyed or its context replaced.
    pa_context_set_state_callback(context, nullptr, nullptr);
    pa_context_disconnect(context);
    pa_context_unref(context);
  }
};

template <>
struct Release<pa_proplist> {
  void operator()(pa_proplist* properties) const { pa_proplist_free(properties); }
};

namespace {

constexpr const char* STATE_KEY = "toquelin-sound-server-watch";
// Between attempts while no server answers: one connection attempt, which fails at once.
constexpr guint RETRY_SECONDS = 1;

// Lives as long as the view, which owns it.
struct SoundServerWatch {
  explicit SoundServerWatch(WebKitWebView* page) : view(page) {}
  SoundServerWatch(const SoundServerWatch&) = delete;
  SoundServerWatch& operator=(const SoundServerWatch&) = delete;

  WebKitWebView* view;
  Owned<pa_glib_mainloop> mainloop{pa_glib_mainloop_new(nullptr)};
  // Declared after mainloop so that it is destroyed first: the context uses that loop's API until
  // it is released.
  Owned<pa_context> context;
  // True from READY until the next FAILED; it tells a lost connection from an attempt that never
  // succeeded.
  bool connected = false;
  // The pending retry timer, or 0 when none is armed.
  guint retrySource = 0;
  SoundServerTracker tracker;

  ~SoundServerWatch() {
    // A timer left behind would fire with a pointer to the deleted watch.
    if (retrySource != 0) g_source_remove(retrySource);
  }

  void tellPage(SoundServerState state) { runInPage(view, soundServerEventScript(state)); }

  void pass(const std::optional<SoundServerChange>& change) {
    if (!change) return;
    if (change->diagnostic) writeLine(std::cout, *change->diagnostic);
    tellPage(change->state);
  }

  void connect();
  void onStateChanged();
  void retryLater() {
    // One timer at most: if a failure is reported both by connect()'s return value and by the
    // state callback, the second call changes nothing.
    if (retrySource == 0) retrySource = g_timeout_add_seconds(RETRY_SECONDS, onRetry, this);
  }

  static gboolean onRetry(gpointer self) {
    auto* watch = static_cast<SoundServerWatch*>(self);
    // Cleared before connect(), which may fail at once and call retryLater(): with the old id
    // still there no new timer would be armed, and retries would stop.
    watch->retrySource = 0;
    watch->connect();
    return G_SOURCE_REMOVE;
  }
};

void SoundServerWatch::connect() {
  const Owned<pa_proplist> properties(pa_proplist_new());
  pa_proplist_sets(properties.get(), PA_PROP_APPLICATION_NAME, "Toquelin");
  pa_proplist_sets(properties.get(), PA_PROP_APPLICATION_ID, "fr.toquelin.Toquelin");
  // The previous context, failed, goes now: not from inside its own callback.
  context.reset(pa_context_new_with_proplist(pa_glib_mainloop_get_api(mainloop.get()), "Toquelin",
                                             properties.get()));
  // Set before connecting, so that no state change made during the connect call is missed.
  pa_context_set_state_callback(
      context.get(),
      [](pa_context*, void* self) { static_cast<SoundServerWatch*>(self)->onStateChanged(); },
      this);
  // Never starts a server of its own: only one that runs is watched.
  if (pa_context_connect(context.get(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
    pass(tracker.onConnectionFailed(connectionFailureOf(pa_context_errno(context.get()))));
    retryLater();
  }
}

void SoundServerWatch::onStateChanged() {
  switch (pa_context_get_state(context.get())) {
    case PA_CONTEXT_READY:
      connected = true;
      pass(tracker.onConnected());
      return;
    case PA_CONTEXT_FAILED:
      if (connected) {
        connected = false;
        pass(tracker.onConnectionLost());
      } else {
        pass(tracker.onConnectionFailed(connectionFailureOf(pa_context_errno(context.get()))));
      }
      retryLater();
      return;
    default:
      return;
  }
}

// A page just loaded (at launch, or afresh after its web process ended) starts knowing
// nothing of the server.
void onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
  auto* watch = static_cast<SoundServerWatch*>(self);
  if (event != WEBKIT_LOAD_FINISHED) return;
  // The server may have answered before the page finished loading, when its event had no listener
  // yet, so the current state is sent again.
  if (const auto state = watch->tracker.onPageLoaded()) watch->tellPage(*state);
}

}  // namespace

void watchSoundServer(WebKitWebView* view) {
  auto* watch = new SoundServerWatch(view);
  g_object_set_data_full(G_OBJECT(view), STATE_KEY, watch,
                         [](gpointer data) { delete static_cast<SoundServerWatch*>(data); });
  g_signal_connect(view, "load-changed", G_CALLBACK(onLoadChanged), watch);
  watch->connect();
}

}  // namespace toquelin
